#!/usr/bin/env bash
# The command-line companion runs where no desktop is installed: it must not link Qt Widgets,
# directly or through a library it links. The linker drops a library nothing calls, so the program
# alone (ldd) would hide a room that pulls the widgets in; the link line shows it.
# Arguments: the build folder and the companion's program file.
set -euo pipefail
build_dir=$1
program=$2
name=$(basename "$program")

if [ -f "$build_dir/build.ninja" ]; then
  link_line=$(awk -v target="build $name:" '
    index($0, target) == 1 { inside = 1; next }
    inside && /^build / { exit }
    inside && /LINK_LIBRARIES/ { print }' "$build_dir/build.ninja")
elif [ -f "$build_dir/src/app/CMakeFiles/$name.dir/link.txt" ]; then
  link_line=$(cat "$build_dir/src/app/CMakeFiles/$name.dir/link.txt")
else
  echo "no link line of $name found in $build_dir" >&2
  exit 77
fi
if [ -z "$link_line" ]; then
  echo "no link line of $name found in $build_dir" >&2
  exit 77
fi
if grep -o '[^ ]*Qt6Widgets[^ ]*' <<<"$link_line"; then
  echo "$name is linked with Qt Widgets" >&2
  exit 1
fi
if command -v ldd >/dev/null && ldd "$program" | grep 'libQt6Widgets'; then
  echo "$name loads Qt Widgets" >&2
  exit 1
fi
echo "$name links and loads no Qt Widgets"
