#!/usr/bin/env bash
# Builds the two packages into BUILD_DIR (default: build-package): the Debian package
# tallyscope_<version>_<arch>.deb (installed layout under /usr) and the portable folder's archive
# tallyscope-<version>.tar.gz. The programs are built optimised with Debian's hardening flags,
# and lintian must find no error and no warning in the package. Further arguments go to CMake's
# configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build_dir=${BUILD_DIR:-build-package}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" >/dev/null
cmake --build "$build_dir" --parallel "${JOBS:-$(nproc)}"
rm -f "$build_dir"/tallyscope_*.deb "$build_dir"/tallyscope-*.tar.gz
(cd "$build_dir" && cpack >/dev/null)

deb=$(ls "$build_dir"/tallyscope_*.deb)
# Infos (such as the .comment section that CPack's strip leaves) are no fault.
lintian --fail-on error,warning "$deb"
echo "$deb"
ls "$build_dir"/tallyscope-*.tar.gz
