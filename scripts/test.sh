#!/usr/bin/env bash
# Installs what building and the tests need, builds, and runs every test. Tests that read the real screen need a
# display: without one, the whole run goes under Xvfb. The tests run under the caller's locale, and make their
# files in a folder whose name holds Cyrillic letters and spaces, as the users' folders do.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build run test
scripts/build.sh -DBUILD_TESTING=ON
build_dir=${BUILD_DIR:-build}

# Only the tests' own: xvfb-run does not quote the names of its temporary files.
tests_tmp="$(realpath "$build_dir")/временные файлы тестов"
mkdir -p "$tests_tmp"
run_tests=(env TMPDIR="$tests_tmp" ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@")
scripts/with-display.sh "${run_tests[@]}"
