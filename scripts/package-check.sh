#!/usr/bin/env bash
# Builds both packages (scripts/package.sh) and tries each as a user gets it, driving the real
# programs by key presses on a private Xvfb screen:
# - the Debian package: installed with dpkg -i, /usr/bin/tallyscope started with a sample result
#   in Tallyscope/Data of a fresh user's documents folder, the sample opened and both exports
#   saved, "Results" created on the viewer's question; /usr/bin/tallyscope-export run on the same
#   file where the package has it, its outputs compared with the viewer's, and its summary as a
#   workbook; its manual pages checked as installed (tests/install/check-man-pages.sh); then the
#   package is removed again;
# - the portable folder: unpacked into a temporary folder, its viewer opens a sample from its own
#   Data and saves the analysis into its own Results.
# TALLYSCOPE_LAUNCHER_SHOT=FILE also takes a picture of the program's entry in a launcher (rofi's
# application list) while the package is installed, as docs/launcher.png is.
# It changes the machine (it installs and removes the package tallyscope), so it runs as root
# and apart from the test suite; it refuses to run where tallyscope is installed already, and
# removes what it installed and ends what it started even when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build_dir=${BUILD_DIR:-build-package}
BUILD_DIR=$build_dir scripts/package.sh >/dev/null
deb=$(ls "$root/$build_dir"/tallyscope_*.deb)
archive=$(ls "$root/$build_dir"/tallyscope-*.tar.gz)
version=$(dpkg-deb -f "$deb" Version)

if dpkg-query -W -f='${Status}' tallyscope 2>/dev/null | grep -q 'install ok installed'; then
  echo "package-check: the package tallyscope is installed already; remove it first (dpkg -r tallyscope)"
  exit 1
fi

