#!/usr/bin/env bash
# Real runs of zoba play in the middle of unsaved painting in room 3: killed with
# SIGKILL, ended by SIGTERM (a logout) and by SIGHUP (a closed terminal), while the
# help screen waits for a command shell that does not end (virtual time would
# otherwise run through any script at once); and a save
# onto a room file that cannot be written, immutable or on a read-only mount. Each time
# the next start brings the painting back unsaved, and S saves exactly those cells.
# The immutable file and the mount need root; where they are not allowed, those parts
# are skipped with a message.
# Usage: kept_painting_test.sh ZOBA
set -euo pipefail
zoba="$1"

work="$(mktemp -d)"
read_only="$work/read-only"
cleanup() {
  [ -n "${program:-}" ] && kill -KILL "$program" 2>/dev/null || true
  [ -n "${program_b:-}" ] && kill -KILL "$program_b" 2>/dev/null || true
  for pid in "$work"/shell*.pid; do [ -s "$pid" ] && kill -KILL "$(cat "$pid")" 2>/dev/null || true; done
  chattr -i "$work"/*/ZOBA.ROO 2>/dev/null || true
  umount "$read_only" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The journals go here, never into the real home.
export XDG_STATE_HOME="$work/state"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

to_room_3='wait 5
key space
wait 5
key 1
wait 10
key right
wait 3
key right
wait 3'
# Tile 5 for the left button, then one press over cells (4, 4), (5, 4) and (6, 4).
painting="$to_room_3
click left 30 25
wait 2
move 107 56
press left
wait 2
move 123 56
wait 2
move 139 56
wait 2"
expected_cells='room 3 column 4 row 4
room 3 column 5 row 4
room 3 column 6 row 4'

# The cells where ZOBA.ROO differs from the demo's rooms.
changed_cells() {
  "$zoba" diff "$1/ZOBA.ROO" "$1/DEMO.ROO" | sed -n 's/^\(room [0-9]* column [0-9]* row [0-9]*\) .*/\1/p' || true
}

new_game() {
  "$zoba" demo "$1" >/dev/null
  cp "$1/ZOBA.ROO" "$1/DEMO.ROO"
  cp "$1/ZOBA.ROO" "$1/ZOBAROO.BAK"
}

# The journal of the game folder that the first editor running there writes; the
# second one running beside it writes the one numbered 2.
journal_of() {
  echo "$XDG_STATE_HOME/zuzareve/$(basename "$1")-"????????????????"${2:-}".journal
}

# The help screen's command shell: it notes its process and never ends by itself.
for shell in shell shell-b; do
  cat >"$work/endless-$shell.sh" <<SHELL
#!/bin/sh
echo \$\$ >"$work/$shell.pid"
exec sleep 600
SHELL
  chmod +x "$work/endless-$shell.sh"
done

# Runs zoba play on the script in the game folder in the background; sets program.
start_play() {
  printf '%s\n' "$2" >"$work/script${4:-}.txt"
  COMSPEC="${3:-}" "$zoba" play "$work/script${4:-}.txt" --dir "$1" >"$work/stdout${4:-}.txt" \
    2>"$work/stderr${4:-}.txt" &
  program=$!
}

