#!/usr/bin/env bash
# The layer check against the three upward includes a pattern over include lines misses,
# planted in a scratch copy of the source folders: one in angle brackets, one indented,
# and one in a new .hpp header that nothing includes yet. After a scratch build of the
# folders concerned, scripts/check_layers.sh must fail, name each of the three, and
# name nothing else.
#
#   planted_includes.sh SOURCE-FOLDER CXX-COMPILER WORKDIR
set -euo pipefail

source_root=$1
compiler=$2
work=$3
copy=$work/copy
rm -rf "$work"
mkdir -p "$copy"
for part in CMakeLists.txt cmake assets scripts platform data draw editor app tools; do
  cp -r "$source_root/$part" "$copy/"
done

fail() { echo "FAIL: $*" >&2; exit 1; }

printf '#include <editor/dialogs.h>\n' >>"$copy/draw/screen.cpp"
printf '  #  include "draw/screen.h"\n' >>"$copy/data/room_file.cpp"
printf '#pragma once\n#include "editor/editor_loop.h"\n' >"$copy/draw/planted.hpp"

cmake -S "$copy" -B "$work/build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE= \
  -DZUZAREVE_TESTS=OFF -DZUZAREVE_BENCH=OFF -DZUZAREVE_WINDOW=OFF -DZUZAREVE_HEADERS_ALONE=ON >"$work/configure.log" ||
  fail "the scratch copy does not configure: $(cat "$work/configure.log")"
# Each of the plants compiles: only the check can find them.
cmake --build "$work/build" -j3 --target zz_data zz_draw zz_headers_alone_draw >"$work/build.log" 2>&1 ||
  fail "the scratch copy does not build: $(tail -n 20 "$work/build.log")"

status=0
"$copy/scripts/check_layers.sh" "$work/build" >"$work/out.txt" 2>"$work/err.txt" || status=$?
[ "$status" -eq 1 ] || fail "the check ended with status $status: $(cat "$work/out.txt" "$work/err.txt")"
for planted in "draw/screen.cpp reaches editor/dialogs.h" "data/room_file.cpp reaches draw/screen.h" \
  "draw/planted.hpp reaches editor/editor_loop.h"; do
  grep -q "^$planted: " "$work/err.txt" || fail "the check missed '$planted': $(cat "$work/err.txt")"
done
others=$(grep '^[^ ]* reaches ' "$work/err.txt" | grep -v '^\(draw/screen.cpp\|data/room_file.cpp\|draw/planted.hpp\) ' || true)
[ -z "$others" ] || fail "the check named files without a plant: $others"
echo "ok: the three planted upward includes fail the check"
