#!/usr/bin/env bash
# check-install.sh BUILD_DIR SOURCE_DIR APP_ID VERSION
# Installs the build's installed layout under a DESTDIR with the prefix /usr and its portable
# layout into a folder of its own, and checks each file list; validates the desktop entry and
# the AppStream metadata (no error, no warning) and checks each manual page (check-man-pages.sh);
# the manual page of tallyscope-export must name every option its --help names.
set -euo pipefail
build=$1 source=$2 id=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

programs=(tallyscope tallyscope-export)

# Every path below ROOT, folders too, one a line and sorted.
listing() { (cd "$1" && find . -mindepth 1 | sort); }
compare_listing() {   # NAME ROOT EXPECTED...
  local name=$1 root=$2
  shift 2
  if ! diff -u <(printf '%s\n' "$@" | sort) <(listing "$root") >"$work/diff"; then
    fail "$name layout differs from the expected files (- expected, + installed):"
    cat "$work/diff"
  fi
}

# The installed layout.
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log"
expected=(./usr ./usr/bin ./usr/share ./usr/share/applications "./usr/share/applications/$id.desktop"
          ./usr/share/doc ./usr/share/doc/tallyscope ./usr/share/doc/tallyscope/changelog.gz
          ./usr/share/doc/tallyscope/copyright ./usr/share/icons ./usr/share/icons/hicolor
          ./usr/share/icons/hicolor/scalable ./usr/share/icons/hicolor/scalable/apps
          "./usr/share/icons/hicolor/scalable/apps/$id.svg" ./usr/share/man ./usr/share/man/man1
          ./usr/share/metainfo "./usr/share/metainfo/$id.metainfo.xml")
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}" "./usr/share/icons/hicolor/${size}x${size}/apps"
             "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for program in "${programs[@]}"; do
  expected+=("./usr/bin/$program" "./usr/share/man/man1/$program.1.gz")
done
compare_listing installed "$root" "${expected[@]}"
for program in "${programs[@]}"; do
  [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
done

# desktop-file-validate prints nothing for a valid entry that needs no hint either.
desktop=$root/usr/share/applications/$id.desktop
if ! desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || [ -s "$work/desktop.log" ]; then
  fail "desktop-file-validate:"
  cat "$work/desktop.log"
fi
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"

# appstreamcli reports errors as E:, warnings as W: (infos and pedantic notes are let through);
# the tree check also ties the metadata to the desktop entry and its icons.
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
for check in validate validate-tree; do
  checked=$metainfo
  [ "$check" = validate-tree ] && checked=$root/usr
  if ! appstreamcli "$check" --no-net "$checked" >"$work/appstream.log" 2>&1 || grep -E '^ *[EW]: ' "$work/appstream.log"; then
    fail "appstreamcli $check --no-net $checked:"
    cat "$work/appstream.log"
  fi
done

# Each manual page reads in Russian: UTF-8, no "?" run or mangled character, rendered by man -l in
# a UTF-8 locale without a warning (check-man-pages.sh); and it names its program.
pages=()
for program in "${programs[@]}"; do
  pages+=("$root/usr/share/man/man1/$program.1.gz")
done
bash "$source/tests/install/check-man-pages.sh" "${pages[@]}" || fail "the manual pages, as above"
for program in "${programs[@]}"; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$root/usr/share/man/man1/$program.1.gz" >"$work/$program.man" 2>/dev/null
  grep -q "$program" "$work/$program.man" || fail "the manual page of $program does not name it"
done
QT_QPA_PLATFORM=offscreen "$build/tallyscope-export" --help >"$work/help.txt"
for option in $(grep -oE -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u); do
  grep -qF -- "$option" "$work/tallyscope-export.man" || fail "the manual page lacks $option from --help"
done

# The portable layout: the programs, Data with every sample, an empty Results and the README.
portable=$work/tallyscope-$version
cmake --install "$build" --component Portable --prefix "$portable" >"$work/install-portable.log"
expected=(./Data ./Results ./README.txt)
for program in "${programs[@]}"; do
  expected+=("./$program")
done
# The samples of subfolders (a subject's later tests) in their own subfolders of Data.
declare -A sample_folders=()
while IFS= read -r -d '' sample; do
  relative=${sample#"$source"/examples/}
  [ "$(basename "$relative")" = CMakeLists.txt ] && continue
  folder=$(dirname "$relative")
  if [ "$folder" = . ]; then
    expected+=("./Data/$(basename "$relative" .txt).krp")
  else
    [ -n "${sample_folders[$folder]:-}" ] || expected+=("./Data/$folder")
    sample_folders[$folder]=1
    expected+=("./Data/$folder/$(basename "$relative" .txt).krp")
  fi
done < <(find "$source/examples" -name '*.txt' -print0)
compare_listing portable "$portable" "${expected[@]}"
cmp -s "$portable/Data/typical.krp" "$build/Data/typical.krp" || fail "Data/typical.krp is not the built sample"
for package in libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
  grep -q "$package" "$portable/README.txt" || fail "the portable README does not list $package"
done

exit "$failed"
