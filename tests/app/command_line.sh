#!/bin/sh
# zuzareve's command line: --help and --version print and touch no file; a place it
# cannot work in, or no display to open the window on, is one line on standard error and
# exit 2, with nothing made anywhere.
#
#   command_line.sh ZUZAREVE ZOBA WORKDIR
set -eu

zuzareve=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
zoba=$2
work=$3
rm -rf "$work"
mkdir -p "$work/start" "$work/game"
"$zoba" demo "$work/demo" >/dev/null
# The recovery journals, the game folder used last and the menu's demo go here, never
# into the real home.
export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
: >"$work/game/notes.txt"
cd "$work/start"
# No window may open, whatever the test's surroundings.
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }

nothing_made() {
  [ -z "$(ls -A "$work/start")" ] || fail "$1 made files: $(ls -A "$work/start")"
  [ "$(ls -A "$work/game")" = notes.txt ] || fail "$1 made files in the game folder: $(ls -A "$work/game")"
}

for option in --help --version; do
  status=0
  "$zuzareve" $option >"$work/out.txt" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "$option: exit status $status"
  [ -s "$work/out.txt" ] || fail "$option printed nothing"
  nothing_made "$option"
done
grep -q '^Usage: zuzareve \[OPTIONS\] \[PLACE\]' "$work/out.txt" && fail "--version printed the usage"
"$zuzareve" --version | grep -qx 'zuzareve [0-9.]*' || fail "--version does not print the name and version"
"$zuzareve" --version | grep -q 'Released under the MIT licence' || fail "--version does not name the licence"

# Each place, then the words its one line must hold.
refused() {
  status=0
  "$zuzareve" "$1" >"$work/out.txt" 2>"$work/err.txt" || status=$?
  [ "$status" -eq 2 ] || fail "$1: exit status $status, not 2"
  [ ! -s "$work/out.txt" ] || fail "$1: standard output: $(cat "$work/out.txt")"
  [ "$(wc -l <"$work/err.txt")" -eq 1 ] || fail "$1: not one line: $(cat "$work/err.txt")"
  grep -q "$2" "$work/err.txt" || fail "$1: '$2' not in: $(cat "$work/err.txt")"
  nothing_made "$1"
}
refused "$work/no such game" "no such folder"
refused "$work/no such game/ZOBA.ROO" "no such folder"
refused "$work/game/notes.txt" "neither a game folder nor its room file"
refused "$work/game/notes.txt/ZOBA.ROO" "Not a directory"
[ -e "$work/no such game" ] && fail "the missing folder was made"

if [ "$(id -u)" -ne 0 ]; then
  mkdir "$work/locked"
  chmod 000 "$work/locked"
  refused "$work/locked" "cannot be read"
  chmod 700 "$work/locked"
else
  echo "(a folder that cannot be read is not tried: root reads every folder)"
fi

# A real game folder, but no display: the window host fails to open before the start-up
# makes the backup of the room file or the recovery folder.
ls -A "$work/demo" >"$work/demo-before.txt"
refused "$work/demo" "no display to open the window on"
ls -A "$work/demo" | cmp -s - "$work/demo-before.txt" || fail "no display: files made in the game folder: $(ls -A "$work/demo")"
[ ! -e "$work/state" ] || fail "no display: the recovery folder was made"
# The same in the game folder without a place: from a terminal (its current folder), and
# without one (the menu's folders): one line, and neither a backup nor the menu's demo.
cd "$work/demo"
status=0
script -qec "'$zuzareve'" /dev/null </dev/null >"$work/out.txt" || status=$?
[ "$status" -eq 2 ] || fail "no display, from a terminal: exit status $status, not 2"
grep -q "no display to open the window on" "$work/out.txt" || fail "no display, from a terminal: $(cat "$work/out.txt")"
status=0
"$zuzareve" </dev/null >"$work/out.txt" 2>"$work/err.txt" || status=$?
[ "$status" -eq 2 ] || fail "no display, from the menu: exit status $status, not 2"
grep -q "no display to open the window on" "$work/err.txt" || fail "no display, from the menu: $(cat "$work/err.txt")"
ls -A "$work/demo" | cmp -s - "$work/demo-before.txt" || fail "no display: files made in the game folder: $(ls -A "$work/demo")"
[ ! -e "$work/state" ] && [ ! -e "$work/data" ] || fail "no display: the state or data folder was made"
cd "$work/start"

status=0
"$zuzareve" one two >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "two places: exit status $status, not 2"
nothing_made "two places"
echo "ok"
