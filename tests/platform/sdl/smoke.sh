#!/usr/bin/env bash
# The real window under a virtual display, driven like a user: past the title screen
# into a display mode, a tile chosen for each button, two cells painted, saved, quit.
# Then the room file differs from the demo's in exactly those two cells.
#
#   smoke.sh ZUZAREVE ZOBA MODE WORKDIR [kill | interrupt]
#
# MODE is the title screen's key: 1 for the 16-colour mode, 2 for the 4-colour mode.
# With kill, the two cells are painted in room 3 and the program is killed with SIGKILL
# instead of saving; the next start (zoba play) brings them back unsaved and S saves them.
# With interrupt, Ctrl+C from the terminal (SIGINT) comes while the editor sleeps until
# input, and "y" at the unsaved-changes prompt it opens saves and, after a key, quits.
# Exits 77 (skipped) when the virtual display or the input tools are missing.
. "$(dirname "$0")/drive_window.sh"
require_tools Xvfb xdotool xwininfo import convert

mode=$3
case $mode in
  1 | 2) ;;
  *) echo "MODE is 1 or 2" >&2; exit 2 ;;
esac
ending=${5:-}
room=1
[ -n "$ending" ] && room=3

begin_window_test "$1" "$2" "$4"
# The demo's rooms, kept beside them for the comparison at the end.
cp "$game/ZOBA.ROO" "$game/DEMO.ROO"

open_window
enter_editor

if [ -n "$ending" ]; then
  key Right
  key Right
  sleep 0.5
fi

left_column=3 left_row=2 right_column=10 right_row=7
left_tile=$(tile_other_than "$(cell_code $left_column $left_row "$room")" 5 3 6)
right_tile=$(tile_other_than "$(cell_code $right_column $right_row "$room")" 4 2 7)
choose_tile 1 "$left_tile"
choose_tile 3 "$right_tile"
paint_cell 1 $left_column $left_row
paint_cell 3 $right_column $right_row

ms_now() { echo $(($(date +%s%N) / 1000000)); }
# After ten seconds of doing nothing the program sleeps until input comes: an input must
# still be answered at once. Sends the input ($3 on), then waits at most half a second
# for screen pixels (x, y) to (x + 15, y + 15) to change.
answered_at_once() {
  left=$1 top=$2
  shift 2
  sleep 10
  look=$(cell_look $left $top)
  start=$(ms_now)
  xdotool "$@"
  while [ "$(cell_look $left $top)" = "$look" ]; do
    [ $(($(ms_now) - start)) -gt 500 ] && fail "'$*' after ten seconds of idling was not answered within half a second"
  done
  echo "'$*' after ten seconds of idling answered within $(($(ms_now) - start)) ms (screenshots included)"
}

# Another tile for the left button, chosen by a click after ten seconds of idling; then
# (below) the save, asked for by a key after ten more: its box covers the grid's middle.
set -- $(palette_corner "$(tile_other_than "$left_tile" 8 9)")
pointer_to $(($1 + 8)) $(($2 + 8))
answered_at_once $(($1 - 1)) $(($2 - 1)) click 1
pointer_to 300 195
shot editor
expected_changes() {
  printf 'room %d column %d row %d: %d\nroom %d column %d row %d: %d\n' \
    "$room" $left_column $left_row "$left_tile" "$room" $right_column $right_row "$right_tile" | sort
}
changed_cells() {
  "$zoba" diff "$game/ZOBA.ROO" "$game/DEMO.ROO" >"$work/diff.txt" || true
  grep '^room' "$work/diff.txt" | sed 's/ (Tiled [0-9]*, [0-9]*)//; s/: .* -> /: /' | sort
}

if [ "$ending" = interrupt ]; then
  # Settled: nothing wakes the program but input, and the interrupt is input.
  sleep 3
  kill -INT "$program"
  sleep 0.5
  key y
  # The save's confirmation waits for a key, then the program quits.
  key space
  wait_for_end "after Ctrl+C, y at the prompt and a key"
  [ "$status" -eq 0 ] || fail "exit status $status after Ctrl+C"
  [ "$(changed_cells)" = "$(expected_changes)" ] ||
    fail "the room file's changes differ from the two painted cells: $(cat "$work/diff.txt")"
  echo "ok: mode $mode, Ctrl+C while idle asked and saved, screenshots in $work"
  exit 0
fi
if [ "$ending" = kill ]; then
  kill -KILL "$program"
  wait "$program" 2>/dev/null || true
  program=
  [ -z "$(changed_cells)" ] || fail "the room file changed before any save"
  printf 'wait 5\nkey space\nwait 5\nkey %s\nwait 10\nkey q\nwait 3\nkey c\nwait 3\nkey s\nwait 3\nkey space\nwait 3\nkey q\nwait 5\n' \
    "$mode" >"$work/next-start.txt"
  "$zoba" play "$work/next-start.txt" --dir "$game" >"$work/stdout.txt" 2>"$work/stderr.txt" ||
    fail "the next start failed"
  head -n 1 "$work/stdout.txt" | grep -qx "Room 3 was not saved; its painting is back. S saves it, n when leaving drops it." ||
    fail "the next start said nothing of room 3"
  [ "$(changed_cells)" = "$(expected_changes)" ] ||
    fail "the saved changes differ from the two painted cells: $(cat "$work/diff.txt")"
  echo "ok: mode $mode, killed in room 3 and brought back, screenshots in $work"
  exit 0
fi
answered_at_once 150 115 key s
sleep 0.3
key x
key q

wait_for_end "after q"
[ "$status" -eq 0 ] || fail "exit status $status"

grep -q "Feel free to send suggestions or report bugs to:" "$work/stdout.txt" || fail "no quit lines on standard output"
grep -q "Or pay a visit to our site at:" "$work/stdout.txt" || fail "no quit lines on standard output"

[ "$(changed_cells)" = "$(expected_changes)" ] ||
  fail "the room file's changes differ from the two painted cells: $(cat "$work/diff.txt")"
echo "ok: mode $mode, screenshots in $work"
