#!/usr/bin/env bash
# Builds the viewer and the companion for 64-bit Windows from Debian's archive alone: the source
# packages of Qt, giflib and libxlsxwriter, cross-built with mingw-w64 (zlib is Debian's
# libz-mingw-w64-dev), Debian's own Qt as the host Qt for moc,
# rcc and uic. The minimal static Qt is built once into QT_WINDOWS_PREFIX (default:
# ${XDG_CACHE_HOME:-~/.cache}/tallyscope/qt-6.4.2-mingw) and reused while it is there.
# WINDOWS_BUILD_DIR (default: build-windows) is the cross build, BUILD_DIR (default: build) the
# native build whose samples, icons and manual pages the packages take.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh
started=$SECONDS
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tallyscope
qt_prefix=${QT_WINDOWS_PREFIX:-$cache/qt-6.4.2-mingw}
sources=$root/${WINDOWS_SOURCE_DIR:-build-windows-src}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)

# Prints the folder of PACKAGE's unpacked source, fetched once from the deb-src line beside the
# deb one (added where apt has none).
unpacked_source() {
  local package=$1
  mkdir -p "$sources"
  if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "windows-build: adding Debian's source packages to apt's sources" >&2
    "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null <<'SOURCES'
# Debian's source packages, beside the binary ones; scripts/windows-build.sh builds from them.
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq >&2
  fi
  if ! compgen -G "$sources/$package-[0-9]*/" >/dev/null; then
    (cd "$sources" && apt-get source -qq "$package") >&2
  fi
  compgen -G "$sources/$package-[0-9]*/" | head -n 1 | sed 's|/$||'
}

build_qt() {
  [ -f "$qt_prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] && return
  local source build
  source=$(unpacked_source qt6-base)
  build=$sources/qt-build
  local qt_started=$SECONDS
  if ! grep -q 'thread_local pcre2_jit_stack_16 \*jitStacks' "$source/src/corelib/text/qregularexpression.cpp"; then
    patch -d "$source" -p1 <packaging/windows/qt-thread-local.patch
  fi
  rm -rf "$build" && mkdir -p "$build"
  # Core, Gui, Widgets and PrintSupport with the windows and offscreen platform plugins, nothing
  # that reaches the network or a database. Debian's tarball has no src/3rdparty/wintab, hence no
  # tablet events. Direct2D stays: the windows plugin's DirectWrite font database needs it.
  (cd "$build" && "$source/configure" -prefix "$qt_prefix" -release -static -static-runtime \
     -platform linux-g++ -xplatform win32-g++ -qt-host-path /usr \
     -nomake examples -nomake tests -no-opengl -no-icu -no-dbus -no-zstd -no-glib \
     -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
     -no-feature-sql -no-feature-network -no-feature-tabletevent -no-feature-testlib \
     -no-feature-concurrent -no-feature-xml -no-feature-vulkan \
     -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_FIND_ROOT_PATH="$qt_prefix") >"$build/configure.log" 2>&1 \
    || { tail -n 40 "$build/configure.log"; exit 1; }
  echo "windows-build: Qt configured after $((SECONDS - qt_started)) s"
  cmake --build "$build" --parallel "$jobs" >"$build/build.log" 2>&1 || { tail -n 60 "$build/build.log"; exit 1; }
  cmake --install "$build" >/dev/null
  echo "windows-build: Qt built and installed into $qt_prefix after $((SECONDS - qt_started)) s"
  rm -rf "$build"
}

# giflib's library alone, as its Makefile builds it, into a prefix of its own beside Qt's.
build_giflib() {
  [ -f "$gif_prefix/lib/libgif.a" ] && return
  local source
  source=$(unpacked_source giflib)
  local build=$sources/giflib-build
  rm -rf "$build" && mkdir -p "$build" "$gif_prefix/lib" "$gif_prefix/include"
  local file
  for file in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
    x86_64-w64-mingw32-gcc-posix -O2 -Wall -c "$source/$file.c" -o "$build/$file.o"
  done
  x86_64-w64-mingw32-ar rcs "$gif_prefix/lib/libgif.a" "$build"/*.o
  cp "$source/gif_lib.h" "$gif_prefix/include/"
  rm -rf "$build"
}

# libxlsxwriter's static library with its own minizip, over Debian's zlib for mingw-w64.
build_libxlsxwriter() {
  [ -f "$xlsx_prefix/lib/libxlsxwriter.a" ] && return
  local source
  source=$(unpacked_source libxlsxwriter)
  local build=$sources/libxlsxwriter-build
  rm -rf "$build"
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$xlsx_prefix" -DCMAKE_INSTALL_LIBDIR=lib >/dev/null
  cmake --build "$build" --parallel "$jobs" >/dev/null
  cmake --install "$build" >/dev/null
  rm -rf "$build"
}

gif_prefix=${GIFLIB_WINDOWS_PREFIX:-$cache/giflib-5.2.1-mingw}
xlsx_prefix=${LIBXLSXWRITER_WINDOWS_PREFIX:-$cache/libxlsxwriter-1.1.4-mingw}
build_qt
[ "${WINDOWS_BUILD_QT_ONLY:-}" = 1 ] && exit 0
build_giflib
build_libxlsxwriter
echo "windows-build: Qt, giflib and libxlsxwriter ready after $((SECONDS - started)) s"

# The native build: the samples, the icons, and the programs the checks compare with. Both
# builds read with its key.
linux_build=${BUILD_DIR:-build}
BUILD_DIR=$linux_build BUILD_TARGETS="samples icons tallyscope tallyscope-export resultdump scramble" scripts/build.sh
key=$(sed -n 's/^TALLYSCOPE_SCRAMBLE_KEY:STRING=//p' "$linux_build/CMakeCache.txt")

windows_build=${WINDOWS_BUILD_DIR:-build-windows}
# pkg-config answers for the Windows libraries alone.
PKG_CONFIG_LIBDIR=$xlsx_prefix/lib/pkgconfig PKG_CONFIG_SYSROOT_DIR=/ \
BUILD_DIR=$windows_build TALLYSCOPE_SCRAMBLE_KEY=$key scripts/build.sh --no-warn-unused-cli \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_FIND_ROOT_PATH="$qt_prefix;$gif_prefix;$xlsx_prefix" -DCMAKE_PREFIX_PATH="$qt_prefix;$gif_prefix;$xlsx_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DTALLYSCOPE_NATIVE_BUILD="$root/$linux_build"
echo "windows-build: both programs built after $((SECONDS - started)) s"

(cd "$windows_build" && cpack -G ZIP >/dev/null && cpack -G NSIS >/dev/null)
rm -rf "$windows_build/_CPack_Packages"
echo "windows-build: $(cd "$windows_build" && ls tallyscope-*-windows*.{zip,exe}) made after $((SECONDS - started)) s"
