#!/usr/bin/env bash
# The Windows build tried under wine as a user gets it: scripts/windows-build.sh makes the
# programs and the packages; then, in a wine prefix and a home of their own, on an Xvfb screen of
# its own with openbox:
# - the companion over the samples writes the Linux build's analysis texts, GIFs, PDFs and summary
#   table byte for byte, says the same on the console, and fills the summary workbook alike;
# - the installer installs silently (/S) for the user: programs, Start-menu entry, the samples in
#   Documents\Tallyscope\Data and an empty Results beside them;
# - the installed viewer, driven by keys: Alt+Space opens the system menu, whose last entry
#   "О программе" opens the About window, whose OK enables "Data"; "Data" opens the sample with
#   the Cyrillic name; "Analysis" writes the Linux bytes; "Chart" writes a GIF equal to the
#   screen's pixels over the chart;
# - the uninstaller removes the program and its Start-menu entry silently.
# SCREENSHOTS, when set, names a folder for the screenshots of the viewer under wine. Skips, without
# failing, only where wine, Xvfb or openbox cannot start.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/windows-build.sh
started=$SECONDS
linux_build=$PWD/${BUILD_DIR:-build}
windows_build=$PWD/${WINDOWS_BUILD_DIR:-build-windows}
setup=$(ls "$windows_build"/tallyscope-*-windows-setup.exe)
screenshots=${SCREENSHOTS:+$(realpath "$SCREENSHOTS")}

source scripts/desktop-kit.sh
work=$(mktemp -d)
pids=()
cleanup() {
  wineserver -k 2>/dev/null || true
  stop_processes
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "windows-wine-check: FAIL: $*"
  [ -f "$work/wine.log" ] && tail -n 20 "$work/wine.log"
  exit 1
}
skip() {
  echo "windows-wine-check: skipped: $*"
  exit 0
}
# Polls a command until it succeeds, for at most `seconds`.
await() {
  local what=$1 seconds=$2
  shift 2
  wait_until "$seconds" "$@" || fail "$what"
}

# Wine links the prefix's Documents to the home folder: a home of its own keeps both here. No
# offers to fetch Mono or Gecko, no debugger waiting on a crash. Arguments are UTF-8, as the names.
export HOME=$work/home WINEPREFIX=$work/wine WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
mkdir -p "$HOME"

start_private_screen || skip "Xvfb did not start here"
if ! command -v wine >/dev/null || ! wine cmd /c echo started 2>/dev/null | grep -q started; then
  skip "wine cannot start on this machine, so the Windows build was not run"
fi
# Openbox as Debian configures it, but for Alt+Space, which it takes for its own window menu:
# on Windows the key opens the program's system menu.
sed '/<keybind key="A-space">/,/<\/keybind>/d' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
start_openbox_there --config-file "$work/rc.xml" || fail "openbox did not start"

