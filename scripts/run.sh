#!/usr/bin/env bash
# Builds zuzareve and starts it in the demo game folder, made once in demo/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZUZAREVE_TESTS=OFF -DZUZAREVE_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target zuzareve zoba
# The folder is made once; later runs keep the user's rooms.
[ -e demo/ZOBA.ROO ] || build-release/tools/zoba/zoba demo demo
# Named, so that a start without a terminal works there too, not in the folder used last.
exec build-release/app/zuzareve demo