source scripts/desktop-kit.sh
work=$(mktemp -d)
pids=()
installed=0
viewer_pid=
launcher_pid=
cleanup() {
  # Every step is tried, whatever the one before it gave.
  set +e
  [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null && wait "$viewer_pid" 2>/dev/null
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null && wait "$launcher_pid" 2>/dev/null
  stop_processes
  [ "$installed" = 1 ] && dpkg -r tallyscope >/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# A stop by signal goes through the same clean-up.
trap 'exit 130' INT TERM HUP

passed=0
failed=0
check() {   # DESCRIPTION COMMAND...: one checked step
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
    passed=$((passed + 1))
  else
    echo "FAIL: $what"
    failed=$((failed + 1))
  fi
}

# COMMAND... polled until it succeeds or 20 s have passed.
wait_for() { wait_until 20 "$@"; }

# The private screen.
start_xvfb || { echo "package-check: Xvfb did not start"; exit 1; }

# A fresh user whose documents folder is ~/Documents; the viewer runs on X like a desktop's.
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR XDG_SESSION_TYPE WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$HOME"

# Gives the keyboard to the window with the id WINDOW and lets it settle there.
focus_window() {
  xdotool windowfocus --sync "$1"
  sleep 0.3
}
# Gives the keyboard to the visible window named NAME, then presses KEYS there.
keys_to() {
  local name=$1 window
  shift
  wait_for window_titled "$name" || return 1
  window=$(window_titled "$name")
  focus_window "$window"
  xdotool key --delay 80 "$@"
}
type_to() {   # NAME TEXT: types TEXT into the window named NAME and presses Return
  local window
  wait_for window_titled "$1" || return 1
  window=$(window_titled "$1")
  focus_window "$window"
  xdotool key --delay 40 ctrl+a
  xdotool type --delay 40 "$2"
  xdotool key Return
}

main_caption='ОРСА - Методика "Кольца Ландольта"'
open_title='Данные по методике "Счет по Крепелину"'
analysis_title='Запись результатов анализа методики Крепелина в txt.файл'
chart_title='Запись графика динамики решений по 30 sec в gif-файл'

main_window=
# A visible window under the main window's caption that is not the main window: a message box.
question_window() {
  xdotool search --onlyvisible --name "^$main_caption\$" | grep -vx "$main_window" | head -n 1 | grep .
}
answer_question() {
  local window
  window=$(question_window) || return 1
  focus_window "$window"
  xdotool key --delay 80 Tab space
}
start_viewer() {   # PROGRAM: starts it and confirms the About window, which enables "Data"
  "$1" >"$work/viewer.log" 2>&1 &
  viewer_pid=$!
  wait_for window_titled "$main_caption" || return 1
  main_window=$(window_titled "$main_caption")
  # Alt+Space opens the window menu; Up reaches its last entry, "О программе".
  keys_to "$main_caption" alt+space Up Return || return 1
  keys_to "О программе" Return || return 1
  wait_for sh -c "! xdotool search --onlyvisible --name '^О программе\$'"
}
stop_viewer() {
  kill "$viewer_pid" 2>/dev/null
  wait "$viewer_pid" 2>/dev/null || true
  viewer_pid=
}
open_result() {   # NAME: "Data", the name typed into the open dialog
  keys_to "$main_caption" alt+d || return 1
  type_to "$open_title" "$1"
}
# "Save" -> "Analysis" or "Chart" (KEY a or c) with the dialog's proposed name accepted.
save_export() {
  local key=$1 title=$2
  keys_to "$main_caption" alt+s "$key" || return 1
  wait_for window_titled "$title" || return 1
  keys_to "$title" Return
}
gif_file() { [ "$(head -c 6 "$1")" = GIF87a ]; }
crlf_text() { [ -s "$1" ] && grep -q $'\r$' "$1"; }

# The Debian package.
check "dpkg -i installs the package" dpkg -i "$deb"
dpkg-query -W -f='${Status}' tallyscope 2>/dev/null | grep -q 'install ok installed' && installed=1
check "the package needs libxlsxwriter, which the programs load for workbooks" \
  sh -c "dpkg-deb -f '$deb' Depends | grep -q libxlsxwriter"
# shellcheck disable=SC2046
check "the installed manual pages read in Russian (man -l in a UTF-8 locale)" \
  bash "$root/tests/install/check-man-pages.sh" $(dpkg -L tallyscope | grep '^/usr/share/man/.*\.gz$')
check "the package has the desktop entry and the icons" \
  sh -c 'dpkg -L tallyscope | grep -q "^/usr/share/applications/org.tallyscope.Tallyscope.desktop$" &&
         dpkg -L tallyscope | grep -q "^/usr/share/icons/hicolor/scalable/apps/org.tallyscope.Tallyscope.svg$"'

if [ -n "${TALLYSCOPE_LAUNCHER_SHOT:-}" ]; then
  shot=$(realpath -m "$TALLYSCOPE_LAUNCHER_SHOT")
  rofi -show drun -show-icons -filter Tally \
    -theme-str 'element-icon { size: 2.5em; } window { width: 560px; } listview { lines: 3; }' 2>"$work/rofi.log" &
  launcher_pid=$!
  wait_for xdotool search --onlyvisible --class rofi && sleep 1
  # The screen is black but for the launcher's window.
  check "the launcher's picture is taken" sh -c "import -window root png:- | convert - -trim +repage '$shot'"
  kill "$launcher_pid"
  wait "$launcher_pid" 2>/dev/null || true
  launcher_pid=
fi

documents=$HOME/Documents/Tallyscope
mkdir -p "$documents/Data"
cp "$root/$build_dir/Data/typical.krp" "$documents/Data/"
stem='P0412_2026-12-01 Krepelin'
if check "/usr/bin/tallyscope starts and About is confirmed" start_viewer /usr/bin/tallyscope; then
  check "the sample is opened from Documents/Tallyscope/Data" open_result typical.krp
  # Results is missing: the viewer asks first, in a message box under the main window's caption;
  # Tab moves from No (the default) to Yes.
  keys_to "$main_caption" alt+s a
  check "Save -> Analysis asks to create Results" wait_for question_window
  check "the question is answered yes" answer_question
  check "Results is created" wait_for test -d "$documents/Results"
  check "the analysis dialog proposes its name in Results" keys_to "$analysis_title" Return
  check "the analysis is written" wait_for crlf_text "$documents/Results/$stem.txt"
  check "Save -> Chart writes the chart" save_export c "$chart_title"
  check "the chart is written" wait_for gif_file "$documents/Results/$stem.gif"
  stop_viewer
fi
if [ -x /usr/bin/tallyscope-export ]; then
  check "/usr/bin/tallyscope-export writes the same file's exports" \
    /usr/bin/tallyscope-export --quiet -o "$work/export" "$documents/Data/typical.krp"
  check "its analysis text is the viewer's" cmp "$work/export/$stem.txt" "$documents/Results/$stem.txt"
  check "its chart is the viewer's" cmp "$work/export/$stem.gif" "$documents/Results/$stem.gif"
  check "/usr/bin/tallyscope-export writes the summary as a workbook" \
    sh -c "/usr/bin/tallyscope-export --quiet --format xlsx -o '$work/workbook' '$documents/Data/typical.krp' &&
           [ \"\$(head -c 2 '$work/workbook/summary.xlsx')\" = PK ]"
else
  echo "package-check: the package has no /usr/bin/tallyscope-export; its step is left out"
fi
check "dpkg -r removes the package" dpkg -r tallyscope
dpkg-query -W -f='${Status}' tallyscope 2>/dev/null | grep -q 'install ok installed' || installed=0
check "/usr/bin/tallyscope is gone" test ! -e /usr/bin/tallyscope

# The portable folder.
mkdir -p "$work/portable"
tar -xzf "$archive" -C "$work/portable"
folder=$work/portable/tallyscope-$version
if check "the portable viewer starts" start_viewer "$folder/tallyscope"; then
  check "a sample is opened from its own Data" open_result falling.krp
  check "the analysis is proposed in its own Results" save_export a "$analysis_title"
  check "the analysis is written there" \
    wait_for sh -c "ls '$folder/Results/'*' Krepelin.txt'"
  stop_viewer
fi

echo "package-check: $passed passed, $failed failed"
[ "$failed" = 0 ]