# The companion over the samples, against the Linux build; both PDFs dated the same moment.
export SOURCE_DATE_EPOCH=1798675200
mkdir -p "$work/study"
cp "$linux_build"/Data/*.krp "$work/study/"
(cd "$work/study" && "$linux_build/tallyscope-export" --pdf --quiet -o ../linux ./*.krp >../linux.out 2>../linux.err) || true
(cd "$work/study" && wine "$windows_build/tallyscope-export.exe" --pdf --quiet -o ../windows ./*.krp >../windows.out 2>../windows.err) || true
# The console's lines end in CR LF on Windows, as the C runtime writes text there.
tr -d '\r' <"$work/windows.out" | cmp -s "$work/linux.out" - || fail "the companion's output differs from Linux's"
grep -v '^QStandardPaths' "$work/linux.err" >"$work/linux.messages" || true
tr -d '\r' <"$work/windows.err" >"$work/windows.messages"
cmp -s "$work/linux.messages" "$work/windows.messages" \
  || { diff "$work/linux.messages" "$work/windows.messages" | head; fail "the companion's messages differ from Linux's"; }
compared=0
for file in "$work"/linux/*; do
  name=$(basename "$file")
  [ -f "$work/windows/$name" ] || fail "the companion wrote no $name on Windows"
  if [[ $name == *.pdf ]]; then
    # Qt's PDF writer orders the embedded fonts by a hash of their files' paths, which are the
    # system's on Linux and the bundled copies on Windows: the same text and the same pages.
    [ "$(pdftotext -layout "$file" -)" = "$(pdftotext -layout "$work/windows/$name" -)" ] \
      || fail "the text of $name differs from the Linux build's"
    pdftoppm -r 100 -png "$file" "$work/pages-linux"
    pdftoppm -r 100 -png "$work/windows/$name" "$work/pages-windows"
    for page in "$work"/pages-linux*.png; do
      cmp -s "$page" "${page/pages-linux/pages-windows}" || fail "a page of $name differs from the Linux build's"
    done
    rm -f "$work"/pages-*.png
  else
    cmp -s "$file" "$work/windows/$name" || fail "$name differs from the Linux build's"
  fi
  compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || fail "the companion wrote nothing"
echo "windows-wine-check: the companion's $compared texts, pictures and summary equal Linux's byte for byte, its reports page for page"

# The summary as a workbook: the same cells (the file itself holds the time it was written), read
# by Debian's openpyxl.
(cd "$work/study" && "$linux_build/tallyscope-export" --quiet -o ../linux-book --summary ../linux-book/summary.xlsx ./*.krp >/dev/null 2>&1) || true
(cd "$work/study" && wine "$windows_build/tallyscope-export.exe" --quiet -o ../windows-book --summary ../windows-book/summary.xlsx ./*.krp >/dev/null 2>&1) || true
/usr/bin/python3 - "$work/linux-book/summary.xlsx" "$work/windows-book/summary.xlsx" <<'PYTHON' || fail "the summary workbook's cells differ from the Linux build's"
import sys, openpyxl
def cells(path):
    return [[sheet.title] + [[cell.value for cell in row] for row in sheet.iter_rows()]
            for sheet in openpyxl.load_workbook(path).worksheets]
linux, windows = cells(sys.argv[1]), cells(sys.argv[2])
if linux != windows or not linux: sys.exit(1)
print(f"windows-wine-check: the summary workbook has the Linux build's {sum(len(s) - 1 for s in linux)} rows, cell for cell")
PYTHON

# The installer, silently, for the user alone.
wine "$setup" /S >>"$work/wine.log" 2>&1
programs="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Tallyscope"
await "the installer installed no tallyscope.exe" 60 test -f "$programs/tallyscope.exe"
menu_entry=$(ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs/Tallyscope/Tallyscope.lnk 2>/dev/null | head -n 1)
[ -n "$menu_entry" ] || fail "the installer made no Start-menu entry"
documents=$HOME/Tallyscope
await "the installer copied no samples to Documents\\Tallyscope\\Data" 10 test -f "$documents/Data/Результат 1.krp"
[ -d "$documents/Results" ] || fail "the installer made no Documents\\Tallyscope\\Results"
echo "windows-wine-check: installed silently into $(basename "$(dirname "$programs")")/Tallyscope with a Start-menu entry; samples in Documents"

# The installed viewer, by keys; its windows by their whole titles.
key() {
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}
shot() {
  [ -n "$screenshots" ] && import -window root "$screenshots/$1"
  return 0
}
main_title='ОРСА - Методика "Кольца Ландольта"'
(cd "$programs" && wine ./tallyscope.exe >>"$work/wine.log" 2>&1) &
pids+=($!)
await "the viewer's window did not come up" 60 shown "^$main_title\$"
main=$(window_titled "$main_title")
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
sleep 1
key alt+space
shot windows-system-menu.png
# The system menu's last entry.
key Up Return
await "Alt+Space, Up, Enter opened no About window" 10 shown "^О программе\$"
shot windows-about.png
key Return
await "OK left the About window open" 10 gone "^О программе\$"

# "Data", the sample with the Cyrillic name typed into the open dialog.
open_title='Данные по методике "Счет по Крепелину"'
key alt+d
await "Alt+D opened no file dialog" 10 shown "^$open_title\$"
# Wine maps the keys by the keyboard it found at its start, so a Cyrillic letter typed by xdotool
# arrives as another: the name is pasted (wine hands the X clipboard to the program).
printf '%s' "Результат 1.krp" | xclip -selection clipboard -i
key ctrl+v
shot windows-open-dialog.png
key Return
await "the open dialog stayed" 10 gone "^$open_title\$"
sleep 2
shot windows-chart.png

# "Analysis", under the proposed name in Documents\Tallyscope\Results.
analysis_title='Запись результатов анализа методики Крепелина в txt.файл'
key alt+s a
await "Save, Analysis opened no dialog" 10 shown "^$analysis_title\$"
key Return
await "the analysis dialog stayed" 10 gone "^$analysis_title\$"
(cd "$work/study" && "$linux_build/tallyscope-export" --quiet -o ../one "Результат 1.krp" >/dev/null 2>&1) || true
expected=$(ls "$work"/one/*.txt)
await "Analysis wrote no $(basename "$expected")" 10 test -s "$documents/Results/$(basename "$expected")"
cmp -s "$expected" "$documents/Results/$(basename "$expected")" || fail "the saved analysis differs from the Linux bytes"

# "Chart": a GIF equal to the screen over the chart, read back from the X server at once.
chart_title='Запись графика динамики решений по 30 sec в gif-файл'
key alt+s c
await "Save, Chart opened no dialog" 10 shown "^$chart_title\$"
key Return
await "the chart dialog stayed" 10 gone "^$chart_title\$"
gif="$documents/Results/$(basename "${expected%.txt}").gif"
await "Chart wrote no $(basename "$gif")" 10 test -s "$gif"
sleep 1
import -window root -depth 8 "$work/screen.ppm"
convert "$gif" -depth 8 "$work/chart.ppm"
# Equal as the GIF writer makes a screen copy: a colour of the palette stays, any other takes the
# nearest entry (the sum of squared differences, the lowest index of equals).
/usr/bin/python3 - "$gif" "$work/chart.ppm" "$work/screen.ppm" <<'PYTHON' \
  || { [ -n "$screenshots" ] && cp "$gif" "$work/screen.ppm" "$screenshots/"; fail "the saved chart is not the screen's pixels at the chart's place"; }
import sys
def read(path):
    data = open(path, 'rb').read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace(): at += 1
        end = at
        while not data[end:end + 1].isspace(): end += 1
        fields.append(data[at:end]); at = end
    return int(fields[1]), int(fields[2]), data[at + 1:]
table = open(sys.argv[1], 'rb').read()[13:13 + 768]
palette = [tuple(table[i:i + 3]) for i in range(0, 768, 3)]
known = set(palette)
nearest = {}
def written(colour):
    if colour in known: return colour
    if colour not in nearest:
        nearest[colour] = min(palette, key=lambda p: sum((a - b) ** 2 for a, b in zip(p, colour)))
    return nearest[colour]
w, h, chart = read(sys.argv[2])
sw, sh, screen = read(sys.argv[3])
def matches(x, y):
    for r in range(h):
        row = screen[((y + r) * sw + x) * 3:((y + r) * sw + x + w) * 3]
        want = chart[r * w * 3:(r + 1) * w * 3]
        if row == want: continue
        for i in range(0, w * 3, 3):
            if row[i:i + 3] != want[i:i + 3] and written(tuple(row[i:i + 3])) != tuple(want[i:i + 3]):
                return False
    return True
tried = set()
for r in range(h):
    start = 0
    while (at := screen.find(chart[r * w * 3:(r + 1) * w * 3], start)) >= 0:
        start = at + 1
        if at % 3: continue
        y, x = divmod(at // 3, sw)
        y -= r
        if (x, y) in tried or y < 0 or x + w > sw or y + h > sh: continue
        tried.add((x, y))
        if matches(x, y):
            print(f"windows-wine-check: the saved chart ({w} x {h}) equals the screen at {x},{y}")
            sys.exit(0)
sys.exit(1)
PYTHON

key alt+F4
await "the viewer did not close" 10 gone "^$main_title\$"

# The uninstaller, silently: the program and its entry go, the user's results stay.
# NSIS's uninstaller runs on from a copy of itself in the temporary folder.
wine "$programs/Uninstall.exe" /S >>"$work/wine.log" 2>&1
await "the uninstaller left tallyscope.exe" 60 test ! -e "$programs/tallyscope.exe"
await "the uninstaller left the Start-menu entry" 30 test ! -e "$menu_entry"
[ -f "$documents/Results/$(basename "$expected")" ] || fail "the uninstaller removed the user's results"
echo "windows-wine-check: uninstalled silently; all checks passed ($((SECONDS - started)) s after the build)"
