#!/usr/bin/env bash
# Builds the Debian package of zuzareve and zoba (CPack) in build-package/ and checks it
# with lintian. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# Debian's hardening: the stack protector, fortified string and memory calls, and every
# library symbol bound at the start (BIND_NOW), as a Debian build of it would have.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)" \
  -DZUZAREVE_TESTS=OFF -DZUZAREVE_BENCH=OFF >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
package=$(ls build-package/zuzareve_*.deb)
# Errors fail the script; warnings and notes are shown.
lintian --fail-on error "$package"
echo "$package"
