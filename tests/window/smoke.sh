#!/bin/sh
# The real window under a virtual display, driven like a user: past the title screen
# into a display mode, a tile chosen for each button, two cells painted, saved, quit.
# Then the room file differs from the demo's in exactly those two cells.
#
#   smoke.sh ZUZAREVE ZOBA MODE WORKDIR [kill]
#
# MODE is the title screen's key: 1 for the 16-colour mode, 2 for the 4-colour mode.
# With kill, the two cells are painted in room 3 and the program is killed with SIGKILL
# instead of saving; the next start (zoba play) brings them back unsaved and S saves them.
# Exits 77 (skipped) when the virtual display or the input tools are missing.
set -eu

. "$(dirname "$0")/virtual_display.sh"
. "$(dirname "$0")/window_geometry.sh"
require_tools Xvfb xdotool xwininfo import convert

absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
zuzareve=$(absolute "$1")
zoba=$(absolute "$2")
mode=$3
work=$(absolute "$4")
killed=${5:-}
room=1
[ -n "$killed" ] && room=3

rm -rf "$work"
mkdir -p "$work"
game=$work/game
# The recovery journal goes here, never into the real home.
export XDG_STATE_HOME="$work/state"
"$zoba" demo "$game" >/dev/null
# The demo's rooms, kept beside them for the comparison at the end.
cp "$game/ZOBA.ROO" "$game/DEMO.ROO"

fail() {
  echo "FAIL: $*" >&2
  [ -n "${WIDTH:-}" ] && import -window root "$work/failure.png" 2>/dev/null && echo "the screen: $work/failure.png" >&2
  echo "--- zuzareve's standard output:" >&2
  cat "$work/stdout.txt" >&2 2>/dev/null || true
  echo "--- zuzareve's standard error:" >&2
  cat "$work/stderr.txt" >&2 2>/dev/null || true
  exit 1
}

start_virtual_display "$work"
program=
stop_at_exit '[ -n "$program" ] && kill "$program" 2>/dev/null || true'

# The graphics and display libraries keep some memory until the process ends.
(cd "$game" && ASAN_OPTIONS=detect_leaks=0 exec "$zuzareve" >"$work/stdout.txt" 2>"$work/stderr.txt") &
program=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zuzareve$' 2>/dev/null | head -n 1 || true)
[ -n "$window" ] || fail "no window titled Zuzareve appeared"
window_geometry "$window"
# What a window manager does for a new window: it gets the keyboard.
xdotool windowfocus --sync "$window"

pointer_to() {
  # shellcheck disable=SC2046
  xdotool mousemove $(root_point "$1" "$2")
  sleep 0.1
}

click() {
  pointer_to "$2" "$3"
  xdotool click "$1"
  sleep 0.3
}

key() {
  xdotool key "$1"
  sleep 0.3
}

# The colour the window shows at screen pixel (x, y), as rrggbb.
colour_at() {
  set -- $(root_point "$1" "$2")
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

wait_for_colour() {
  for _ in $(seq 50); do
    [ "$(colour_at "$1" "$2")" = "$3" ] && return 0
    sleep 0.2
  done
  fail "screen pixel ($1, $2) never showed colour $3 (it shows $(colour_at "$1" "$2")); $4"
}

shot() {
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$work/$1.png"
}

cell_code() {
  "$zoba" rooms --room "$room" --dir "$game" | awk -v row="$2" -v column="$1" 'NR == row + 1 { print $column }'
}

# Palette cells: tile code, then the top-left corner of its cell.
palette_corner() {
  case $1 in
    1) echo 9 19 ;; 8) echo 9 36 ;; 9) echo 9 53 ;; 3) echo 9 70 ;; 2) echo 9 87 ;; 0) echo 9 104 ;;
    5) echo 26 19 ;; 6) echo 26 36 ;; 10) echo 26 53 ;; 4) echo 26 70 ;; 7) echo 26 87 ;; 11) echo 26 104 ;;
  esac
}

