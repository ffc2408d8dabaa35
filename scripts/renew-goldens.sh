#!/usr/bin/env bash
# Renews the golden screens on purpose: builds the suites that hold them and runs them
# with ZUZAREVE_RENEW_GOLDEN set, so that each writes what the program draws now as its
# golden. Look at the change (git diff tests/*/golden) before committing it.
# Usage: scripts/renew-goldens.sh [build folder, default build-test]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-test}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target draw_tests editor_tests
# The tile chart first: the editor's tests take the tiles' images from it.
ZUZAREVE_RENEW_GOLDEN=1 "$build/tests/draw/draw_tests" --gtest_filter='*TileSetInMode.EveryCode*'
ZUZAREVE_RENEW_GOLDEN=1 "$build/tests/editor/editor_tests" --gtest_filter='*EditorScreen.TheSidebar*:*Dialogs.*'
git status --short -- tests/draw/golden tests/editor/golden
