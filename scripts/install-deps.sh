#!/usr/bin/env bash
# Installs from Debian's packages what the groups named need (all groups when none is named):
#   build   building the viewer, the companion and the samples
#   run     running the viewer on any desktop
#   test    the test suite (Xvfb, the window managers and tools the tests drive)
#   ci      the rest of CI: sanitizers, benchmarks, the Windows check, the packages
# A no-op when all of them are present; uses sudo when not run as root. Where another program
# holds the package manager's lock (a desktop's automatic updates, say), waits for it.
set -euo pipefail

build=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxcb1-dev
  libgif-dev
  # the summary as a workbook
  libxlsxwriter-dev
  # printing: CUPS's client library (Qt's print support is in qt6-base-dev)
  libcups2-dev
)
run=(
  qt6-qpa-plugins qt6-translations-l10n qt6-wayland
  fonts-liberation fonts-dejavu-core
)
test=(
  xvfb xauth
  dbus at-spi2-core python3-pyatspi
  weston xwayland
  openbox metacity xfwm4 icewm fluxbox xdotool x11-utils wmctrl
  # the desktop tests paste the names that hold Cyrillic letters
  xclip
  imagemagick
  poppler-utils
  man-db desktop-file-utils appstream
  # the summary workbook read back by Debian's openpyxl
  python3-openpyxl
  # the print system and a PDF printer for the printing test
  cups cups-client printer-driver-cups-pdf
  # the users' locale, ru_RU.UTF-8, which the suite runs under (generated below where missing)
  locales
)
ci=(
  clang libclang-rt-14-dev
  libbenchmark-dev gifsicle
  g++-mingw-w64-x86-64-posix wine wine64
  # The Windows build and its checks under wine (scripts/windows-build.sh, windows-wine-check.sh).
  gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev nsis
  dpkg-dev fakeroot lintian file rofi
)

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build run test ci)
packages=()
for group in "${groups[@]}"; do
  case $group in
    build) packages+=("${build[@]}") ;;
    run) packages+=("${run[@]}") ;;
    test) packages+=("${test[@]}") ;;
    ci) packages+=("${ci[@]}") ;;
    *) echo "install-deps.sh: no group \"$group\" (build, run, test, ci)" >&2; exit 2 ;;
  esac
done

# The test group's locale, generated from the locales package where the system lacks it.
generate_test_locale() {
  case " ${groups[*]} " in *" test "*) ;; *) return 0 ;; esac
  locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8' && return 0
  echo "Generating the locale ru_RU.UTF-8"
  "${as_root[@]}" localedef -i ru_RU -c -f UTF-8 -A /usr/share/locale/locale.alias ru_RU.UTF-8
}

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  generate_test_locale
  exit 0
fi
# Up to 15 minutes for a lock that another program holds.
wait_for_lock=(-o DPkg::Lock::Timeout=900)

echo "Installing: ${missing[*]}"
echo "(if another program is using the package manager, this waits until it is done, up to 15 minutes)"
"${as_root[@]}" apt-get "${wait_for_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
generate_test_locale
