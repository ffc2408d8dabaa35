#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers, and runs each for a
# bounded time (default 60 seconds) from its seed corpus; skips with a message when
# clang's libFuzzer runtime is missing. New inputs go to
# build-fuzz/corpus/, crashing inputs to build-fuzz/artifacts/; the seeds stay as they are.
# Usage: scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
build=build-fuzz

# The targets need clang with its libFuzzer runtime; without them there is nothing to run.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "Skipping the fuzz targets: clang++ or its libFuzzer runtime is missing (scripts/setup.sh installs clang and libclang-rt-dev)."
  exit 0
fi

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUZAREVE_FUZZ=ON -DZUZAREVE_SANITIZE=ON -DZUZAREVE_TESTS=OFF -DZUZAREVE_BENCH=OFF \
  -DZUZAREVE_WINDOW=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts" "$build/logs"
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  log="$build/logs/$target.log"
  # An input that runs for more than 30 seconds counts as a hang and fails the run. The
  # fuzzer's own chatter goes to its log; a failure shows the end of it.
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$target failed; its input is in $build/artifacts/"
    exit 1
  fi
  echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n 1), no crash"
done
