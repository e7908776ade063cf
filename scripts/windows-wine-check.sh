#!/usr/bin/env bash
# The Windows build tried under wine as a Russian user gets it: scripts/windows-build.sh makes the
# programs and the packages; then, under ru_RU.UTF-8 (made here where the system has none), in a
# wine prefix and a home of their own whose names, and the Documents folder's, hold Cyrillic
# letters and spaces, on an Xvfb screen of its own with openbox:
# - the companion, run from a Cyrillic folder into missing Cyrillic folders (-o, --compare), writes
#   the Linux build's analysis texts, GIFs, PDFs and summary table byte for byte, makes no other
#   folder, says the same as on Linux both to a file and through the console (read back from a
#   terminal), where no line of Qt's appears and whose code page it leaves as it was, and fills
#   the summary workbook alike;
# - the portable zip holds every sample, subfolders with Cyrillic names included, as the build
#   made it, under names marked as UTF-8;
# - the installer installs silently (/S) for the user: programs, Russian Start-menu entries, the
#   uninstall entry with its size and location, the samples, subfolders and all, in
#   Documents\Tallyscope\Data and an empty Results beside them; installing again keeps a sample
#   the user changed, in Data and in a sample subfolder, and takes away the unchanged sample
#   subfolder of an earlier version that this one has not;
# - the installed viewer, driven by keys, on a screen lower than its work panel: Alt+Space opens
#   the system menu, whose last entry "О программе" opens the About window, whose OK enables
#   "Data" and leaves the empty window empty; "Data" opens the sample with
#   the Cyrillic name; "Analysis" writes the Linux bytes; "Chart" writes a GIF equal to the
#   screen's pixels over the chart and to the companion's GIF of the same result; "Report" writes
#   pages that render as the companion's; "Каталог" (Alt+T) lists Data with its subfolders, and
#   the rows it shows saved as the summary name every sample;
# - the uninstaller removes the program, its entries, its registry keys, the unchanged samples and
#   the sample subfolders left empty, and leaves the user's results, the user's result files (one
#   of them in a sample subfolder, which stays) and the changed samples.
# SCREENSHOTS, when set, names a folder for the screenshots of the viewer under wine, and then the
# installer and the uninstaller run through their pages instead of silently, each page shot.
# Skips, without failing, only where wine, Xvfb or openbox cannot start.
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

# The samples' paths below Data, subfolders included, as the build makes them of examples/; and
# the tree they make there, folders and files, one path a line.
sample_paths=()
while IFS= read -r text; do
  sample_paths+=("${text%.txt}.krp")
done < <(cd examples && find . -name '*.txt' ! -name CMakeLists.txt | sed 's|^\./||' | LC_ALL=C sort)
sample_folders=()
while IFS= read -r folder; do
  sample_folders+=("$folder")
done < <(printf '%s\n' "${sample_paths[@]}" | sed -n 's|/[^/]*$||p' | LC_ALL=C sort -u)
[ "${#sample_folders[@]}" -ge 2 ] || fail "the samples have fewer than two subfolders, which the checks below need"
# The folders and files below DIR, one relative path a line, sorted.
tree_of() {
  (cd "$1" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort)
}
# Fails unless DIR holds the files and folders PATH... and nothing else; WHAT names DIR.
expect_tree() {
  local dir=$1 what=$2
  shift 2
  printf '%s\n' "$@" | LC_ALL=C sort -u >"$work/tree.expected"
  tree_of "$dir" >"$work/tree.found"
  cmp -s "$work/tree.expected" "$work/tree.found" \
    || { diff "$work/tree.expected" "$work/tree.found"; fail "$what does not hold exactly the files expected"; }
}
# Fails unless every sample below DIR has the bytes the native build gave it; WHAT names DIR.
expect_samples() {
  local dir=$1 what=$2 sample
  for sample in "${sample_paths[@]}"; do
    cmp -s "$linux_build/Data/$sample" "$dir/$sample" || fail "$what has no sample $sample as built"
  done
}