# Waits until the help screen's shell runs and the journal holds the start and the
# three cells' changes: the start record is 396 bytes and the folder's path, each
# change 9 bytes. A second editor's journal and shell with a second argument.
wait_for_painting() {
  room_file="$(realpath "$1/ZOBA.ROO")"
  want=$((396 + ${#room_file} + 3 * 9))
  for _ in $(seq 200); do
    # shellcheck disable=SC2046
    size=$(stat -c %s $(journal_of "$1" "${2:+.2}") 2>/dev/null || echo 0)
    [ "$size" -ge "$want" ] && [ -s "$work/shell${2:+-b}.pid" ] && return 0
    kill -0 "$program" 2>/dev/null || fail "zoba play ended before the painting was journalled: $(cat "$work/stderr.txt")"
    sleep 0.05
  done
  fail "the journal never held the painting ($size of $want bytes)"
}

# The next start: the line before the title, room 3 unsaved (q asks, c stays), S saves.
check_comes_back() {
  start_play "$1" "wait 5
key space
wait 5
key 1
wait 10
key q
wait 3
key c
wait 3
key s
wait 3
key space
wait 3
key q
wait 5"
  status=0
  wait "$program" || status=$?
  program=
  [ "$status" -eq 0 ] || fail "$2: the next start ended with status $status: $(cat "$work/stderr.txt")"
  head -n 1 "$work/stdout.txt" | grep -qx "Room 3 was not saved; its painting is back. S saves it, n when leaving drops it." ||
    fail "$2: no line about room 3 before the title: $(head -n 3 "$work/stdout.txt")"
  [ "$(changed_cells "$1")" = "$expected_cells" ] || fail "$2: the save changed other cells: $(changed_cells "$1")"
  echo "ok: $2"
}

for signal in KILL TERM HUP; do
  game="$work/game-$signal"
  new_game "$game"
  rm -f "$work/shell.pid"
  start_play "$game" "$painting
key h
wait 10" "$work/endless-shell.sh"
  wait_for_painting "$game"
  kill -"$signal" "$program"
  status=0
  wait "$program" 2>/dev/null || status=$?
  program=
  kill -KILL "$(cat "$work/shell.pid")"
  # The signal ends the program at once, as it always has.
  [ "$status" -gt 128 ] || fail "SIG$signal: the program ended with status $status instead of the signal"
  [ -z "$(changed_cells "$game")" ] || fail "SIG$signal: the room file changed"
  check_comes_back "$game" "SIG$signal in the middle of painting room 3"
done

# Two editors on one folder, both painting unsaved, both killed: each wrote a journal
# of its own, the second start said the first was running and left its painting
# alone, and both paintings come back, one start each, each in its own room.
game="$work/two-editors"
new_game "$game"
rm -f "$work"/shell*.pid
start_play "$game" "$painting
key h
wait 10" "$work/endless-shell.sh"
wait_for_painting "$game"
program_a=$program
start_play "$game" "$(printf '%s\n' "$painting" | sed 's/^key right$/key right\nwait 3\nkey right/')
key h
wait 10" "$work/endless-shell-b.sh" -b
program_b=$program
program=$program_a
wait_for_painting "$game" b
head -n 1 "$work/stdout-b.txt" | grep -qx "Another editor is running on this folder; its unsaved painting stays its own." ||
  fail "two editors: the second start did not say the first was running: $(head -n 3 "$work/stdout-b.txt")"
kill -KILL "$program_a" "$program_b" "$(cat "$work/shell.pid")" "$(cat "$work/shell-b.pid")"
wait "$program_a" "$program_b" 2>/dev/null || true
program=
program_b=
check_comes_back "$game" "two editors, the first one's painting"
sed -n 2p "$work/stdout.txt" |
  grep -qx "Room 5 of another editor was not saved either; its painting comes back at the next start." ||
  fail "two editors: the second painting was not told: $(head -n 3 "$work/stdout.txt")"
room_3_cells=$expected_cells
expected_cells="$expected_cells
room 5 column 4 row 4
room 5 column 5 row 4
room 5 column 6 row 4"
start_play "$game" "wait 5
key space
wait 5
key 1
wait 10
key s
wait 3
key space
wait 3
key q
wait 5"
wait "$program" || fail "two editors: the third start failed: $(cat "$work/stderr.txt")"
program=
head -n 1 "$work/stdout.txt" | grep -qx "Room 5 was not saved; its painting is back. S saves it, n when leaving drops it." ||
  fail "two editors: the second painting did not come back: $(head -n 3 "$work/stdout.txt")"
[ "$(changed_cells "$game")" = "$expected_cells" ] || fail "two editors: the saves changed other cells: $(changed_cells "$game")"
echo "ok: two editors on one folder, both killed in the middle of painting"
expected_cells=$room_3_cells

# A save that cannot write the room file: the report, one line more, and the painting
# comes back at the next start.
save_refused() {
  game=$1
  printf '%s\nrelease left\nwait 2\nkey s\nwait 5\n' "$painting" >"$work/script.txt"
  status=0
  "$zoba" play "$work/script.txt" --dir "$game" >"$work/stdout.txt" 2>"$work/stderr.txt" || status=$?
  [ "$status" -eq 75 ] || [ "$status" -eq 70 ] || fail "$2: status $status: $(cat "$work/stdout.txt")"
  tail -n 3 "$work/stdout.txt" | head -n 1 | grep -qx "Thanks" || fail "$2: the report changed: $(cat "$work/stdout.txt")"
  tail -n 2 "$work/stdout.txt" | head -n 1 | grep -qx "ZOBA.ROO could not be written: $3" ||
    fail "$2: no line naming the file and the cause: $(cat "$work/stdout.txt")"
  tail -n 1 "$work/stdout.txt" | grep -qx "Room 3's painting is kept: it comes back at the next start." ||
    fail "$2: no line saying the painting is kept: $(cat "$work/stdout.txt")"
}

if [ "$(id -u)" -eq 0 ] && new_game "$work/immutable" && chattr +i "$work/immutable/ZOBA.ROO" 2>/dev/null; then
  save_refused "$work/immutable" "an immutable room file" "operation not permitted"
  chattr -i "$work/immutable/ZOBA.ROO"
  check_comes_back "$work/immutable" "a save onto an immutable room file"
else
  echo "cannot make a file immutable here: that part skipped"
fi

mkdir "$read_only"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=256k tmpfs "$read_only" 2>/dev/null; then
  new_game "$read_only/game"
  mount -o remount,ro "$read_only"
  save_refused "$read_only/game" "a room file on a read-only mount" "read-only file system"
  mount -o remount,rw "$read_only"
  check_comes_back "$read_only/game" "a save onto a read-only mount"
else
  echo "cannot mount a disk here: the read-only part skipped"
fi
