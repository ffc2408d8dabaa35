#!/bin/sh
# The Debian package made by CPack from a build, accepted by lintian without errors.
#
#   package_test.sh BUILD_DIR WORKDIR
set -eu

build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
# lintian keeps nothing in the real home folder.
HOME=$work
export HOME
for tool in cpack lintian dpkg-shlibdeps; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log"
lintian --fail-on error "$work"/zuzareve_*.deb
dpkg-deb -f "$work"/zuzareve_*.deb Depends | grep -q libsdl2 || { echo "FAIL: the package does not depend on SDL2"; exit 1; }
echo "ok"
