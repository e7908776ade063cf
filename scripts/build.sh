#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). TALLYSCOPE_SCRAMBLE_KEY, when set,
# chooses the scramble key; further arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
configure=(-S . -B "$build_dir" -G Ninja)
[ -n "${TALLYSCOPE_SCRAMBLE_KEY:-}" ] && configure+=("-DTALLYSCOPE_SCRAMBLE_KEY=$TALLYSCOPE_SCRAMBLE_KEY")

cmake "${configure[@]}" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