# The colour of a button's choice frame: 1 left, 3 right.
frame_colour() {
  case $mode$1 in
    11) echo FF55FF ;; 13) echo 55FFFF ;;  # colours 13 and 11 of the 16
    21) echo AA5500 ;; 23) echo 00AA00 ;;  # colours 3 and 1 of the 4-colour palette 0
  esac
}

# Waits for the frame around the chosen cell, so that the next click paints that tile.
choose_tile() {
  set -- "$1" $(palette_corner "$2")
  click "$1" $(($2 + 8)) $(($3 + 8))
  wait_for_colour $(($2 + 7)) $(($3 - 1)) "$(frame_colour "$1")" "the choice frame of button $1"
}

# A checksum of what the window shows of screen pixels (x, y) to (x + 15, y + 15).
cell_look() {
  set -- $(root_point "$1" "$2") $(root_point $(($1 + 15)) $(($2 + 15)))
  import -window root -crop "$(($3 - $1 + 1))x$(($4 - $2 + 1))+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum
}

# Clicks a grid cell once the cursor has settled over it, then waits until the cell
# shows the new tile, so that no later key overtakes the paint.
paint_cell() {
  left=$((51 + 16 * ($2 - 1)))
  top=$((16 * ($3 - 1)))
  pointer_to $((left + 8)) $((top + 8))
  look=$(cell_look $left $top)
  for _ in $(seq 25); do
    sleep 0.2
    now=$(cell_look $left $top)
    [ "$now" = "$look" ] && break
    look=$now
  done
  xdotool click "$1"
  for _ in $(seq 50); do
    [ "$(cell_look $left $top)" != "$look" ] && return 0
    sleep 0.2
  done
  fail "cell column $2 row $3 was not painted"
}

# A tile of the list that differs from the cell's code, so that painting changes it.
tile_other_than() {
  code=$1
  shift
  for tile; do
    [ "$tile" != "$code" ] && { echo "$tile"; return; }
  done
}

case $mode in
  1) sidebar=AA00AA ;;  # colour 5 of the 16
  2) sidebar=AA0000 ;;  # colour 2 of the 4-colour mode's palette 0: red
  *) echo "MODE is 1 or 2" >&2; exit 2 ;;
esac

pointer_to 300 190
sleep 0.5
shot title
key space
key "$mode"
wait_for_colour 0 100 "$sidebar" "the editor's sidebar frame"

if [ -n "$killed" ]; then
  key Right
  key Right
  sleep 0.5
fi
left_column=3 left_row=2 right_column=10 right_row=7
left_tile=$(tile_other_than "$(cell_code $left_column $left_row)" 5 3 6)
right_tile=$(tile_other_than "$(cell_code $right_column $right_row)" 4 2 7)
choose_tile 1 "$left_tile"
choose_tile 3 "$right_tile"
paint_cell 1 $left_column $left_row
paint_cell 3 $right_column $right_row
pointer_to 300 195
shot editor
expected_changes() {
  printf 'room %d column %d row %d: %d\nroom %d column %d row %d: %d\n' \
    "$room" $left_column $left_row "$left_tile" "$room" $right_column $right_row "$right_tile" | sort
}
changed_cells() {
  "$zoba" diff ZOBA.ROO DEMO.ROO --dir "$game" >"$work/diff.txt" || true
  grep '^room' "$work/diff.txt" | sed 's/: .* -> /: /' | sort
}

if [ -n "$killed" ]; then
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
key s
key x
key q

for _ in $(seq 100); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "zuzareve did not end after q"
status=0
wait "$program" || status=$?
program=
[ "$status" -eq 0 ] || fail "exit status $status"

grep -q "Feel free to send suggestions or report bugs to:" "$work/stdout.txt" || fail "no quit lines on standard output"
grep -q "Or pay a visit to our site at:" "$work/stdout.txt" || fail "no quit lines on standard output"

[ "$(changed_cells)" = "$(expected_changes)" ] ||
  fail "the room file's changes differ from the two painted cells: $(cat "$work/diff.txt")"
echo "ok: mode $mode, screenshots in $work"
