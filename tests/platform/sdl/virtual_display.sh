# Sourced by the window tests: a virtual display of our own for the rest of the script.
#
#   start_virtual_display WORKDIR
#
# Starts Xvfb on a free display number (-displayfd names it), exports DISPLAY and
# stops the display when the script exits; exits 77 (skipped) when the tools are missing.
# VIRTUAL_DISPLAY_ARGS are further options of Xvfb (say, an extension turned off).
# stop_at_exit COMMAND... adds a command to run at the exit first.

skip=77
at_exit=
stop_at_exit() { at_exit="$*; $at_exit"; }
trap 'eval "$at_exit"' EXIT
# A signal ends the script through its exit, so the display and the program go too.
trap 'exit 1' HUP INT PIPE TERM

require_tools() {
  for tool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit $skip; }
  done
}

start_virtual_display() {
  require_tools Xvfb xdotool
  # shellcheck disable=SC2086 # the options are words
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp ${VIRTUAL_DISPLAY_ARGS:-} 3>"$1/display" 2>"$1/xvfb.log" &
  stop_at_exit "kill $! 2>/dev/null || true"
  for _ in $(seq 50); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || { echo "skipped: Xvfb did not start"; exit $skip; }
  DISPLAY=:$(cat "$1/display")
  export DISPLAY
}

# A window manager, as on a desktop: frames round the windows, placement, and the full
# screen on request. It keeps its files in the test's folder, not in the home folder.
start_window_manager() {
  require_tools openbox xprop wmctrl
  HOME=$1 XDG_CONFIG_HOME=$1 XDG_CACHE_HOME=$1 openbox --sm-disable >"$1/openbox.log" 2>&1 &
  stop_at_exit "kill $! 2>/dev/null || true"
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "skipped: openbox did not start"
  exit $skip
}
