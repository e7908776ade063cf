#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). TALLYSCOPE_SCRAMBLE_KEY, when set,
# chooses the scramble key; TALLYSCOPE_WERROR=ON makes every warning an error (as CI builds); BUILD_TARGETS, when set, names the only targets built (default: all);
# further arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
configure=(-S . -B "$build_dir" -G Ninja)
[ -n "${TALLYSCOPE_SCRAMBLE_KEY:-}" ] && configure+=("-DTALLYSCOPE_SCRAMBLE_KEY=$TALLYSCOPE_SCRAMBLE_KEY")
[ -n "${TALLYSCOPE_WERROR:-}" ] && configure+=("-DTALLYSCOPE_WERROR=$TALLYSCOPE_WERROR")
targets=()
for target in ${BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done

cmake "${configure[@]}" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
