#!/usr/bin/env bash
# A report without a terminal on an X server that has only its built-in fonts, where no
# message box can be shown: the window shows it on the text screen, as the PC showed it,
# until a key, a click or the close button answers; the exit status is then the
# report's number (53 for a folder without the game's files).
#
#   report_window.sh ZUZAREVE ZOBA WORKDIR
. "$(dirname "$0")/drive_window.sh"
require_tools Xvfb xdotool xwininfo import setsid wmctrl

VIRTUAL_DISPLAY_ARGS="-fp built-ins"
begin_window_test "$1" "$2" "$3"
start_window_manager "$work"
# The graphics and display libraries keep some memory until the process ends.
ASAN_OPTIONS=detect_leaks=0
export ASAN_OPTIONS

# The number of colours the window shows: one while nothing is drawn in it.
window_colours() {
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" -format '%k' info: 2>/dev/null || echo 0
}

answer() {
  case $1 in
    key) press_until_end space ;;
    click) pointer_to 160 100 && xdotool click 1 ;;
    close) wmctrl -i -c "$window" ;;
  esac
}

for way in key click close; do
  folder="$work/empty-$way"
  mkdir -p "$folder"
  (cd "$folder" && exec setsid "$zuzareve" "$folder" </dev/null >"$work/stdout.txt" 2>"$work/stderr.txt") &
  program=$!
  focus_program_window
  window_geometry "$window"
  retry [ "$(window_colours)" -gt 1 ] || fail "the window shows no report"
  shot "report-$way"
  kill -0 "$program" 2>/dev/null || fail "zuzareve ended with the report still up"
  answer "$way"
  wait_for_end "after the report was answered with a $way"
  [ "$status" -eq 53 ] || fail "exit status $status after the missing-file report answered with a $way, not 53"
  grep -q "aren't detected" "$work/stdout.txt" || fail "no missing-file report on standard output"
  [ "$(ls -A "$folder")" = ZOBAROO.BAK ] || fail "the empty folder holds: $(ls -A "$folder")"
done
echo "ok: the report in the window, answered by a key, a click and the close button: $work/report-key.png"
