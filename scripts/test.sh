#!/usr/bin/env bash
# Builds everything with the sanitizers, runs every test, then each fuzz target for
# FUZZ_SECONDS (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUZAREVE_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
# A short bounded run of every fuzz target from its seeds in fuzz/corpus/.
scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
