#!/usr/bin/env bash
# The catalogue by keyboard alone, as a user without a pointer meets it: the viewer on an Xvfb
# screen of its own under openbox, driven by xdotool keys. Confirms the About window, opens
# "Catalogue" (Alt+T), types a subject's code in lower case into the filter, goes to the rows with
# Enter, compares all three (Ctrl+A, Ctrl+R), closes the comparison with Escape and saves the rows
# shown as the summary (Ctrl+S), whose lines it reads back.
#   catalogue-by-keyboard.sh PROGRAM
# PROGRAM is the viewer, with its samples in the Data folder beside it. Exits 77 (skipped) with a
# line saying why where Xvfb or openbox cannot start.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/desktop-session.sh"
need_tools Xvfb openbox xdotool xclip xprop
start_desktop_screen
start_desktop_openbox

start_viewer_confirmed "$program"

# "Catalogue" opens beside the main window with the filter taking the keyboard.
xdotool key alt+t
await "the catalogue window" shown '^Каталог результатов$'
await "the catalogue takes the keyboard" active_is '^Каталог результатов$'
catalogue=$(window_named '^Каталог результатов$')
sleep 0.5
# The stems' Latin in lower case: the filter takes case aside.
xdotool type --delay 20 'p0412'
xdotool key Return

# The subject's three results compared.
xdotool key ctrl+a ctrl+r
await "the comparison window" shown '^Сравнение результатов$'
compare=$(window_named '^Сравнение результатов$')
xdotool windowactivate --sync "$compare"
xdotool key Escape
await "Escape closes the comparison" gone '^Сравнение результатов$'

# The rows shown saved as the summary.
xdotool windowactivate --sync "$catalogue"
target="$work/subject.csv"
xdotool key ctrl+s
await "the save dialog" shown 'Запись показанных результатов'
enter_path "$target" 'Запись показанных результатов'
await "$target written" test -s "$target"
lines=$(grep -c . "$target")
[ "$lines" = 4 ] || fail "the summary has $lines lines, not the header and three rows: $(cat "$target")"
for stem in P0412_2026-12-01 P0412_2027-01-12 P0412_2027-03-02; do
  grep -q "$stem" "$target" || fail "the summary lacks $stem: $(cat "$target")"
done

echo "PASS: Catalogue by keyboard, one subject found in lower case, its three results compared and saved"
