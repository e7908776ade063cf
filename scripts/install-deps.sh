#!/usr/bin/env bash
# Installs every build and test dependency from Debian's packages.
# A no-op when all of them are present; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev libxcb1-dev
  libgif-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth
  dbus at-spi2-core python3-pyatspi
  weston xwayland
  openbox xdotool x11-utils
  clang libclang-rt-14-dev
  libbenchmark-dev
  imagemagick gifsicle
  g++-mingw-w64-x86-64-posix wine wine64
  # The Windows build and its checks under wine (scripts/windows-build.sh, windows-wine-check.sh).
  gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev nsis xclip
  qt6-svg-dev qt6-wayland man-db desktop-file-utils appstream
  dpkg-dev fakeroot lintian file rofi
  poppler-utils
  # the summary as a workbook (libxlsxwriter), read back in its tests by Debian's openpyxl
  libxlsxwriter-dev python3-openpyxl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
