#!/usr/bin/env bash
# Figures of the window under a virtual display, each beside the same figure of the Tiled
# map editor with a small map of ours open, of bare_window (bench/bare_window.cpp, an SDL2
# window that shows one frame and waits) and of bare_xlib_window (bench/bare_xlib_window.cpp,
# the same with Xlib alone; beside the prompt, presenting 70 pictures a second), all in one
# run: start to the first frame, the
# share of a core and the wake-ups a second while the user does nothing (title screen,
# menu, editor, unsaved-changes prompt), a click and a key after ten seconds of idling
# to the frame that answers them, and resident memory. Every idle figure is the median of
# three samples; the start is the median of START_ROUNDS (default 9) rounds that start each
# program once in turn.
#
#   scripts/window-figures.sh [BUILD_DIR [GAME_DIR]]
#
# BUILD_DIR (default build-figures) is configured as a Release build and zuzareve, zoba,
# bare_window, bare_xlib_window and the probe (bench/first_frame_probe.cpp) are built there. GAME_DIR is a
# game folder to measure in (copied first, never changed); without it a demo folder is
# made with `zoba demo`. BEFORE_BUILD names the build folder of an earlier tree whose
# zuzareve is measured in the same run as "before". FIGURE_SECONDS (default 10) is the
# length of one idle sample; WAIT_SECONDS (default 20) the longest any wait for the display,
# a window, a colour or a frame may take before the figures end with a line saying so.
#
# The share of a core is the scheduler's exact run time of all the program's threads
# (/proc/PID/task/*/schedstat); the wake-ups are their context switches
# (/proc/PID/task/*/status), both over the sample.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-figures}
source_game=${2:-}
seconds=${FIGURE_SECONDS:-10}
before_build=${BEFORE_BUILD:-}

for tool in Xvfb xdotool xwininfo import convert tiled; do
  command -v "$tool" >/dev/null || {
    echo "$tool is needed (apt-get install xvfb xdotool imagemagick tiled)" >&2
    exit 1
  }
done
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUZAREVE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zuzareve zoba first_frame_probe bare_window bare_xlib_window \
  >/dev/null
build=$(cd "$build" && pwd)
probe=$build/bench/libfirst_frame_probe.so

work=$(mktemp -d)
game=$work/game
if [ -n "$source_game" ]; then
  cp -r "$source_game" "$game"
else
  "$build/tools/zoba/zoba" demo "$game" >/dev/null
fi
# Tiled keeps its settings in the home folder: it gets one of its own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME"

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

now_us() { date +%s%6N; }
# Waits until the command succeeds, looking every 10 ms; after WAIT_SECONDS (default 20)
# the figures end with a line saying what never came, instead of hanging.
await() {
  local what=$1 deadline=$(($(now_us) + ${WAIT_SECONDS:-20} * 1000000))
  shift
  until "$@"; do
    if [ "$(now_us)" -ge "$deadline" ]; then
      echo "window-figures: gave up waiting for $what after ${WAIT_SECONDS:-20} s" >&2
      # Also from inside a command substitution, where the program was started.
      [ -n "$program" ] && kill "$program" 2>/dev/null
      exit 1
    fi
    sleep 0.01
  done
}

await "the virtual display" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "-") }'; }

# --- What a program costs over a sample --------------------------------------------------

