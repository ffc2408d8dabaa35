#!/usr/bin/env bash
# Idle figures of zuzareve.exe under wine beside the SDL window of zuzareve, on one
# virtual display: the share of a core and the wake-ups a second while each idles in the
# editor and in the unsaved-changes prompt (its border cycling, 70 pictures a second).
# For wine, the program's own process, and with it wine's server and the desktop
# process that it keeps busy. Each figure is the median of three samples of
# FIGURE_SECONDS (default 10).
#
#   scripts/wine-window-figures.sh [NATIVE_BUILD [WINDOWS_BUILD]]
#
# NATIVE_BUILD (default build-release) holds zuzareve and zoba, WINDOWS_BUILD (default
# build-windows, made by scripts/windows.sh) zuzareve.exe and the wine prefix.
set -euo pipefail
cd "$(dirname "$0")/.."

native=$(cd "${1:-build-release}" && pwd)
windows=$(cd "${2:-build-windows}" && pwd)
seconds=${FIGURE_SECONDS:-10}
export WINEPREFIX=$windows/wine-prefix WINEDEBUG=-all
work=$(mktemp -d)
program=
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The processes measured: their scheduler run time and context switches, summed.
cpu_ns() { cat $(for p in $pids; do echo /proc/$p/task/*/schedstat; done) 2>/dev/null | awk '{ n += $1 } END { printf "%d", n }'; }
switches() {
  cat $(for p in $pids; do echo /proc/$p/task/*/status; done) 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { printf "%d", n }'
}
now_us() { date +%s%6N; }
sample() {
  local ns0 sw0 t0
  ns0=$(cpu_ns) sw0=$(switches) t0=$(now_us)
  sleep "$seconds"
  awk -v ns=$(($(cpu_ns) - ns0)) -v sw=$(($(switches) - sw0)) -v us=$(($(now_us) - t0)) \
    'BEGIN { printf "%.3f %.1f\n", 100 * ns / 1e3 / us, sw * 1e6 / us }'
}
figure() {
  local samples
  samples=$(for _ in 1 2 3; do sample; done)
  printf '%s %% of a core, %s wake-ups/s' "$(cut -d' ' -f1 <<<"$samples" | median)" \
    "$(cut -d' ' -f2 <<<"$samples" | median)"
}

# wine's own processes of this prefix: its server and the desktop process.
wine_pids() {
  for p in $(pgrep -f 'wineserver|explorer.exe'); do
    grep -qz "WINEPREFIX=$WINEPREFIX" /proc/$p/environ 2>/dev/null && echo "$p"
  done
}

key() { xdotool key --window "$window" "$1"; sleep 0.5; }
# Into the editor, a cell painted, then the idle samples there and in the prompt.
measure() {
  local label=$1 find=$2
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Zuzareve$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  own=$($find)
  sleep 1
  key space
  key 1
  xdotool mousemove --window "$window" 200 200 click 1
  sleep 0.5
  xdotool mousemove 0 0
  sleep 2
  pids=$own
  echo "| $label, editor | $(figure) |"
  if [ "$label" = "zuzareve.exe under wine" ]; then
    pids="$own $(wine_pids)"
    echo "| $label with wine's server and desktop, editor | $(figure) |"
  fi
  key Right
  pids=$own
  echo "| $label, prompt | $(figure) |"
  if [ "$label" = "zuzareve.exe under wine" ]; then
    pids="$own $(wine_pids)"
    echo "| $label with wine's server and desktop, prompt | $(figure) |"
  fi
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  program=
}

"$native/tools/zoba/zoba" demo "$work/game" >/dev/null
echo "| program | idle |"
echo "|---|---|"
(cd "$work/game" && exec "$native/app/zuzareve" >/dev/null 2>&1) &
program=$!
sdl_pid() { echo "$program"; }
measure "zuzareve (SDL window)" sdl_pid
rm -f "$work/game/ZOBAROO.BAK"
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
(cd "$work/game" && exec wine "$windows/app/zuzareve.exe" >/dev/null 2>&1) &
program=$!
exe_pid() { pgrep -n -f 'zuzareve.exe'; }
measure "zuzareve.exe under wine" exe_pid
