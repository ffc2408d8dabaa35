#!/usr/bin/env bash
# Cross-builds zuzareve.exe, zoba.exe and the libraries' tests for Windows in
# build-windows/ with mingw-w64 (static: no DLL beside the programs), and makes the zip a
# Windows user unpacks: build-windows/zuzareve-VERSION-windows-x64.zip with the programs,
# a demo game folder of our own, the licence and how to start. Prints the zip's path last.
#
#   scripts/windows.sh [test]
#
# With test, it then runs the Windows tests under wine: the libraries' suites through
# CTest's emulator, zoba.exe beside the build system's zoba, and the window on a virtual
# display. The wine prefix lives in build-windows/wine-prefix, booted once. The build
# system's own zoba draws the window icon and writes the demo folder: from the native
# build of this tree that ZUZAREVE_NATIVE_BUILD names, else one made in
# build-windows-native/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build=build-windows
jobs=${JOBS:-6}
native=${ZUZAREVE_NATIVE_BUILD:-$PWD/build-windows-native}
if [ -z "${ZUZAREVE_NATIVE_BUILD:-}" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DZUZAREVE_TESTS=OFF -DZUZAREVE_BENCH=OFF \
    -DZUZAREVE_WINDOW=OFF >/dev/null
fi
cmake --build "$native" -j"$jobs" --target zoba >/dev/null
zoba=$native/tools/zoba/zoba

# The build runs a generator of its own under wine: the prefix is made first, once.
export WINEPREFIX=$PWD/$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One wine server for every program of the build and the tests, ended when this ends;
# the server works in the prefix, which a fresh tree does not have yet.
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
# Wine's own services start with the first program and stay: started here, they hold no
# pipe of a test's output open, which CTest would wait on.
wine cmd /c exit </dev/null >/dev/null 2>&1

# The tests find their cases when they run, under wine, not while the build links them.
cmake -S . -B $build -DCMAKE_TOOLCHAIN_FILE=cmake/windows-x64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST -DZUZAREVE_NATIVE_BUILD="$native" >/dev/null
cmake --build $build -j"$jobs" >/dev/null

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $build/CMakeCache.txt)
name=zuzareve-$version-windows-x64
stage=$build/zip/$name
rm -rf $build/zip "$build/$name.zip"
mkdir -p "$stage"
cp $build/app/zuzareve.exe $build/tools/zoba/zoba.exe "$stage/"
"$zoba" demo "$stage/Demo" >/dev/null
# Windows' own editors want a carriage return before each line's end.
sed 's/$/\r/' packaging/windows-readme.txt >"$stage/README.txt"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
(cd $build/zip && zip -qr -X "../$name.zip" "$name")

if [ "${1:-}" = test ]; then
  # No file of the Windows build reaches a folder above its own either.
  scripts/check_layers.sh $build
  # Wine now and then fails to start a program while many start at once (it ends in
  # 0.01 s without a word, before any of our code runs): such a test gets one more try.
  ctest --test-dir $build --output-on-failure -j"$jobs" --repeat until-pass:2
fi
echo "$build/$name.zip"
