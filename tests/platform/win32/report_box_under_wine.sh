#!/bin/sh
# zuzareve.exe started with no console, as a double-click starts it, in a folder without
# the game's files: the report that ends it shows in a message box, which the test finds
# on a virtual display and answers with Enter; the program then ends with the report's
# error number.
#
#   report_box_under_wine.sh ZUZAREVE_EXE WORKDIR
#
# WINEPREFIX names the window tests' prefix. Exits 77 (skipped) when the tools are missing.
set -eu

sdl_tests="$(dirname "$0")/../sdl"
. "$sdl_tests/virtual_display.sh"
require_tools wine Xvfb xdotool xwininfo

absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
zuzareve=$(absolute "$1")
work=$(absolute "$2")
export WINEDEBUG=-all

rm -rf "$work"
mkdir -p "$work/empty" "$work/appdata"
export LOCALAPPDATA='Z:'$(echo "$work/appdata" | tr / '\\')

start_virtual_display "$work"
program=
stop_at_exit '[ -n "$program" ] && kill "$program" 2>/dev/null || true; wineserver -k 2>/dev/null || true'
[ -f "$WINEPREFIX/system.reg" ] || WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# No console and no output taken into a file: what a double-click gives.
(cd "$work/empty" && exec wine "$zuzareve" </dev/null >/dev/null 2>/dev/null) &
program=$!
box=
for _ in $(seq 150); do
  box=$(xdotool search --onlyvisible --name '^Zuzareve$' 2>/dev/null | head -n 1 || true)
  [ -n "$box" ] && break
  kill -0 "$program" 2>/dev/null || fail "zuzareve.exe ended without a box"
  sleep 0.2
done
[ -n "$box" ] || fail "no box titled Zuzareve appeared"
# A box, not the editor's window, which is never smaller than 320x240.
height=$(xwininfo -id "$box" | sed -n 's/^ *Height: //p')
[ "$height" -lt 240 ] || fail "the window that appeared is $height pixels high, not a message box"
kill -0 "$program" 2>/dev/null || fail "zuzareve.exe ended while its box was showing"

xdotool key --window "$box" Return
for _ in $(seq 100); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$program" 2>/dev/null && fail "zuzareve.exe did not end after its box was answered"
status=0
wait "$program" || status=$?
program=
# The missing font file's error number, 53.
[ "$status" -eq 53 ] || fail "exit status $status, not the report's 53"
