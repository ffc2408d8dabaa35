#!/usr/bin/env bash
# Checks that every C++ source of the tree is as the pinned clang-format writes it, so
# that no change carries a reformatting of lines it did not touch.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
mapfile -t files < <(git ls-files '*.h' '*.hpp' '*.cpp')
if ! "$formatter" --dry-run --Werror "${files[@]}"; then
  echo "format: run $formatter -i on the files above" >&2
  exit 1
fi
echo "format: ${#files[@]} files as $formatter writes them"
