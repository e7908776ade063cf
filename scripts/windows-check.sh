#!/usr/bin/env bash
# Cross-builds the reading core and resultdump for Windows with mingw-w64, runs that build under
# wine over the samples (one of them with a Cyrillic, spaced name), the read fuzz target's seeds
# and numbers at a double's edges, and fails unless its output equals the Linux build's byte for
# byte. Skips, without failing, only where wine cannot start. BUILD_DIR (default: build) is the
# Linux build, WINDOWS_CORE_BUILD_DIR (default: build-windows-core) the cross build of the core
# (scripts/windows-build.sh makes the whole program in build-windows).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
started=$SECONDS
linux_build=${BUILD_DIR:-build}
windows_build=${WINDOWS_CORE_BUILD_DIR:-build-windows-core}

# Both builds read with one key: the Linux build's. The Linux side builds only what the check
# runs: the dump, the scrambler of the numbers' files and the samples.
BUILD_DIR=$linux_build BUILD_TARGETS="resultdump scramble samples" scripts/build.sh
key=$(sed -n 's/^TALLYSCOPE_SCRAMBLE_KEY:STRING=//p' "$linux_build/CMakeCache.txt")
BUILD_DIR=$windows_build TALLYSCOPE_SCRAMBLE_KEY=$key scripts/build.sh --no-warn-unused-cli \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTALLYSCOPE_CORE_ONLY=ON
linux_dump=$PWD/$linux_build/tools/resultdump
windows_dump=$PWD/$windows_build/tools/resultdump.exe
echo "windows-check: builds done after $((SECONDS - started)) s"

work=$(mktemp -d)
# A prefix of its own, silent, and without the offers to fetch Mono and Gecko that would wait for
# a click. Wine takes the arguments' bytes in the locale's character set: UTF-8, as the names are.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if ! command -v wine >/dev/null || ! wine cmd /c echo started 2>/dev/null | grep -q started; then
  echo "windows-check: skipped: wine cannot start on this machine, so the Windows build was not run"
  exit 0
fi

# The inputs, each read by both programs under the same relative name.
mkdir -p "$work/Data" "$work/seeds"
cp "$linux_build"/Data/*.krp "$work/Data/"
# The seeds as the fuzz build makes them (fuzz/CMakeLists.txt): every sample,
# once with a point and once with a comma. A seed is its separator, a feeding byte, then the file.
c++ -std=c++20 -O1 -o "$work/make_read_seed" fuzz/make_read_seed.cpp
for file in "$work"/Data/*.krp; do
  [ -f "$file" ] || continue
  "$work/make_read_seed" . "$file" "$work/seeds/$(basename "$file")-point"
  "$work/make_read_seed" , "$file" "$work/seeds/$(basename "$file")-comma"
done
# Each seed is read as the fuzz target reads it: its content under its separator.
mkdir -p "$work/seed-point" "$work/seed-comma"
for seed in "$work"/seeds/*; do
  case $(head -c 1 "$seed") in
    .) folder=seed-point ;;
    ,) folder=seed-comma ;;
    *) echo "windows-check: $seed starts with no separator this check reads" >&2; exit 1 ;;
  esac
  tail -c +3 "$seed" >"$work/$folder/$(basename "$seed")"
done
# Numbers where C runtimes part ways: beyond a double's range at either end, at its edges, with
# blanks and signs, each standing as the mean of the typical sample.
means=("1e-400" "-1e-5000" "1e400" "2.2250738585072011e-308" "2.4703282292062327e-324"
       "1.7976931348623158e308" "1.7976931348623159e308" "  +39.75  " "123456789012345678901234567890" "0.1E1")
mkdir -p "$work/numbers"
for i in "${!means[@]}"; do
  awk -v mean="${means[$i]}" 'NR == 9 { $0 = mean } { print }' examples/typical.txt >"$work/mean-$i.txt"
  "$linux_build/tools/scramble" "$work/mean-$i.txt" "$work/numbers/mean-$i.krp"
done

cd "$work"
compared=0
# Runs both programs over FILES with the decimal separator SEPARATOR and compares their output
# and exit status.
compare() {
  local separator=$1
  shift
  local linux_status=0 windows_status=0
  "$linux_dump" --separator="$separator" "$@" >linux.out || linux_status=$?
  wine "$windows_dump" --separator="$separator" "$@" >windows.out || windows_status=$?
  if ! cmp -s linux.out windows.out || [ "$linux_status" != "$windows_status" ]; then
    echo "windows-check: the Windows build differs from the Linux build (exit status $windows_status, Linux $linux_status):"
    local line
    line=$(cmp linux.out windows.out | sed -n 's/.* line \([0-9]*\)$/\1/p' || true)
    [ -n "$line" ] && head -n "$line" linux.out | grep '^file ' | tail -n 1 | sed 's/^file /first difference in the dump of /'
    diff -u --label linux --label windows linux.out windows.out | head -n 60 || true
    exit 1
  fi
  compared=$((compared + $#))
}
compare . Data/*.krp
compare . seed-point/*
compare , seed-comma/*
compare . numbers/*
echo "windows-check: $compared files compared, the Windows build's output equals the Linux build's byte for byte ($((SECONDS - started)) s)"
