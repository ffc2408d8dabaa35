#!/usr/bin/env bash
# Where zuzareve works, under a virtual display: started in another folder with a game
# folder (a name with a blank) or its ZOBA.ROO, it opens that game, and Esc on the title
# screen quits with the quit screen, exit 0; the folder it was started in gets no file.
# Started without a terminal and without a place, as a desktop menu starts it, it opens
# the game folder used last, and the first time a demo game folder of its own; from a
# terminal, no place is the current folder. Started with no terminal in an empty folder,
# it shows the missing-file report in a message box, and exits 53 once the box is
# closed. Its window's class is the menu entry's desktop id, so that a dock groups the
# two.
#
#   DESKTOP_ID=ID start_place.sh ZUZAREVE ZOBA WORKDIR
. "$(dirname "$0")/drive_window.sh"
require_tools Xvfb xdotool xwininfo xprop import setsid script

begin_window_test "$1" "$2" "$3" "My Game"
mkdir -p "$work/elsewhere" "$work/empty"

# The graphics and display libraries keep some memory until the process ends.
ASAN_OPTIONS=detect_leaks=0
export ASAN_OPTIONS

# Runs the command line in the folder elsewhere, quits on the title screen and checks
# that zuzareve worked in the game folder $1: the backup made there, nothing elsewhere.
quit_on_title() {
  opened=$1
  shift
  (cd "$work/elsewhere" && exec "$@" </dev/null >"$work/stdout.txt" 2>"$work/stderr.txt") &
  program=$!
  focus_program_window
  class=$(xprop -id "$window" WM_CLASS)
  [ "$class" = "WM_CLASS(STRING) = \"$DESKTOP_ID\", \"$DESKTOP_ID\"" ] || fail "the window's class: $class"
  # The first key ends the title's marquee, Esc on the menu quits.
  press_until_end Escape
  wait_for_end "after Esc on the title screen of $*"
  [ "$status" -eq 0 ] || fail "exit status $status for $*"
  grep -q "Feel free to send suggestions or report bugs to:" "$work/stdout.txt" || fail "no quit screen for $*"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "the start folder got files: $(ls -A "$work/elsewhere")"
  [ -s "$opened/ZOBAROO.BAK" ] || fail "no backup in $opened for $*"
  rm "$opened/ZOBAROO.BAK"
}

# The first start from the menu: a new session without a terminal, no place.
quit_on_title "$XDG_DATA_HOME/zuzareve/demo" setsid "$zuzareve"
quit_on_title "$game" "$zuzareve" "$game"
quit_on_title "$game" "$zuzareve" "$game/ZOBA.ROO"
# The menu now opens the game folder used last.
quit_on_title "$game" setsid "$zuzareve"
# A terminal of its own in the game folder, no place.
quit_on_title "$game" script -qec "cd '$game' && exec '$zuzareve'" /dev/null

# No terminal: a new session, standard input, output and error files.
(cd "$work/empty" && exec setsid "$zuzareve" "$work/empty" </dev/null >"$work/stdout.txt" 2>"$work/stderr.txt") &
program=$!
# The box's title is in UTF-8, which xdotool's name search does not read; of the windows
# so named, the box is the one that is shown. The program's own window, made hidden at
# the start, is among them before the box shows: none shown yet is no failure, the loop
# below looks again.
shown_message_box() {
  for candidate in $(xwininfo -root -tree | awk '/"Zuzareve"/ { print $1 }'); do
    xwininfo -id "$candidate" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$candidate"; return; }
  done
  return 0
}
box=
for _ in $(seq 100); do
  box=$(shown_message_box)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no message box appeared"
sleep 0.3
import -window "$box" "$work/message-box.png" || fail "the message box could not be photographed"
kill -0 "$program" 2>/dev/null || fail "zuzareve ended with the message box still up"
focus_window "$box"
press_until_end Return
wait_for_end "after the message box was closed"
[ "$status" -eq 53 ] || fail "exit status $status after the missing-file report, not 53"
grep -q "aren't detected" "$work/stdout.txt" || fail "no missing-file report on standard output"
# As at every start without a room file: the empty backup stays, the room file goes.
[ "$(ls -A "$work/empty")" = ZOBAROO.BAK ] || fail "the empty folder holds: $(ls -A "$work/empty")"
echo "ok: both places, the menu's demo and last game folder and the terminal's folder opened, the message box: $work/message-box.png"
