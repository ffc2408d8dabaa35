#!/usr/bin/env bash
# The web page's figures of bench/README.md in one run: transfer size, navigation to the
# first frame, CPU while the editor idles, a key to its frame (bench/web/page_figures.mjs).
# Builds the page with scripts/web.sh --build-only first. START_ROUNDS (default 9) page
# loads for the first frame, FIGURE_SECONDS (default 10) of idling.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web.sh --build-only >/dev/null
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-package-lock --no-audit --no-fund --silent)
ZUZAREVE_PAGE=build-web/wasm/page node bench/web/page_figures.mjs
