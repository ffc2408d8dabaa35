#!/usr/bin/env bash
# Figures of the window host under a virtual display: time from start to the first
# title frame, resident memory, and CPU use while the user does nothing on the title
# screen, in the editor and in the unsaved-changes prompt.
#
#   scripts/window-figures.sh [BUILD_DIR [GAME_DIR]]
#
# BUILD_DIR (default build-figures) is configured as a Release build and zuzareve, zoba
# and the probe that notes the first frame (bench/first_frame_probe.cpp) are built there. GAME_DIR is a game folder to measure in (copied first, never
# changed); without it a demo folder is made with `zoba demo`.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-figures}
source_game=${2:-}
seconds=${FIGURE_SECONDS:-20}

for tool in Xvfb xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/setup.sh installs it)" >&2; exit 1; }
done
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUZAREVE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zuzareve zoba first_frame_probe >/dev/null
build=$(cd "$build" && pwd)

work=$(mktemp -d)
game=$work/game
if [ -n "$source_game" ]; then
  cp -r "$source_game" "$game"
else
  "$build/tools/zoba/zoba" demo "$game" >/dev/null
fi

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT PIPE TERM
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")

now_ms() { date +%s%3N; }

# The window's place, then the root-window point at the centre of a screen pixel.
. tests/window/window_geometry.sh
geometry() { window_geometry "$window"; }
colour_at() {
  read -r rx ry < <(root_point "$1" "$2")
  import -window root -crop "1x1+$rx+$ry" -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}
wait_for_colour() {
  until [ "$(colour_at "$1" "$2")" = "$3" ]; do sleep 0.02; done
}
pointer_to() {
  read -r rx ry < <(root_point "$1" "$2")
  xdotool mousemove "$rx" "$ry"
  sleep 0.1
}

# The scheduler's count of the nanoseconds the program's threads have run: exact, where
# the clock-tick counts of /proc/PID/stat miss a program that wakes briefly 70 times a second.
cpu_ns() { cat /proc/"$program"/task/*/schedstat | awk '{ ns += $1 } END { printf "%d", ns }'; }
resident_mib() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$program/status"; }
# CPU time over $seconds of doing nothing, as a share of one core and per refresh (1/70 s).
idle_cpu() {
  local before after
  before=$(cpu_ns)
  sleep "$seconds"
  after=$(cpu_ns)
  awk -v ns="$((after - before))" -v s="$seconds" \
    'BEGIN { printf "%.2f%% of one core, %.0f µs a refresh", 100 * ns / 1e9 / s, ns / 1e3 / (70 * s) }'
}

start_us=$(date +%s%6N)
start=$((start_us / 1000))
(cd "$game" && LD_PRELOAD="$build/bench/libfirst_frame_probe.so" ZUZAREVE_FIRST_FRAME_FILE="$work/moments.txt" \
  exec "$build/app/zuzareve" >"$work/stdout.txt" 2>"$work/stderr.txt") &
program=$!
# Searched for every 10 ms: xdotool's own --sync waits half a second between tries.
window=
until [ -n "$window" ]; do
  sleep 0.01
  window=$(xdotool search --onlyvisible --name '^Zuzareve$' 2>/dev/null | head -n 1 || true)
done
geometry
xdotool windowfocus --sync "$window"
# The marquee's box outline, colour 1 of the title's palette: green.
wait_for_colour 63 100 00AA00
echo "start to the first title frame: $(($(now_ms) - start)) ms (seen on screenshots taken every 30 ms or so)"
# The probe's moments from the start: the libraries loaded, the window asked of the
# window system and made by it, the first picture sent.
awk -v s="$start_us" '{ at[$1] = ($2 - s) / 1000 } END {
  printf "start to the first frame sent to the display: %.1f ms (libraries loaded at %.1f ms, window asked for at %.1f ms, made at %.1f ms)\n",
    at["first-frame"], at["libraries-loaded"], at["window-system-start"], at["window-made"] }' "$work/moments.txt"
pointer_to 300 195

echo "CPU idle on the title screen (marquee): $(idle_cpu)"
xdotool key space
sleep 0.5
echo "CPU idle on the title menu (blinking eyes): $(idle_cpu)"
xdotool key 1
# The editor's sidebar frame, colour 5 of the 16.
wait_for_colour 0 100 AA00AA
sleep 0.5
echo "resident memory in the editor: $(resident_mib) MiB"
echo "CPU idle in the editor: $(idle_cpu)"

pointer_to 100 100
xdotool click 1
pointer_to 300 195
xdotool key Right
sleep 0.5
echo "CPU idle in the unsaved-changes prompt (border cycling): $(idle_cpu)"
echo "resident memory in the prompt: $(resident_mib) MiB"

# No: the next room without saving; then quit.
xdotool key n
sleep 0.5
xdotool key q
wait "$program" || true
program=
