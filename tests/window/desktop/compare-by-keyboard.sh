#!/usr/bin/env bash
# "Compare" by keyboard alone, as a user without a pointer meets it: the viewer on an Xvfb screen
# of its own under openbox, driven by xdotool keys. Confirms the About window, opens "Compare"
# (Alt+C), chooses three samples in the file dialog, walks the chart's points with the arrow keys,
# saves the comparison with "Save as PDF" (Alt+P) and finds the table in the document's text;
# Escape closes the comparison window.
#   compare-by-keyboard.sh PROGRAM [SCREENSHOT]
# PROGRAM is the viewer, with its samples in the Data folder beside it. SCREENSHOT, when given,
# receives a picture of the comparison window. Exits 77 (skipped) with a line saying why where
# Xvfb or openbox cannot start.
set -euo pipefail

program=$(realpath "$1")
screenshot=${2:-}
for tool in Xvfb openbox xdotool xprop pdftotext import; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# Polls a command until it succeeds, for at most ten seconds.
await() {
  local what=$1
  shift
  for _ in $(seq 100); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  fail "$what"
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
  echo "SKIP: Xvfb did not start here"
  exit 77
fi
export DISPLAY=:$(cat "$work/display")

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
if ! (await "openbox" xprop -root -notype _NET_SUPPORTING_WM_CHECK) 2>/dev/null; then
  echo "SKIP: openbox did not start here"
  exit 77
fi
await "openbox manages windows" sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

window_named() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
shown() { test -n "$(window_named "$1")"; }
gone() { test -z "$(window_named "$1")"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(window_named "$1")" ]; }
menu_open() {
  for id in $(xdotool search --onlyvisible --class tallyscope 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = ORSA.Tallyscope ] && return 0
  done
  return 1
}

"$program" >"$work/program.log" 2>&1 &
pids+=($!)
await "the main window" shown 'Кольца Ландольта'
main=$(window_named 'Кольца Ландольта')
xdotool windowactivate --sync "$main"

# "О программе" from the window menu (F10), confirmed by Enter: "Data" and "Compare" come on.
xdotool key F10
await "the window menu" menu_open
xdotool key Up Return
await "the About window" shown "^О программе$"
await "the About window takes the keyboard" active_is "^О программе$"
xdotool key Return
await "OK by Enter" gone "^О программе$"

# "Compare" opens its dialog in the Data folder; three names typed in its name box, Enter.
xdotool windowactivate --sync "$main"
xdotool key alt+c
await "the compare dialog" shown 'Сравнение результатов по методике'
await "the compare dialog takes the keyboard" active_is 'Сравнение результатов по методике'
xdotool type --delay 0 '"typical.krp" "falling.krp" "many-errors.krp"'
for _ in 1 2 3; do
  xdotool key Return
  for _ in $(seq 15); do
    gone 'Сравнение результатов по методике' && break 2
    sleep 0.1
  done
done
await "the comparison window" shown '^Сравнение результатов$'
compare=$(window_named '^Сравнение результатов$')
xdotool windowactivate --sync "$compare"

# The arrows walk the points; the chart holds the keyboard from the start.
xdotool key Right Right Right Down Down Left
sleep 0.3
if [ -n "$screenshot" ]; then
  import -window "$compare" "$screenshot"
fi

# "Save as PDF" by its access key; the proposed name is replaced by one typed here.
target="$work/compared.pdf"
xdotool key alt+p
await "the save dialog" shown 'Запись сравнения результатов'
xdotool key ctrl+a
xdotool type --delay 0 "$target"
for _ in 1 2 3; do
  xdotool key Return
  for _ in $(seq 15); do
    gone 'Запись сравнения результатов' && break 2
    sleep 0.1
  done
done
await "$target written" test -s "$target"

pdftotext -layout "$target" "$work/compared.txt"
for expected in "Сравнение результатов по методике" "Испытуемый: код П-0412" \
                "P0412_2026-12-01" "P0587_2026-12-03 .*245 (−73) .*44 (+39)" "P0633_2026-12-08 .*96 (−222)" \
                "Наклон" "Файлы: typical.krp, many-errors.krp, falling.krp"; do
  grep -q -- "$expected" "$work/compared.txt" || fail "the saved comparison lacks \"$expected\": $(cat "$work/compared.txt")"
done

# Escape closes the comparison window, and the main window stays.
xdotool windowactivate --sync "$compare"
xdotool key Escape
await "Escape closes the comparison" gone '^Сравнение результатов$'
shown 'Кольца Ландольта' || fail "the main window went with the comparison"

echo "PASS: Compare by keyboard, three samples, the points walked, the PDF saved with its table"