cpu_ns() { cat /proc/"$program"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d", ns }'; }
switches() {
  cat /proc/"$program"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { printf "%d", n }'
}
stop_program() {
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
}
running() { kill -0 "$program" 2>/dev/null; }
resident_mib() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$program/status"; }

# One sample of doing nothing: "share-of-a-core-% wake-ups-a-second".
idle_sample() {
  local ns0 sw0 t0 ns1 sw1 t1
  ns0=$(cpu_ns) sw0=$(switches) t0=$(now_us)
  sleep "$seconds"
  ns1=$(cpu_ns) sw1=$(switches) t1=$(now_us)
  awk -v ns=$((ns1 - ns0)) -v sw=$((sw1 - sw0)) -v us=$((t1 - t0)) \
    'BEGIN { printf "%.3f %.1f\n", 100 * ns / 1e3 / us, sw * 1e6 / us }'
}
# The medians of three samples: "0.012 % of a core, 1.0 wake-ups/s".
idle_figure() {
  local samples
  samples=$(for _ in 1 2 3; do idle_sample; done)
  printf '%s %% of a core, %s wake-ups/s' "$(cut -d' ' -f1 <<<"$samples" | median)" \
    "$(cut -d' ' -f2 <<<"$samples" | median)"
}

# --- Driving a window --------------------------------------------------------------------

# The first window of that name that is shown; Qt's are found by name alone.
shown_window() {
  for candidate in $(xdotool search --name "$1" 2>/dev/null || true); do
    xwininfo -id "$candidate" 2>/dev/null | grep -q 'IsViewable' && { echo "$candidate" >"$work/window"; return 0; }
  done
  return 1
}
find_window() {
  await "a window named $1" shown_window "$1"
  cat "$work/window"
}
# The window's place, then the root-window point at the centre of a screen pixel.
. tests/platform/sdl/window_geometry.sh
geometry() { window_geometry "$window"; }
colour_at() {
  read -r rx ry < <(root_point "$1" "$2")
  import -window root -crop "1x1+$rx+$ry" -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}
shows_colour() { [ "$(colour_at "$1" "$2")" = "$3" ]; }
wait_for_colour() { await "colour $3 at $1,$2" shows_colour "$@"; }
pointer_to() {
  read -r rx ry < <(root_point "$1" "$2")
  xdotool mousemove "$rx" "$ry"
  sleep 0.2
}

# The probe's moments of the run, in ms from the start, by name; the first of each.
moment_ms() { awk -v m="$1" -v s="$2" '$1 == m { printf "%.1f", ($2 - s) / 1000; exit }' "$3"; }

# Starts a program under the probe and prints the ms from the start to its first frame.
first_frame_ms() {
  local moments=$work/moments-start.txt start
  rm -f "$moments"
  start=$(now_us)
  (cd "$game" && LD_PRELOAD="$probe" ZUZAREVE_FIRST_FRAME_FILE="$moments" exec "$@" >/dev/null 2>&1) &
  program=$!
  await "the first frame of $1" grep -qs '^first-frame' "$moments"
  stop_program
  moment_ms first-frame "$start" "$moments"
}
# The start figures of each zuzareve build and of the bare windows: START_ROUNDS rounds (default
# 9), each starting every program once in turn, so that what else the machine does in the
# meantime falls on all alike; the median of each program's starts.
measure_starts() {
  local rounds=${START_ROUNDS:-9} label
  echo "measuring the starts, $rounds rounds" >&2
  declare -A starts
  for _ in $(seq "$rounds"); do
    for label in "${labels[@]}"; do starts[$label]+="$(first_frame_ms "${binaries[$label]}") "; done
    starts[bare]+="$(first_frame_ms "$build/bench/bare_window") "
    starts[xlib]+="$(first_frame_ms "$build/bench/bare_xlib_window") "
  done
  for label in "${labels[@]}" bare xlib; do
    figures[$label,start]="$(tr ' ' '\n' <<<"${starts[$label]}" | grep . | median) ms"
  done
}

# The ms from just before xdotool sends an input to the first frame the program sent
# after it, and from the program taking it to that frame: "12.3 (taken to sent 0.4)".
answer_ms() {
  local sent
  : >"$moments"
  sent=$(now_us)
  xdotool "$@"
  await "a frame after xdotool $*" grep -qs '^frame-after-press' "$moments"
  awk -v s="$sent" '$1 == "press-taken" { taken = $2 } $1 == "frame-after-press" { frame = $2 }
    END { printf "%.1f ms (taken to sent %.1f ms)", (frame - s) / 1000, (frame - taken) / 1000 }' "$moments"
}

declare -A figures

# --- zuzareve ----------------------------------------------------------------------------

# Title, menu, editor and prompt of one zuzareve build; the figures go under label.
measure_zuzareve() {
  local label=$1 binary=$2
  echo "measuring zuzareve ($label)" >&2
  moments=$work/moments.txt
  rm -f "$moments"
  (cd "$game" && LD_PRELOAD="$probe" ZUZAREVE_FIRST_FRAME_FILE="$moments" exec "$binary" "$game" >/dev/null 2>&1) &
  program=$!
  window=$(find_window '^Zuzareve$')
  geometry
  xdotool windowfocus --sync "$window"
  # The marquee's box outline, colour 1 of the title's palette: green.
  wait_for_colour 63 100 00AA00
  pointer_to 300 195
  figures[$label,marquee]=$(idle_figure)
  xdotool key space
  sleep 0.5
  figures[$label,menu]=$(idle_figure)
  xdotool key 1
  # The editor's sidebar frame, colour 5 of the 16.
  wait_for_colour 0 100 AA00AA
  sleep 0.5
  figures[$label,editor]=$(idle_figure)
  figures[$label,memory]="$(resident_mib) MiB"
  # After the samples the editor has idled for half a minute: a click on a palette tile.
  pointer_to 17 77
  figures[$label,click]=$(answer_ms click 1)
  pointer_to 300 195
  sleep 10
  figures[$label,key]=$(answer_ms key Right)
  sleep 0.5
  # A painted cell, then the next room: the prompt asks.
  pointer_to 100 100
  xdotool click 1
  pointer_to 300 195
  xdotool key Right
  sleep 0.5
  figures[$label,prompt]=$(idle_figure)
  # No: the next room without saving; then quit.
  xdotool key n
  sleep 0.5
  xdotool key q
  await "zuzareve to quit" eval '! running'
  wait "$program" || true
  program=
}

# --- Tiled and the bare window -----------------------------------------------------------

# The idle figure and the memory of a program that shows its window, under its label;
# then it is ended.
measure_shown_and_stop() {
  figures[$1,editor]=$(idle_figure)
  figures[$1,memory]="$(resident_mib) MiB"
  stop_program
}

# A map of four by four tiles of 16 pixels, on a tile sheet of four.
make_map() {
  convert -size 16x16 xc:'#AA5500' xc:'#00AA00' xc:'#0000AA' xc:'#AAAAAA' +append -crop 32x16 +repage \
    -append "$work/tiles.png" 2>/dev/null ||
    convert -size 32x32 xc:'#AA5500' "$work/tiles.png"
  cat >"$work/small.tmx" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="4" height="4" tilewidth="16" tileheight="16" infinite="0" nextlayerid="2" nextobjectid="1">
 <tileset firstgid="1" name="tiles" tilewidth="16" tileheight="16" tilecount="4" columns="2">
  <image source="tiles.png" width="32" height="32"/>
 </tileset>
 <layer id="1" name="ground" width="4" height="4">
  <data encoding="csv">
1,2,3,4,
2,3,4,1,
3,4,1,2,
4,1,2,3
</data>
 </layer>
</map>
EOF
}

measure_tiled() {
  echo "measuring Tiled" >&2
  make_map
  local start
  start=$(now_us)
  # A Tiled of this user already open elsewhere would otherwise take the map and this one
  # would end at once: the figure would time a process that handed its map away.
  tiled --new-instance "$work/small.tmx" >/dev/null 2>&1 &
  program=$!
  window=$(find_window 'small.tmx')
  figures[tiled,window]="$((($(now_us) - start) / 1000)) ms"
  sleep 3
  measure_shown_and_stop tiled
}

measure_bare() {
  echo "measuring bare_window" >&2
  (exec "$build/bench/bare_window" >/dev/null 2>&1) &
  program=$!
  window=$(find_window '^Bare window$')
  sleep 1
  measure_shown_and_stop bare
}

measure_xlib() {
  echo "measuring bare_xlib_window" >&2
  (exec "$build/bench/bare_xlib_window" >/dev/null 2>&1) &
  program=$!
  window=$(find_window '^Bare Xlib window$')
  sleep 1
  measure_shown_and_stop xlib
  (exec "$build/bench/bare_xlib_window" 70 >/dev/null 2>&1) &
  program=$!
  window=$(find_window '^Bare Xlib window$')
  sleep 1
  figures[xlib,prompt]=$(idle_figure)
  stop_program
}

echo "machine: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(nproc) cores," \
  "load $(cut -d' ' -f1-3 /proc/loadavg); Xvfb 1280x1024; samples of $seconds s; $(date -u +%Y-%m-%d)"
labels=(after)
declare -A binaries=([after]="$build/app/zuzareve")
if [ -n "$before_build" ]; then
  labels=(before after)
  binaries[before]="$(cd "$before_build" && pwd)/app/zuzareve"
fi
measure_starts
for label in "${labels[@]}"; do measure_zuzareve "$label" "${binaries[$label]}"; done
measure_tiled
measure_bare
measure_xlib

header="| figure |"
rule="|---|"
for label in "${labels[@]}"; do header+=" $label |"; rule+="---|"; done
echo "$header Tiled, small map | bare SDL2 window | bare Xlib window |"
echo "$rule---|---|---|"
# A row: the figure's title, then its key for zuzareve, Tiled and the bare windows.
row() {
  local line="| $1 |"
  for label in "${labels[@]}"; do line+=" ${figures[$label,$2]:--} |"; done
  echo "$line ${figures[tiled,$3]:--} | ${figures[bare,$4]:--} | ${figures[xlib,$4]:--} |"
}
row "start to the first frame sent (Tiled: to its window seen)" start window start
row "idle on the title screen (marquee)" marquee - -
row "idle on the title menu (blinking eyes)" menu - -
row "idle in the editor (Tiled: a map open; bare: its one frame shown)" editor editor editor
row "idle in the unsaved-changes prompt (border cycling; bare Xlib: 70 pictures a second)" prompt - prompt
row "a click after 30 s of idling to the frame sent" click - -
row "a key after 10 s of idling to the frame sent" key - -
row "resident memory in the editor" memory memory memory
