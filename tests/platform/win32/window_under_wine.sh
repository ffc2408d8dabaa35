#!/bin/sh
# zuzareve.exe under wine on a virtual display, driven like a user: the title, key 1, the
# editor, a click and a drag with each button, S and its confirmation, a room change with
# the prompt, Esc and the quit. At each step the window's picture, sampled back to
# 320x200, equals the shot zoba play takes of the same steps, colour for colour; the room
# files end alike. Alt+Enter and back, and a resize, keep the picture sharp and whole.
# Then a save onto a room file that cannot be written fails with the painting kept, and
# the next start brings it back.
#
#   window_under_wine.sh ZUZAREVE_EXE ZOBA WORKDIR
#
# ZOBA is the companion tool of the build system. WINEPREFIX names a prefix of the
# window's own, booted (wineboot) on the virtual display the first time, so that wine's
# desktop is on that display. Exits 77 (skipped) when the tools are missing.
set -eu

sdl_tests="$(dirname "$0")/../sdl"
. "$sdl_tests/virtual_display.sh"
. "$sdl_tests/window_geometry.sh"
require_tools wine Xvfb xdotool xwininfo import convert compare

absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
zuzareve=$(absolute "$1")
zoba=$(absolute "$2")
work=$(absolute "$3")
export WINEDEBUG=-all

rm -rf "$work"
mkdir -p "$work/shots" "$work/play"
game=$work/game
"$zoba" demo "$game" >/dev/null
cp -r "$game" "$work/play/game"
# The recovery journals of both runs go here, never into the real home.
export XDG_STATE_HOME="$work/state"
export LOCALAPPDATA='Z:'$(echo "$work/appdata" | tr / '\\')
mkdir -p "$work/appdata"

start_virtual_display "$work"
program=
stop_at_exit '[ -n "$program" ] && kill "$program" 2>/dev/null || true; wineserver -k 2>/dev/null || true'
[ -f "$WINEPREFIX/system.reg" ] || WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1

fail() {
  echo "FAIL: $*" >&2
  import -window root "$work/failure.png" 2>/dev/null && echo "the screen: $work/failure.png" >&2
  echo "--- standard output:" >&2
  cat "$work/stdout.txt" >&2 2>/dev/null || true
  echo "--- standard error:" >&2
  cat "$work/stderr.txt" >&2 2>/dev/null || true
  exit 1
}

# Starts zuzareve.exe in the game folder and waits up to 30 seconds for its window.
open_window() {
  (cd "$game" && exec wine "$zuzareve" >"$work/stdout.txt" 2>"$work/stderr.txt") &
  program=$!
  window=
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^Zuzareve$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window titled Zuzareve appeared"
  window_geometry "$window"
}

# Waits up to 20 seconds for the program to end; its exit status is then in status.
wait_for_end() {
  for _ in $(seq 200); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program" 2>/dev/null && fail "zuzareve.exe did not end: $1"
  status=0
  wait "$program" || status=$?
  program=
}

# The same steps for the window and, as a play script, for zoba play.
script=$work/play/script.txt
: >"$script"
play() { printf '%s\n' "$@" >>"$script"; }

key() {
  xdotool key --window "$window" "$1"
  play "key $2" "wait 10"
  sleep 0.4
}

pointer_to() {
  # shellcheck disable=SC2046
  xdotool mousemove $(root_point "$1" "$2")
  play "move $1 $2" "wait 3"
  sleep 0.2
}

click() {
  pointer_to "$2" "$3"
  xdotool click "$(button_number "$1")"
  play "click $1" "wait 5"
  sleep 0.3
}

button_number() {
  case $1 in left) echo 1 ;; middle) echo 2 ;; right) echo 3 ;; esac
}

