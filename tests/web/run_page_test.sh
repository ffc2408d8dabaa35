#!/usr/bin/env bash
# Runs one of the page's browser tests (node's test runner, puppeteer-core, the system's
# chromium) on the page of scripts/web.sh --build-only; skipped, with a line saying what
# is missing, when the page or puppeteer-core is not there.
#   run_page_test.sh TEST.mjs PAGE-FOLDER ZOBA
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -e "$2/zuzareve.wasm" ]; then
  echo "no web page in $2: build it with scripts/web.sh --build-only"
  exit 77
fi
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
  echo "no puppeteer-core: PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-package-lock in tests/web"
  exit 77
fi
ZUZAREVE_PAGE=$2 ZUZAREVE_ZOBA=$3 exec node --test "$here/$1"
