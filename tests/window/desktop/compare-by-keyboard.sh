#!/usr/bin/env bash
# "Compare" by keyboard alone, as a user without a pointer meets it: the viewer on an Xvfb screen
# of its own under openbox, driven by xdotool keys. Confirms the About window, opens "Compare"
# (Alt+C), chooses three samples in the file dialog, walks the chart's points with the arrow keys,
# saves the comparison with "Save as PDF" (Alt+P), the organisation given in the report's fields,
# and finds it and the table in the document's text;
# Escape closes the comparison window.
#   compare-by-keyboard.sh PROGRAM [SCREENSHOT]
# PROGRAM is the viewer, with its samples in the Data folder beside it. SCREENSHOT, when given,
# receives a picture of the comparison window. Exits 77 (skipped) with a line saying why where
# Xvfb or openbox cannot start.
set -euo pipefail

program=$(realpath "$1")
screenshot=${2:-}
source "$(dirname "$0")/desktop-session.sh"
need_tools Xvfb openbox xdotool xclip xprop pdftotext import
start_desktop_screen
start_desktop_openbox


start_viewer_confirmed "$program"

# "Compare" opens its dialog in the Data folder; three names typed in its name box, Enter.
xdotool key alt+c
await "the compare dialog" shown 'Сравнение результатов по методике'
await "the compare dialog takes the keyboard" active_is 'Сравнение результатов по методике'
enter_path '"typical.krp" "falling.krp" "many-errors.krp"' 'Сравнение результатов по методике'
await "the comparison window" shown '^Сравнение результатов$'
compare=$(window_named '^Сравнение результатов$')
xdotool windowactivate --sync "$compare"

# The arrows walk the points; the chart holds the keyboard from the start.
xdotool key Right Right Right Down Down Left
sleep 0.3
if [ -n "$screenshot" ]; then
  import -window "$compare" "$screenshot"
fi

# "Save as PDF" by its access key asks for the report's fields first: the organisation typed
# (the clipboard carries the Cyrillic, which xdotool's typing may garble), Ctrl+Enter goes on;
# then the proposed name is replaced by one typed here.
target="$work/compared.pdf"
xdotool key alt+p
await "the report's fields" shown '^Поля отчета$'
await "the report's fields take the keyboard" active_is '^Поля отчета$'
printf %s 'ПНД № 3' | xclip -selection clipboard >/dev/null 2>&1
await "the clipboard holds the organisation" clipboard_holds 'ПНД № 3'
xdotool key ctrl+v ctrl+Return
await "the save dialog" shown 'Запись сравнения результатов'
enter_path "$target" 'Запись сравнения результатов'
await "$target written" test -s "$target"

pdftotext -layout "$target" "$work/compared.txt"
for expected in "Сравнение результатов по методике" "Испытуемый: код П-0412" "Организация: ПНД № 3" \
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
