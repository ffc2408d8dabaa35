#!/usr/bin/env bash
# The window as people use it, under a window manager (openbox) on a virtual display, in
# the 16-colour mode:
# - sharp at every size: under twice the picture's size, odd sizes and large ones, every
#   blended pixel one where two blocks meet;
# - one arrow: over the black bars and outside the window the program's own arrow is gone;
# - the first Alt+Enter leaves a full screen that the window manager made;
# - an arrow key held in a changed room opens the prompt once, and "n" answers it;
# - the close button while the prompt asks is a quit request: "y" saves and quits.
#
#   window_points.sh ZUZAREVE ZOBA WORKDIR
. "$(dirname "$0")/drive_window.sh"
require_tools Xvfb xdotool xwininfo import convert md5sum

mode=1
begin_window_test "$1" "$2" "$3"
cp "$game/ZOBA.ROO" "$game/DEMO.ROO"
start_window_manager "$work"
open_window
enter_editor

# The window's own size, as the window manager gives it.
resize_to() {
  wmctrl -i -r "$window" -e "0,0,0,$1,$2"
  for _ in $(seq 50); do
    window_geometry "$window"
    [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] && break
    sleep 0.1
  done
  [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] || fail "the window did not take ${1}x$2 (it is ${WIDTH}x$HEIGHT)"
  sleep 0.5
}

# The pointer on the black bar left of the picture (of a window wider than 4:3).
pointer_to_bar() {
  set -- $(picture_box)
  xdotool mousemove $(($3 - 20)) $(($4 + $2 / 2))
  sleep 0.5
}

# The 16 colours; anything else on the screen is a blend of two of them.
palette="000000 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA 555555 5555FF 55FF55 55FFFF FF5555 FF55FF FFFF55 FFFFFF"

# Fails unless every blended pixel lies where two blocks meet: between two pixels of the
# 16 colours across, or down, or, where four blocks meet, diagonally.
expect_sharp() {
  set -- $(picture_box)
  import -window root -crop "${1}x$2+$3+$4" -depth 8 txt:- 2>/dev/null | awk -v palette="$palette" '
    BEGIN { n = split(palette, p, " "); for (i = 1; i <= n; i++) known[p[i]] = 1 }
    /^[0-9]/ {
      split($1, at, /[,:]/); x = at[1]; y = at[2]
      colour = toupper(substr($3, 2, 6)); if (!(colour in known)) b[x, y] = 1
      if (x > width) width = x
      if (y > height) height = y
    }
    END {
      for (y = 0; y <= height; y++) for (x = 0; x <= width; x++) {
        if (!b[x, y]) continue
        if (!b[x - 1, y] && !b[x + 1, y]) continue
        if (!b[x, y - 1] && !b[x, y + 1]) continue
        if (!b[x - 1, y - 1] && !b[x + 1, y - 1] && !b[x - 1, y + 1] && !b[x + 1, y + 1]) continue
        printf "a blended pixel at %d,%d beside another\n", x, y; exit 1
      }
    }' >"$work/sharp.txt" || fail "${WIDTH}x$HEIGHT is not sharp: $(cat "$work/sharp.txt")"
}

for size in "641 401" "333 777" "320 240" "1000 750" "1279 997"; do
  set -- $size
  resize_to "$1" "$2"
  # Away from the window, so that no arrow is in the picture.
  xdotool mousemove 1279 1023
  sleep 0.3
  shot "size-${1}x$2"
  expect_sharp
done

# A checksum of the screen from picture pixel (x1, y1) to (x2, y2).
look() {
  set -- $(root_point "$1" "$2") $(root_point "$3" "$4")
  import -window root -crop "$(($3 - $1 + 1))x$(($4 - $2 + 1))+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum
}
edge_look() { look 0 84 23 116; }

resize_to 1000 600
pointer_to 300 190
plain=$(edge_look)
pointer_to 8 100
[ "$(edge_look)" != "$plain" ] || fail "no arrow of the program's own over the picture"
pointer_to_bar
[ "$(edge_look)" = "$plain" ] || fail "over the bar the program's arrow still shows at the picture's edge"
pointer_to 8 100
xdotool mousemove 1279 1023
sleep 0.5
[ "$(edge_look)" = "$plain" ] || fail "outside the window the program's arrow still shows"

# Waits up to 5 seconds for the window's width to hold test $1 $2 (as in [ WIDTH $1 $2 ]).
wait_for_width() {
  for _ in $(seq 50); do
    window_geometry "$window"
    [ "$WIDTH" "$1" "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

wmctrl -i -r "$window" -b add,fullscreen
wait_for_width -eq 1280 || fail "the window manager did not make the window full screen"
xdotool key alt+Return
wait_for_width -lt 1280 || fail "the first Alt+Enter did not leave the window manager's full screen"
sleep 0.5

# A cell painted in a room; waits until the window shows it.
paint_in_room() {
  tile=$(tile_other_than "$(cell_code "$2" "$3" "$1")" 5 3 6)
  choose_tile 1 "$tile"
  paint_cell 1 "$2" "$3"
  pointer_to_bar
}

sidebar_look() { look 0 0 50 199; }
paint_in_room 1 3 2
room_one=$(sidebar_look)
# Held for two seconds: the key's own repeats come after the first press. The texts of
# the prompt, inside its blinking border, must stay all the while.
prompt_look() { look 134 112 215 135; }
xdotool keydown Right
sleep 0.3
asking=$(prompt_look)
for sample in 1 2 3 4 5 6 7 8 9 10; do
  sleep 0.1
  [ "$(prompt_look)" = "$asking" ] || { xdotool keyup Right; fail "the held arrow's repeats shut the prompt (look $sample)"; }
done
xdotool keyup Right
sleep 0.5
shot held-arrow
[ "$(sidebar_look)" = "$room_one" ] || fail "the held arrow left the room without an answer"
key n
[ "$(sidebar_look)" != "$room_one" ] || fail "\"n\" after the held arrow did not answer the prompt"

paint_in_room 2 5 4
key Left
shot prompt
wmctrl -i -c "$window"
sleep 0.5
kill -0 "$program" 2>/dev/null || fail "the close button ended the program while the prompt asked"
key y
wait_for_end "after the close button and \"y\""
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q "Feel free to send suggestions or report bugs to:" "$work/stdout.txt" || fail "no quit screen"
"$zoba" diff "$game/ZOBA.ROO" "$game/DEMO.ROO" >"$work/diff.txt" || true
[ "$(grep -c '^room' "$work/diff.txt")" -eq 1 ] && grep -q '^room 2 column 5 row 4' "$work/diff.txt" ||
  fail "not just room 2's cell saved: $(cat "$work/diff.txt")"
echo "ok: screenshots in $work"