# Presses a button at the first point, moves through the others and lets go at the last.
drag() {
  button=$1
  shift
  pointer_to "$1" "$2"
  xdotool mousedown "$(button_number "$button")"
  play "press $button" "wait 3"
  sleep 0.2
  shift 2
  while [ $# -ge 2 ]; do
    pointer_to "$1" "$2"
    shift 2
  done
  xdotool mouseup "$(button_number "$button")"
  play "release $button" "wait 5"
  sleep 0.3
}

# The window's picture, once it has stood still, sampled at the centre of every block.
photograph() {
  # The program's own pointer leaves the picture with the system's.
  xdotool mousemove 0 0
  previous=
  for _ in $(seq 30); do
    sleep 0.2
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$work/shots/$1-window.png"
    now=$(md5sum <"$work/shots/$1-window.png")
    [ "$now" = "$previous" ] && break
    previous=$now
  done
  set -- "$1" $(picture_box)
  convert "$work/shots/$1-window.png" +repage -crop "$2x$3+$(($4 - X))+$(($5 - Y))" +repage -sample '320x200!' \
    "$work/shots/$1.png"
}

shots=
shot() {
  photograph "$1"
  play "shot $1"
  shots="$shots $1"
}

# Alt+Enter fills the screen with the picture and bars; again, the window is back.
fullscreen_and_back() {
  xdotool key --window "$window" alt+Return
  sleep 1
  window_geometry "$window"
  [ "${WIDTH}x$HEIGHT" = 1280x1024 ] || fail "Alt+Enter gave a window of ${WIDTH}x$HEIGHT, not the screen"
  photograph fullscreen
  xdotool key --window "$window" alt+Return
  sleep 1
  window_geometry "$window"
  [ "${WIDTH}x$HEIGHT" = 960x720 ] || fail "Alt+Enter again gave a window of ${WIDTH}x$HEIGHT, not 960x720"
}

open_window
# The largest multiple of 320x240 that leaves a tenth of the 1280x1024 screen free.
[ "${WIDTH}x$HEIGHT" = 960x720 ] || fail "the window's picture is ${WIDTH}x$HEIGHT, not 960x720"
play "wait 20"
sleep 1
key space space
key 1 1
shot editor
# A tile for each button, a click and a drag of each over the grid.
click left 16 61
click right 33 95
click left 120 40
drag left 72 136 88 136 104 136
click right 200 72
drag right 248 104 248 120 248 136
click middle 280 150
shot painted
fullscreen_and_back
xdotool windowsize "$window" 900 500
sleep 1
window_geometry "$window"
[ "${WIDTH}x$HEIGHT" = 900x500 ] || fail "the window did not take the size 900x500: ${WIDTH}x$HEIGHT"
photograph resized
key s s
shot confirmation
key space space
shot saved
click left 168 40
key Right right
shot prompt
key n n
shot next-room
key Escape esc
wait_for_end "after Esc in the editor"
[ "$status" -eq 0 ] || fail "exit status $status after the quit"
grep -q "Feel free to send suggestions or report bugs to:" "$work/stdout.txt" || fail "no quit lines on standard output"

(cd "$work/play" && "$zoba" play script.txt --dir game >stdout.txt 2>stderr.txt) || fail "zoba play: $(cat "$work/play/stderr.txt")"
# A dialog's border cycles through the colours at every refresh, so the window shows it
# in any of them: it is left out of the comparison.
without_border() {
  convert "$1" +antialias -fill none -stroke black -draw 'rectangle 131,110 218,138' "$2"
}
for name in $shots; do
  case $name in
    confirmation | prompt)
      without_border "$work/shots/$name.png" "$work/shots/$name-unbordered.png"
      without_border "$work/play/$name.png" "$work/play/$name-unbordered.png"
      name=$name-unbordered
      ;;
  esac
  differing=$(compare -metric AE "$work/shots/$name.png" "$work/play/$name.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "the window's $name differs from zoba play's in $differing pixels ($work/shots)"
done
for name in fullscreen resized; do
  differing=$(compare -metric AE "$work/shots/$name.png" "$work/play/painted.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "the $name window's picture differs from the painted room in $differing pixels"
  # Sharp: no colour of a blend between two neighbouring blocks.
  colours=$(convert "$work/shots/$name-window.png" -unique-colors -format '%w' info:)
  [ "$colours" -le "$(convert "$work/play/painted.png" -unique-colors -format '%w' info:)" ] ||
    fail "the $name window shows $colours colours: blended pixels"
done
cmp -s "$game/ZOBA.ROO" "$work/play/game/ZOBA.ROO" || fail "the window's room file differs from zoba play's"
cmp -s "$game/ZOBAROO.BAK" "$work/play/game/ZOBAROO.BAK" || fail "the window's backup differs from zoba play's"
echo "ok: $(echo $shots | wc -w) steps alike in the window and zoba play, screenshots in $work/shots"

# A save onto a room file that cannot be written fails with the report, the painting
# kept; the next start brings it back, and S then saves it. Root writes any file whatever
# its mode: for root the file is made immutable instead (where chattr can).
unwritable() {
  if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$1"
  elif chattr +i "$1" 2>/dev/null; then
    stop_at_exit "chattr -i '$1' 2>/dev/null || true"
  else
    echo "skipped: the failed save (the room file cannot be made immutable here)"
    exit 0
  fi
}
writable() {
  [ "$(id -u)" -ne 0 ] || chattr -i "$1"
  chmod u+w "$1"
}
# Tile 9 (the palette's cell at 9,53) into room 1's cell of column 4, row 4.
cell() { "$zoba" rooms --room 1 --dir "$game" | awk 'NR == 5 { print $4 }'; }
[ "$(cell)" != 9 ] || fail "the cell to paint holds tile 9 already"
unwritable "$game/ZOBA.ROO"
rooms_before=$(md5sum <"$game/ZOBA.ROO")
open_window
sleep 1
xdotool key --window "$window" space
sleep 0.4
xdotool key --window "$window" 1
sleep 0.6
click left 16 61
click left 104 56
xdotool key --window "$window" s
wait_for_end "after S onto a room file that cannot be written"
[ "$status" -ne 0 ] || fail "a save onto a room file that cannot be written ended with exit status 0"
grep -q "report this number:" "$work/stdout.txt" || fail "no report of the failed save"
[ "$(md5sum <"$game/ZOBA.ROO")" = "$rooms_before" ] || fail "the room file that cannot be written changed"
writable "$game/ZOBA.ROO"
open_window
head -n 1 "$work/stdout.txt" | tr -d '\r' | grep -qx "Room 1 was not saved; its painting is back. S saves it, n when leaving drops it." ||
  fail "the next start did not bring the painting back"
sleep 1
xdotool key --window "$window" space
sleep 0.4
xdotool key --window "$window" 1
sleep 0.6
xdotool key --window "$window" s
sleep 0.4
xdotool key --window "$window" space
sleep 0.4
xdotool key --window "$window" Escape
wait_for_end "after saving the painting that came back"
[ "$status" -eq 0 ] || fail "exit status $status after saving the painting that came back"
[ "$(cell)" = 9 ] || fail "the painted cell is not in the room file: $("$zoba" rooms --room 1 --dir "$game")"
echo "ok: a failed save kept the painting, and the next start saved it"