# The portable zip: Data holds every sample at its place, and nothing else, as the Windows user
# unpacks it; Explorer reads a name as UTF-8 only where the zip marks it so, and every name
# outside ASCII here is marked.
zip=$(ls "$windows_build"/tallyscope-*-windows.zip)
mkdir -p "$work/zip"
unzip -q "$zip" -d "$work/zip"
portable=$(ls -d "$work/zip"/tallyscope-*-windows)
expect_tree "$portable/Data" "the zip's Data" "${sample_folders[@]}" "${sample_paths[@]}"
expect_samples "$portable/Data" "the zip's Data"
[ -d "$portable/Results" ] && [ -z "$(ls -A "$portable/Results")" ] || fail "the zip has no empty Results"
/usr/bin/python3 - "$zip" <<'PYTHON' || fail "the zip does not mark its Cyrillic names as UTF-8"
import sys, zipfile
unmarked = [entry.filename for entry in zipfile.ZipFile(sys.argv[1]).infolist()
            if not entry.filename.isascii() and not entry.flag_bits & 0x800]
if unmarked: sys.exit("unmarked: " + ", ".join(unmarked))
PYTHON
echo "windows-wine-check: the portable zip holds the ${#sample_paths[@]} samples in Data and its subfolders ${sample_folders[*]}, their names marked as UTF-8"

# The Russian locale, built here from the system's locale sources where it is not installed.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
  mkdir -p "$work/locales"
  localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8" >/dev/null 2>&1 || true
  export LOCPATH=$work/locales
fi
[ "$(LC_ALL=ru_RU.UTF-8 locale charmap 2>/dev/null)" = UTF-8 ] || fail "no ru_RU.UTF-8 locale, and none could be made"
# Wine links the prefix's Documents to the folder the XDG user folders name: both lie in a home
# of their own, with Cyrillic names and spaces. No offers to fetch Mono or Gecko, no debugger
# waiting on a crash. Arguments are UTF-8, as the names.
export HOME="$work/домашняя папка" WINEPREFIX=$work/wine WINEDEBUG=-all LC_ALL=ru_RU.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
documents_root="$HOME/Мои документы"
mkdir -p "$documents_root" "$HOME/.config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
printf 'XDG_DOCUMENTS_DIR="$HOME/Мои документы"\n' >"$HOME/.config/user-dirs.dirs"

start_xvfb 1366x768 || skip "Xvfb did not start here"
if ! command -v wine >/dev/null || ! wine cmd /c echo started 2>/dev/null | grep -q started; then
  skip "wine cannot start on this machine, so the Windows build was not run"
fi
# Openbox as Debian configures it, but for Alt+Space, which it takes for its own window menu:
# on Windows the key opens the program's system menu.
sed '/<keybind key="A-space">/,/<\/keybind>/d' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
start_openbox --config-file "$work/rc.xml" || fail "openbox did not start"

