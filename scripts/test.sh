#!/usr/bin/env bash
# Checks the format, builds everything with the sanitizers, checks the folder layers on
# that build, gives each fuzz target a bounded run of FUZZ_SECONDS (default 20), then runs
# every test; then the same for the Windows build under wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# One format, the pinned formatter's.
scripts/check_format.sh
# Unoptimised with line tables: the sanitizers' reports name the lines, and the build
# takes a third of the time an optimised one does, which matters on a small machine.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE= "-DCMAKE_CXX_FLAGS=-O0 -g1" -DZUZAREVE_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
# No file reaches a folder above its own in the stack the README's layout shows, as the
# compiler's dependency output of that build tells.
scripts/check_layers.sh build-test
# The web page, built to WebAssembly with the tools of that build, and puppeteer-core for
# its tests in the system's chromium (tests/web/package.json; no browser is downloaded).
ZUZAREVE_NATIVE_BUILD="$PWD/build-test" ZUZAREVE_HEADERS_ALONE=ON scripts/web.sh --build-only
# The same check on the page's build, where the host's sources that speak to the browser
# are compiled.
scripts/check_layers.sh build-web/wasm
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-package-lock --no-audit --no-fund --silent)
# A short bounded run of every fuzz target from its seeds in fuzz/corpus/.
scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
# The tests keep their journals and demos in folders of their own; this is the net under anything
# that would reach for the real home's state or data folder.
XDG_STATE_HOME="$PWD/build-test/test-state" XDG_DATA_HOME="$PWD/build-test/test-data" ctest --test-dir build-test --output-on-failure -j"$(nproc)"
# zuzareve.exe cross-built for Windows with its zip; the same libraries' tests there,
# under wine, and the window under wine beside zoba play.
ZUZAREVE_NATIVE_BUILD="$PWD/build-test" scripts/windows.sh test
