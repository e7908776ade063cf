#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer with the sample results in its Data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh
build_dir=${BUILD_DIR:-build}
# The viewer creates no folders: it expects Data (filled by the build) and Results beside it.
mkdir -p "$build_dir/Data" "$build_dir/Results"
exec "$build_dir/tallyscope"
