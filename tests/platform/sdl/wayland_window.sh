#!/usr/bin/env bash
# The window under a Wayland compositor (a weston of our own, nested in the virtual
# display), as SDL_VIDEODRIVER=wayland makes it: with the title bar and close button of
# the decoration plugin, past the title screen by keys into the 16-colour mode, a tile
# chosen and a cell painted by clicks, a row of cells painted by a drag, a screenshot of
# the compositor's output, and the close button, whose prompt "y" answers: the room file
# then holds the painting and the program has quit. The window's app id is the menu
# entry's desktop id, as the program's own protocol log tells. Skipped, with a message,
# only where weston cannot start.
#
#   DESKTOP_ID=ID wayland_window.sh ZUZAREVE ZOBA WORKDIR
. "$(dirname "$0")/drive_window.sh"
require_tools Xvfb xdotool import convert weston

begin_window_test "$1" "$2" "$3"
mode=1

# The compositor's output is its window on the virtual display, at its top-left corner:
# the points of the one are those of the other. No panel and a plain background, so
# that only the program's window is drawn in the decoration plugin's colours.
start_compositor() {
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
  printf '[shell]\npanel-position=none\nbackground-color=0xff204060\n' >"$work/weston.ini"
  weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
    --socket=zuzareve-test --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
  stop_at_exit "kill $! 2>/dev/null || true"
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/zuzareve-test" ] && return 0
    sleep 0.1
  done
  echo "skipped: weston did not start: $(tail -n 3 "$work/weston.log")"
  exit $skip
}

# The plugin's title bar of the window with the keyboard, in its own colour: its box
# gives the place and width of the picture below it (X, Y, WIDTH, HEIGHT; the window
# opens at 4:3) and of the close button at its right end (CLOSE_X, CLOSE_Y).
find_title_bar() {
  import -window root "$work/screen.png"
  set -- $(convert "$work/screen.png" +transparent '#080706' -trim -format '%w %h %X %Y' info: 2>/dev/null)
  [ "${1:-1}" -ge 320 ] || return 1
  WIDTH=$1 HEIGHT=$(($1 * 3 / 4)) X=$3 Y=$(($4 + $2))
  CLOSE_X=$(($3 + $1 - $2 * 2 / 3)) CLOSE_Y=$(($4 + $2 / 2))
}

# The compositor takes the pointer's place where it enters its window, and follows only
# its moves from there, which can lose it: each move enters anew, from outside.
pointer_to() {
  # shellcheck disable=SC2046
  xdotool mousemove 1100 900 mousemove $(root_point "$1" "$2")
  sleep 0.1
}
# Moves while a button is held stay inside, or the compositor would take them as a drag
# out of the window.
held_pointer_to() {
  # shellcheck disable=SC2046
  xdotool mousemove $(root_point "$1" "$2")
  sleep 0.1
}

start_compositor
(env -u DISPLAY SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=zuzareve-test WAYLAND_DEBUG=client \
  ASAN_OPTIONS=detect_leaks=0 "$zuzareve" "$game" >"$work/stdout.txt" 2>"$work/protocol.txt") &
program=$!
for _ in $(seq 100); do
  find_title_bar && break
  kill -0 "$program" 2>/dev/null || fail "zuzareve ended before its window showed"
  sleep 0.2
done
[ -n "${WIDTH:-}" ] || fail "no window with a title bar appeared on the compositor"
grep -q "set_app_id(\"$DESKTOP_ID\")" "$work/protocol.txt" || fail "the window's app id is not $DESKTOP_ID"
# The keys go to the compositor's window under the pointer, and from it to ours.
pointer_to 160 100
enter_editor

column=4 row=3
tile=$(tile_other_than "$(cell_code $column $row)" 5 3 6)
choose_tile 1 "$tile"
paint_cell 1 $column $row
# A drag along row 8 from column 2 to column 6 paints each cell it crosses; the pointer
# goes on once the cell under it has settled (the cursor drawn there, and the tile).
settled_over_cell() {
  left=$((51 + 16 * ($2 - 1))) top=$((16 * ($3 - 1)))
  "$1" $((left + 8)) $((top + 8))
  look=$(cell_look $left $top)
  for _ in $(seq 25); do
    sleep 0.2
    now=$(cell_look $left $top)
    [ "$now" = "$look" ] && return 0
    look=$now
  done
  fail "the cell in column $2 row $3 never settled under the pointer"
}
settled_over_cell pointer_to 2 8
xdotool mousedown 1
for dragged in 3 4 5 6; do
  settled_over_cell held_pointer_to $dragged 8
done
xdotool mouseup 1
shot wayland-editor

xdotool mousemove 1100 900 mousemove "$CLOSE_X" "$CLOSE_Y" click 1
sleep 0.5
kill -0 "$program" 2>/dev/null || fail "the close button ended the program without asking about the changed room"
key y
# The save's confirmation waits for a key, then the program quits.
press_until_end space
wait_for_end "after the close button, \"y\" and the save's confirmation"
[ "$status" -eq 0 ] || fail "exit status $status after the close button and \"y\""
grep -q "Feel free to send suggestions or report bugs to:" "$work/stdout.txt" || fail "no quit screen"
[ "$(cell_code $column $row)" = "$tile" ] || fail "the clicked cell holds $(cell_code $column $row), not $tile"
for dragged in 2 3 4 5 6; do
  [ "$(cell_code $dragged 8)" = "$tile" ] || fail "the dragged cell in column $dragged holds $(cell_code $dragged 8)"
done
echo "ok: the window under weston, screenshot: $work/wayland-editor.png"
