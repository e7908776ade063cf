#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and UndefinedBehaviorSanitizer, runs the
# whole test suite there with leak checking on, then runs each fuzz target for FUZZ_SECONDS
# (default 30) from its seeds. Any sanitizer report, leak or fuzzer finding fails the run.
# BUILD_DIR (default: build-sanitize) is the build folder; further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh
build_dir=${BUILD_DIR:-build-sanitize}
fuzz_seconds=${FUZZ_SECONDS:-30}
started=$SECONDS

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DTALLYSCOPE_FUZZ=ON -DTALLYSCOPE_WERROR="${TALLYSCOPE_WERROR:-OFF}" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
echo "sanitize: build done after $((SECONDS - started)) s"

# Leaks inside the platform's own libraries are theirs and suppressed there (scripts/lsan.supp);
# every leak of ours still fails.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_tests=(ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@")
scripts/with-display.sh "${run_tests[@]}"
echo "sanitize: tests done after $((SECONDS - started)) s"

# Each target starts from its seeds and keeps what it finds in its own corpus folder; a crash,
# leak or broken promise leaves its input under artifacts/ and fails the run.
for fuzzer in "$build_dir"/fuzz/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  seeds=$build_dir/fuzz/seeds/$name
  corpus=$build_dir/fuzz/corpus/$name
  artifacts=$build_dir/fuzz/artifacts
  log=$build_dir/fuzz/$name.log
  mkdir -p "$seeds" "$corpus" "$artifacts"
  echo "sanitize: $name for $fuzz_seconds s"
  if ! "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
      "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "sanitize: $name found a fault; its input is in $artifacts"
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$log"
done
echo "sanitize: all done after $((SECONDS - started)) s"
