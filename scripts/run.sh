#!/usr/bin/env bash
# Installs what is missing, builds the viewer and its sample results (not the tests), and starts
# it with the samples in its Data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
BUILD_TARGETS="tallyscope samples" scripts/build.sh
build_dir=${BUILD_DIR:-build}
exec "$build_dir/tallyscope"
