#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Tests that read the real screen need a
# display: without one, the whole run goes under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh
build_dir=${BUILD_DIR:-build}

run_tests=(ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run_tests[@]}"
else
  "${run_tests[@]}"
fi
