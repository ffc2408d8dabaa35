#!/usr/bin/env bash
# Where zuzareve works, under a virtual display: started in another folder with a game
# folder (a name with a blank) or its ZOBA.ROO, it opens that game, and Esc on the title
# screen quits with the quit screen, exit 0; the folder it was started in gets no file.
# Started with no terminal in an empty folder, it shows the missing-file report in a
# message box, and exits 53 once the box is closed.
#
#   start_place.sh ZUZAREVE ZOBA WORKDIR
. "$(dirname "$0")/drive_window.sh"
require_tools Xvfb xdotool xwininfo import setsid

begin_window_test "$1" "$2" "$3" "My Game"
mkdir -p "$work/elsewhere" "$work/empty"

# The graphics and display libraries keep some memory until the process ends.
ASAN_OPTIONS=detect_leaks=0
export ASAN_OPTIONS

quit_on_title() {
  (cd "$work/elsewhere" && exec "$zuzareve" "$1" >"$work/stdout.txt" 2>"$work/stderr.txt") &
  program=$!
  focus_program_window
  # The first key ends the title's marquee, Esc on the menu quits.
  press_until_end Escape
  wait_for_end "after Esc on the title screen of $1"
  [ "$status" -eq 0 ] || fail "exit status $status for $1"
  grep -q "Feel free to send suggestions or report bugs to:" "$work/stdout.txt" || fail "no quit screen for $1"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "the start folder got files: $(ls -A "$work/elsewhere")"
  [ -s "$game/ZOBAROO.BAK" ] || fail "no backup in the game folder for $1"
  rm "$game/ZOBAROO.BAK"
}

quit_on_title "$game"
quit_on_title "$game/ZOBA.ROO"

# No terminal: a new session, standard input, output and error files.
(cd "$work/empty" && exec setsid "$zuzareve" </dev/null >"$work/stdout.txt" 2>"$work/stderr.txt") &
program=$!
# The box's title is in UTF-8, which xdotool's name search does not read; of the windows
# so named, the box is the one that is shown.
shown_message_box() {
  for candidate in $(xwininfo -root -tree | awk '/"Zuzareve"/ { print $1 }'); do
    xwininfo -id "$candidate" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$candidate"; return; }
  done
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
echo "ok: both places opened, the message box: $work/message-box.png"
