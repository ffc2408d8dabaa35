#!/bin/sh
# The EXAMPLES of zoba(1) run as written, one after the other, in an empty folder, each
# with the exit status its text names (0 unless it says "exit status N").
#
#   manual_examples.sh PAGE ZOBA WORKDIR
set -eu

page=$1
zoba_folder=$(cd "$(dirname "$2")" && pwd)
work=$3
rm -rf "$work"
mkdir -p "$work/empty"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v man >/dev/null 2>&1 || { echo "skipped: man is not installed"; exit 77; }
# The tools keep nothing in the real home folder.
HOME=$work XDG_STATE_HOME=$work/state
export HOME XDG_STATE_HOME

# Each example as two lines: its command (a line with its text indented below it), then
# the status its text names.
LC_ALL=C MANWIDTH=300 man -l "$page" | awk '
  function flush() { if (command != "") print command "\n" status; command = "" }
  /^[A-Z]/ { flush(); examples = ($0 == "EXAMPLES"); next }
  !examples { next }
  /^       [^ ]/ { flush(); tag = $0; sub(/^ +/, "", tag); next }
  /^              / {
    if (tag != "") { command = tag; status = 0; tag = "" }
    if (match($0, /exit status [0-9]+/)) status = substr($0, RSTART + 12, RLENGTH - 12)
  }
  END { flush() }' >"$work/examples.txt"
[ -s "$work/examples.txt" ] || fail "$page has no examples"

cd "$work/empty"
while IFS= read -r command && IFS= read -r expected; do
  status=0
  PATH="$zoba_folder:$PATH" sh -c "$command" >"$work/out.txt" 2>&1 || status=$?
  [ "$status" -eq "$expected" ] || fail "'$command' exited $status, not $expected: $(cat "$work/out.txt")"
  echo "ran: $command"
done <"$work/examples.txt"
echo "ok"
