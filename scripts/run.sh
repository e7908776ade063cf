#!/usr/bin/env bash
# Installs what building and running the viewer needs, builds the viewer, its command-line
# companion tallyscope-export, the tools resultdump and scramble and the sample results (not the
# tests, which need more), and starts the viewer with the samples in its Data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build run
BUILD_TARGETS="tallyscope tallyscope-export resultdump scramble samples" scripts/build.sh -DBUILD_TESTING=OFF
build_dir=${BUILD_DIR:-build}
exec "$build_dir/tallyscope"
