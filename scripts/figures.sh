#!/usr/bin/env bash
# Every performance figure of bench/README.md in one run on this machine: the drawing and
# editor benchmarks, each beside its share of the 14,286 µs of one refresh (1/70 s), the
# CPU a program pays here only for waking at every refresh, then the figures of the real
# window under a virtual display (scripts/window-figures.sh).
#
#   scripts/figures.sh [BUILD_DIR]
#
# BUILD_DIR (default build-figures) is a Release build. BENCH_REPETITIONS (default 5) is
# how often each benchmark runs, of which the median is shown; FIGURE_SECONDS (default
# 20) how long each idle figure of the window is measured.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-figures}
repetitions=${BENCH_REPETITIONS:-5}
refresh_us=14286

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUZAREVE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target draw_bench editor_bench idle_floor >/dev/null

echo "machine: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(nproc) cores," \
  "load $(cut -d' ' -f1-3 /proc/loadavg); $(date -u +%Y-%m-%d)"

# The median of each benchmark of a program (its one run, with one repetition), in µs
# and as a share of a refresh.
bench() {
  "$build/bench/$1" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, -v refresh="$refresh_us" -v repetitions="$repetitions" '
      $1 ~ /^"/ {
        name = $1; gsub(/"/, "", name)
        if (repetitions > 1 && !sub(/_median$/, "", name)) next
        scale = $5 == "ns" ? 1e-3 : $5 == "ms" ? 1e3 : $5 == "s" ? 1e6 : 1
        us = $3 * scale
        printf "%-40s %10.2f µs %8.3f%% of a refresh\n", name, us, 100 * us / refresh }'
}

echo "== draw_bench (median of $repetitions)"
bench draw_bench
echo "== editor_bench (median of $repetitions)"
bench editor_bench
echo "== waking at every refresh with nothing else to do, the least any idle figure can be"
echo "idle floor: $("$build/bench/idle_floor" "${FIGURE_SECONDS:-20}")"
echo "== the window (scripts/window-figures.sh)"
scripts/window-figures.sh "$build"
