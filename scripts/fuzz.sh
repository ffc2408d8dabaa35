#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers, and runs each for a
# bounded time (default 60 seconds) from its seed corpus. New inputs go to
# build-fuzz/corpus/, crashing inputs to build-fuzz/artifacts/; the seeds stay as they are.
# Usage: scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
build=build-fuzz

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUZAREVE_FUZZ=ON -DZUZAREVE_SANITIZE=ON -DZUZAREVE_TESTS=OFF -DZUZAREVE_BENCH=OFF \
  -DZUZAREVE_WINDOW=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  echo "== fuzz_$target for ${seconds}s"
  mkdir -p "$build/corpus/$target"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" "fuzz/corpus/$target"
done
