#!/usr/bin/env bash
# Builds the web page into build-web/page/, one static folder that any static web server
# can serve, and serves it on 127.0.0.1, printing the address (PORT, default 8020).
#   --build-only   build, and do not serve
# The build-time tools (the console font's table, the demo folder) come from a native
# build of this tree: ZUZAREVE_NATIVE_BUILD names one, else build-web/native is made.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
jobs=${JOBS:-6}
native=${ZUZAREVE_NATIVE_BUILD:-$PWD/build-web/native}
if [ -z "${ZUZAREVE_NATIVE_BUILD:-}" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DZUZAREVE_TESTS=OFF -DZUZAREVE_BENCH=OFF \
    -DZUZAREVE_WINDOW=OFF >/dev/null
fi
cmake --build "$native" -j"$jobs" --target make_console_font zoba >/dev/null

# Debian's emscripten finds its node modules only here.
export NODE_PATH=/usr/share/nodejs
# ZUZAREVE_HEADERS_ALONE=ON also compiles every header alone, for the layer check.
cmake -S . -B build-web/wasm -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_BUILD_TYPE=Release -DZUZAREVE_NATIVE_BUILD="$native" \
  -DZUZAREVE_HEADERS_ALONE="${ZUZAREVE_HEADERS_ALONE:-OFF}" >/dev/null
cmake --build build-web/wasm -j"$jobs" >/dev/null
page=$PWD/build-web/wasm/page
echo "web page: $page"
[ "${1:-}" = "--build-only" ] && exit 0

port=${PORT:-8020}
echo "serving on http://127.0.0.1:$port/ (Ctrl+C ends)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$page" "$port"
