#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need, when missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libx11-dev libxext-dev libxrender-dev libcli11-dev libpng-dev
  libpugixml-dev nlohmann-json3-dev zlib1g-dev libb64-dev tiled
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format-14
  xvfb xdotool x11-apps x11-utils imagemagick openbox wmctrl weston libdecor-0-plugin-1-cairo
  help2man man-db desktop-file-utils appstream shared-mime-info lintian dpkg-dev
  emscripten binaryen chromium nodejs python3
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 zip
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_if_needed=()
  [ "$(id -u)" -eq 0 ] || sudo_if_needed=(sudo)
  "${sudo_if_needed[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_if_needed[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