# The companion over the samples, against the Linux build; both PDFs dated the same moment. Each
# build runs in a tree of its own with the same Cyrillic names: from the study's folder into a
# missing folder below a missing one.
export SOURCE_DATE_EPOCH=1798675200
study_name="Исходные данные" out_name="Выход 2/отчёты" compare_name="Сравнения 1/итог.pdf"
for side in linux windows; do
  mkdir -p "$work/$side/$study_name"
  cp "$linux_build"/Data/*.krp "$work/$side/$study_name/"
done
# The samples by the names a user types in the study's folder.
samples=()
for sample in "$linux_build"/Data/*.krp; do samples+=("./$(basename "$sample")"); done
companion_linux() { "$linux_build/tallyscope-export" "$@"; }
companion_windows() { wine "$windows_build/tallyscope-export.exe" "$@"; }
# What a run in SIDE's study folder says, to a file and a pipe.
companion_run() {
  local side=$1
  shift
  (cd "$work/$side/$study_name" && "companion_$side" "$@" >"$work/$side.out" 2>"$work/$side.err") || true
}
companion_run linux --pdf --quiet -o "../$out_name" "${samples[@]}"
companion_run windows --pdf --quiet -o "../$out_name" "${samples[@]}"
# The console's lines end in CR LF on Windows, as the C runtime writes text there.
tr -d '\r' <"$work/windows.out" | cmp -s "$work/linux.out" - || fail "the companion's output differs from Linux's"
tr -d '\r' <"$work/windows.err" | cmp -s "$work/linux.err" - \
  || { tr -d '\r' <"$work/windows.err" | diff "$work/linux.err" - | head; fail "the companion's messages differ from Linux's"; }
compare_pages() {
  local linux=$1 windows=$2 name
  name=$(basename "$linux")
  # Qt's PDF writer orders the embedded fonts by a hash of their files' paths, which are the
  # system's on Linux and the bundled copies on Windows: the same text and the same pages.
  [ "$(pdftotext -layout "$linux" -)" = "$(pdftotext -layout "$windows" -)" ] || fail "the text of $name differs from $3"
  rm -f "$work"/pages-*.png
  pdftoppm -r 100 -png "$linux" "$work/pages-linux"
  pdftoppm -r 100 -png "$windows" "$work/pages-windows"
  local page
  for page in "$work"/pages-linux*.png; do
    cmp -s "$page" "${page/pages-linux/pages-windows}" || fail "a page of $name differs from $3"
  done
  rm -f "$work"/pages-*.png
}
compared=0
for file in "$work/linux/$out_name"/*; do
  name=$(basename "$file")
  [ -f "$work/windows/$out_name/$name" ] || fail "the companion wrote no $name on Windows"
  if [[ $name == *.pdf ]]; then
    compare_pages "$file" "$work/windows/$out_name/$name" "the Linux build's"
  else
    cmp -s "$file" "$work/windows/$out_name/$name" || fail "$name differs from the Linux build's"
  fi
  compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || fail "the companion wrote nothing"
echo "windows-wine-check: the companion's $compared texts, pictures and summary equal Linux's byte for byte, its reports page for page"

# A comparison into another missing Cyrillic folder.
companion_run linux --quiet --compare "../$compare_name" "Результат 1.krp" typical.krp
companion_run windows --quiet --compare "../$compare_name" "Результат 1.krp" typical.krp
[ -f "$work/windows/$compare_name" ] || fail "the companion wrote no $compare_name on Windows"
compare_pages "$work/linux/$compare_name" "$work/windows/$compare_name" "the Linux build's comparison"
# Nothing but the named folders beside the study, on either side: a name made through the ANSI
# code page would be a second folder of garbled letters.
for side in linux windows; do
  (cd "$work/$side" && find . -mindepth 1 -type d | LC_ALL=C sort) >"$work/$side.folders"
done
printf '%s\n' "./$study_name" "./${compare_name%/*}" "./${out_name%/*}" "./$out_name" | LC_ALL=C sort >"$work/expected.folders"
cmp -s "$work/expected.folders" "$work/windows.folders" \
  || { diff "$work/expected.folders" "$work/windows.folders"; fail "the companion made other folders than those named"; }
cmp -s "$work/expected.folders" "$work/linux.folders" || fail "the Linux build made other folders than those named"
echo "windows-wine-check: in Cyrillic folders with spaces, the companion made exactly the named folders, the comparison equals Linux's page for page"

# What a user reads in the console, from a terminal: the runs that speak (files already there, a
# missing one, a summary that stays, the usage), read back through wine's console with its
# control sequences (cursor shown and hidden, line erased) taken away. The Windows build names the
# folder in the system's notation; turned back, and its tree's name for the Linux one's, the text
# equals Linux's, and no line is Qt's.
console_text() {
  local side=$1 program=$2
  : >"$work/$side.console"
  local arguments
  for arguments in "--quiet -o '../$out_name' ./*.krp 'нет такого.krp'" "--quiet -o '../$out_name' ./*.krp" \
                   "--help" "--compare"; do
    # A line as wide as the longest message: the console breaks none.
    (cd "$work/$side/$study_name" && SHELL=/bin/bash script -qec "stty cols 2000; $program $arguments" /dev/null \
       </dev/null >>"$work/$side.console" 2>&1) || true
  done
  sed -i -e 's/\x1b\[?25[lh]//g' -e 's/\x1b\[K//g' -e 's/\r//g' "$work/$side.console"
}
console_text linux "'$linux_build/tallyscope-export'"
console_text windows "wine '$windows_build/tallyscope-export.exe'"
sed -i -e 's|Z:\\|/|g' -e 's|\\|/|g' -e "s|$work/windows/|$work/linux/|g" "$work/windows.console"
[ "$(wc -l <"$work/linux.console")" -gt 10 ] || fail "the Linux companion said too little on the console"
grep -q 'Q[A-Z][A-Za-z]*:\|Qt\b\|font directory' "$work/windows.console" && { grep 'Q[A-Z][A-Za-z]*:\|Qt\b\|font directory' "$work/windows.console"; fail "a line of Qt's reached the console"; }
cmp -s "$work/linux.console" "$work/windows.console" \
  || { diff "$work/linux.console" "$work/windows.console" | head; fail "the companion's console text differs from Linux's"; }
echo "windows-wine-check: the console shows the Linux build's $(wc -l <"$work/linux.console") lines, in Russian, no line of Qt's"
# The console's output code page after a run is the one before it: a small program of the
# check's own shows it around a run, from a batch file (which cmd reads in the OEM code page).
printf '#include <stdio.h>\n#include <windows.h>\nint main(void) { printf("%%u\\n", GetConsoleOutputCP()); return 0; }\n' \
  >"$work/code-page.c"
x86_64-w64-mingw32-gcc-posix -o "$work/code-page.exe" "$work/code-page.c"
code_page_program=$(winepath -w "$work/code-page.exe" 2>/dev/null)
printf '@"%s"\r\n@"%s" --help >nul\r\n@"%s"\r\n' "$code_page_program" \
  "$(winepath -w "$windows_build/tallyscope-export.exe" 2>/dev/null)" "$code_page_program" \
  | iconv -f UTF-8 -t CP866 >"$work/кодовая страница.bat"
code_pages=$(SHELL=/bin/bash script -qec "wine cmd /c '$(winepath -w "$work/кодовая страница.bat" 2>/dev/null)'" /dev/null </dev/null \
  | sed -e 's/\x1b\[?25[lh]//g' -e 's/\r//g' | grep -a -x '[0-9][0-9]*' || true)
[ "$(wc -l <<<"$code_pages")" = 2 ] && [ "$(sort -u <<<"$code_pages" | wc -l)" = 1 ] \
  || { echo "$code_pages"; fail "the companion left the console another output code page"; }
echo "windows-wine-check: the console's output code page stays $(head -n 1 <<<"$code_pages")"

# The summary as a workbook: the same cells (the file itself holds the time it was written), read
# by Debian's openpyxl.
companion_run linux --quiet -o ../book --summary "../book/сводка.xlsx" "${samples[@]}"
companion_run windows --quiet -o ../book --summary "../book/сводка.xlsx" "${samples[@]}"
/usr/bin/python3 - "$work/linux/book/сводка.xlsx" "$work/windows/book/сводка.xlsx" <<'PYTHON' || fail "the summary workbook's cells differ from the Linux build's"
import sys, openpyxl
def cells(path):
    return [[sheet.title] + [[cell.value for cell in row] for row in sheet.iter_rows()]
            for sheet in openpyxl.load_workbook(path).worksheets]
linux, windows = cells(sys.argv[1]), cells(sys.argv[2])
if linux != windows or not linux: sys.exit(1)
print(f"windows-wine-check: the summary workbook has the Linux build's {sum(len(s) - 1 for s in linux)} rows, cell for cell")
PYTHON

# The installed viewer, by keys; its windows by their whole titles.
key() {
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}
shot() {
  [ -n "$screenshots" ] && import -window root "$screenshots/$1"
  return 0
}
# Runs the installer or the uninstaller, PROGRAM, as a user does: silently (/S), or, with
# SCREENSHOTS set, through its pages by Enter (the default button of each: next, accept,
# install, remove, done), each page shot as NAME-1.png, NAME-2.png...
run_pages() {
  local program=$1 name=$2
  if [ -z "$screenshots" ]; then
    wine "$program" /S >>"$work/wine.log" 2>&1
    return 0
  fi
  wine "$program" >>"$work/wine.log" 2>&1 &
  await "the $name showed no window" 60 sh -c 'xdotool search --onlyvisible --name "Tallyscope" | grep -q .'
  local page=1
  while xdotool search --onlyvisible --name "Tallyscope" >/dev/null 2>&1; do
    sleep 1.5
    xdotool search --onlyvisible --name "Tallyscope" >/dev/null 2>&1 || break
    xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "Tallyscope" | head -n 1)" 2>/dev/null || true
    shot "$name-$page.png"
    key Return
    page=$((page + 1))
    [ "$page" -le 10 ] || fail "the $name did not end after 9 pages"
  done
  wait "$!" 2>/dev/null || true
}

# The installer, for the user alone.
run_pages "$setup" windows-setup
programs="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Tallyscope"
await "the installer installed no tallyscope.exe" 60 test -f "$programs/tallyscope.exe"
menu_folder="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tallyscope"
[ -f "$menu_folder/Tallyscope.lnk" ] || fail "the installer made no Start-menu entry"
[ -f "$menu_folder/Удалить Tallyscope.lnk" ] || { ls "$menu_folder"; fail "the installer made no Start-menu entry \"Удалить Tallyscope\""; }
documents="$documents_root/Tallyscope"
await "the installer copied no samples to Documents\\Tallyscope\\Data" 10 test -f "$documents/Data/Результат 1.krp"
[ -d "$documents/Results" ] || fail "the installer made no Documents\\Tallyscope\\Results"
expect_tree "$documents/Data" "Documents\\Tallyscope\\Data" "${sample_folders[@]}" "${sample_paths[@]}"
expect_samples "$documents/Data" "Documents\\Tallyscope\\Data"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallyscope'
uninstall_entry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
grep -q 'InstallLocation.*Programs\\Tallyscope$' <<<"$uninstall_entry" || { echo "$uninstall_entry"; fail "the uninstall entry names no InstallLocation"; }
size_kb=$(sed -n 's/.*EstimatedSize *REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p' <<<"$uninstall_entry")
[ -n "$size_kb" ] && [ $((16#$size_kb)) -gt 1000 ] || { echo "$uninstall_entry"; fail "the uninstall entry gives no size"; }
echo "windows-wine-check: installed into $(basename "$(dirname "$programs")")/Tallyscope ($((16#$size_kb)) KB in the uninstall entry) with Russian Start-menu entries; the ${#sample_paths[@]} samples in Documents, ${sample_folders[*]} included"

# Results of the user's own and samples the user changed, in Data and in the first sample
# subfolder; the other subfolders stay as installed. Installing again keeps them all.
data="$documents/Data"
kept_folder=${sample_folders[0]}
kept_folder_sample=$(printf '%s\n' "${sample_paths[@]}" | grep -m 1 "^$kept_folder/")
users_files=("Мой результат.krp" "$kept_folder/Мой результат.krp")
changed_samples=(typical.krp "$kept_folder_sample")
for file in "${users_files[@]}"; do
  cp "$data/Результат 1.krp" "$data/$file"
done
for sample in "${changed_samples[@]}"; do
  printf 'Заключение психолога\r\n' >>"$data/$sample"
  mkdir -p "$work/changed/$(dirname "$sample")"
  cp "$data/$sample" "$work/changed/$sample"
done
# True when SAMPLE is one the user changed.
is_changed() {
  local changed
  for changed in "${changed_samples[@]}"; do
    [ "$changed" = "$1" ] && return 0
  done
  return 1
}
# Fails unless the changed samples and the user's files are there as the user left them.
expect_users_files() {
  local sample file
  for sample in "${changed_samples[@]}"; do
    cmp -s "$data/$sample" "$work/changed/$sample" || fail "$1 replaced the changed sample $sample"
  done
  for file in "${users_files[@]}"; do
    cmp -s "$data/$file" "$linux_build/Data/Результат 1.krp" || fail "$1 removed or changed the user's file $file"
  done
}
# A sample subfolder of an earlier version that this one no longer has, as that version left it:
# its kept copy, and its sample in Data unchanged. An upgrade takes both away, folders and all,
# and writes it no more.
dropped_folder="Прежний испытуемый"
for root_folder in "$programs/Samples" "$data"; do
  mkdir -p "$root_folder/$dropped_folder"
  cp "$data/Результат 1.krp" "$root_folder/$dropped_folder/Прежний пример.krp"
done
wine "$setup" /S >>"$work/wine.log" 2>&1
expect_users_files "installing again"
for sample in "${sample_paths[@]}"; do
  is_changed "$sample" || cmp -s "$linux_build/Data/$sample" "$data/$sample" || fail "installing again left no sample $sample"
done
[ ! -e "$programs/Samples/$dropped_folder" ] || fail "installing again kept the earlier version's copy of $dropped_folder"
expect_tree "$data" "Data after installing again" "${sample_folders[@]}" "${sample_paths[@]}" "${users_files[@]}"
echo "windows-wine-check: installing again kept the changed samples and the user's files, in Data and in $kept_folder, put back the others and took away a sample folder the earlier version had alone"

# The installed viewer, by keys.
main_title='ОРСА - Методика "Кольца Ландольта"'
(cd "$programs" && wine ./tallyscope.exe >>"$work/wine.log" 2>&1) &
pids+=($!)
await "the viewer's window did not come up" 60 shown "^$main_title\$"
main=$(window_titled "$main_title")
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
sleep 1
shot windows-start.png
key alt+space
shot windows-system-menu.png
# The system menu's last entry.
key Up Return
await "Alt+Space, Up, Enter opened no About window" 10 shown "^О программе\$"
shot windows-about.png
key Return
await "OK left the About window open" 10 gone "^О программе\$"
sleep 1
shot windows-empty.png
# Nothing in the empty window below the menu bar and its line, though the hidden work panel has
# been drawn off the screen by now and is larger than the window.
import -window root "$work/empty.png"
[ "$(convert "$work/empty.png" -crop 1366x700+0+60 +repage -format %k info:)" = 1 ] \
  || { [ -n "$screenshots" ] && cp "$work/empty.png" "$screenshots/"; fail "something is drawn in the empty window before a result"; }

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
if [ -n "$screenshots" ]; then
  # The open "Save" menu, its entry on the menu bar drawn open.
  key alt+s
  shot windows-save-menu.png
  key Escape Escape
fi

# "Analysis", under the proposed name in Documents\Tallyscope\Results.
analysis_title='Запись результатов анализа методики Крепелина в txt.файл'
key alt+s a
await "Save, Analysis opened no dialog" 10 shown "^$analysis_title\$"
key Return
await "the analysis dialog stayed" 10 gone "^$analysis_title\$"
companion_run linux --quiet -o ../one "Результат 1.krp"
expected=$(ls "$work"/linux/one/*.txt)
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

# The same chart as the companion's, byte for byte: one face colour for both programs.
companion_gif="$work/windows/$out_name/$(basename "$gif")"
cmp -s "$gif" "$companion_gif" || fail "the viewer's chart picture differs from the companion's $(basename "$gif")"
echo "windows-wine-check: the viewer's chart picture equals the companion's byte for byte"

# "Report": the pages of the companion's report of the same result.
report_title='Запись отчета по методике Крепелина в pdf-файл'
key alt+s r
# First the report's fields, left empty as the companion's are without its options.
await "Save, Report asked for no fields" 10 shown "^Поля отчета\$"
key Return
await "the fields dialog stayed" 10 gone "^Поля отчета\$"
await "Save, Report opened no dialog" 10 shown "^$report_title\$"
key Return
await "the report dialog stayed" 10 gone "^$report_title\$"
report="$documents/Results/$(basename "${expected%.txt}").pdf"
await "Report wrote no $(basename "$report")" 20 test -s "$report"
compare_pages "$work/windows/$out_name/$(basename "$report")" "$report" "the companion's report"
echo "windows-wine-check: the viewer's report renders as the companion's, page for page"

# "Каталог": Data read with its subfolders, every row of it saved as the summary; the subfolders'
# samples are among them by their file names below Data.
catalogue_title='Каталог результатов'
key alt+t
await "Alt+T opened no catalogue" 10 shown "^$catalogue_title\$"
sleep 3
shot windows-catalogue.png
summary_title='Запись показанных результатов как сводной таблицы'
key ctrl+s
await "the catalogue's Ctrl+S opened no dialog" 10 shown "^$summary_title\$"
key Return
await "the summary dialog stayed" 10 gone "^$summary_title\$"
summary="$documents/Results/summary.csv"
await "the catalogue wrote no summary.csv" 10 test -s "$summary"
for sample in "${sample_paths[@]}"; do
  grep -qF "/Data/$sample;" "$summary" || { cat "$summary"; fail "the catalogue's summary has no row of $sample"; }
done
echo "windows-wine-check: the catalogue lists Data with ${sample_folders[*]}: its summary has a row of each of the ${#sample_paths[@]} samples"
key Escape
await "Escape left the catalogue open" 10 gone "^$catalogue_title\$"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
key alt+F4
await "the viewer did not close" 10 gone "^$main_title\$"

# The uninstaller: the program, its entries and its keys go; of Data only the unchanged samples.
# NSIS's uninstaller runs on from a copy of itself in the temporary folder.
run_pages "$programs/Uninstall.exe" windows-uninstall
await "the uninstaller left tallyscope.exe" 60 test ! -e "$programs/tallyscope.exe"
await "the uninstaller left the Start-menu entries" 30 test ! -e "$menu_folder"
[ -f "$documents/Results/$(basename "$expected")" ] || fail "the uninstaller removed the user's results"
# Of Data only the user's files and the changed samples, and of the sample subfolders only the one
# that holds some of them.
expect_tree "$data" "Data after uninstalling" "$kept_folder" "${users_files[@]}" "${changed_samples[@]}"
expect_users_files "the uninstaller"
[ ! -e "$programs/Samples" ] || fail "the uninstaller left the kept samples in the program's folder"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry stayed"
wine reg query 'HKCU\Software\ORSA' >/dev/null 2>&1 && fail "the key HKCU\\Software\\ORSA stayed"
echo "windows-wine-check: uninstalled; Data keeps the user's files and the changed samples, $kept_folder with them, the other sample subfolders are gone, Results keeps the viewer's files, no key stays"
echo "windows-wine-check: all checks passed ($((SECONDS - started)) s after the build)"
