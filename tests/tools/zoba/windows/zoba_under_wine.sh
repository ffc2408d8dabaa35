#!/bin/sh
# zoba.exe under wine, beside the build system's zoba: the demo folder, a played session
# that paints and saves, the rooms, their differences from the backup and the icon come
# out byte for byte alike; each subcommand the Windows build lacks says so in one line,
# exits 2 and writes nothing.
#
#   zoba_under_wine.sh ZOBA_EXE ZOBA WORKDIR
#
# ZOBA is the companion tool of the build system. Runs in the WINEPREFIX it is given.
set -eu

absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
windows=$(absolute "$1")
native=$(absolute "$2")
work=$(absolute "$3")
export WINEDEBUG=-all

rm -rf "$work"
mkdir -p "$work/windows" "$work/native" "$work/appdata"
# The recovery journals of both sides go here, never into the real home.
export XDG_STATE_HOME="$work/state"
export LOCALAPPDATA='Z:'$(echo "$work/appdata" | tr / '\\')

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs one side's zoba in its folder with the given arguments: its exit status in status,
# its output in SIDE/out.txt and SIDE/err.txt, without the carriage returns of Windows.
run() {
  side=$1
  shift
  status=0
  if [ "$side" = windows ]; then
    (cd "$work/windows" && exec wine "$windows" "$@" >out.raw 2>err.raw) || status=$?
  else
    (cd "$work/native" && exec "$native" "$@" >out.raw 2>err.raw) || status=$?
  fi
  tr -d '\r' <"$work/$side/out.raw" >"$work/$side/out.txt"
  tr -d '\r' <"$work/$side/err.raw" >"$work/$side/err.txt"
}

# Runs both sides and fails unless both end with the expected status.
run_both() {
  expected=$1
  shift
  for side in native windows; do
    run $side "$@"
    [ "$status" -eq "$expected" ] || fail "$side zoba $*: exit status $status, not $expected: $(cat "$work/$side/err.txt")"
  done
}

# The same, and both must print alike.
both() {
  run_both "$@"
  shift
  diff "$work/native/out.txt" "$work/windows/out.txt" >&2 || fail "zoba $*: the outputs differ"
}

both 0 demo game
diff -r "$work/native/game" "$work/windows/game" || fail "the demo folders differ"

# The title, the 16-colour mode, a tile chosen for each button and painted with it, S and
# its confirmation, then Esc: the room file saved, with its backup made beside it.
printf '%s\n' "wait 20" "key space" "wait 10" "key 1" "wait 10" "move 16 61" "click left" "wait 5" \
  "move 33 95" "click right" "wait 5" "move 120 40" "click left" "wait 5" "move 200 72" "click right" \
  "wait 5" "key s" "wait 10" "key space" "wait 10" "key esc" "wait 10" >"$work/session.txt"
cp "$work/session.txt" "$work/native/" && cp "$work/session.txt" "$work/windows/"
# The backup's COPY goes to COMSPEC on Windows, and wine's cmd does not report the copy
# as the built-in one does; that line is the shell's own.
run_both 0 play session.txt --dir game
grep -v 'file(s) copied' "$work/native/out.txt" >"$work/native/out-without-copy.txt" || true
diff "$work/native/out-without-copy.txt" "$work/windows/out.txt" >&2 || fail "zoba play: the outputs differ"
for file in ZOBA.ROO ZOBAROO.BAK; do
  cmp -s "$work/native/game/$file" "$work/windows/game/$file" || fail "$file differs after the played session"
done

both 0 rooms --dir game
# The two painted cells differ from the backup.
both 1 diff --dir game
[ "$(grep -c '^room 1 ' "$work/windows/out.txt")" -eq 2 ] || fail "zoba diff did not tell the two painted cells"

both 0 icon --size 32 --rgba -o icon.rgba
cmp -s "$work/native/icon.rgba" "$work/windows/icon.rgba" || fail "the icons differ"

for lacking in "export exported --dir game --mode 16" "import exported --dir game" "render --dir game -o rooms.png" \
  "sheet game/ZOBA.EGA -o sheet.png"; do
  # shellcheck disable=SC2086
  run windows $lacking
  name=${lacking%% *}
  [ "$status" -eq 2 ] || fail "zoba.exe $name: exit status $status, not 2"
  [ "$(cat "$work/windows/err.txt")" = "zoba $name: this build lacks it" ] ||
    fail "zoba.exe $name said: $(cat "$work/windows/err.txt")"
  [ ! -s "$work/windows/out.txt" ] || fail "zoba.exe $name printed: $(cat "$work/windows/out.txt")"
done
[ ! -e "$work/windows/exported" ] && [ ! -e "$work/windows/rooms.png" ] && [ ! -e "$work/windows/sheet.png" ] ||
  fail "a subcommand this build lacks wrote a file"
