#!/usr/bin/env bash
# The viewer on a real desktop: its own Xvfb screen with a real window manager, driven by real
# key and pointer events from xdotool, the windows read through the window manager's own view.
#   under-window-manager.sh WM PROGRAM
# WM is openbox, metacity, xfwm4, icewm or fluxbox (the compositing ones with their compositor
# on); PROGRAM is the viewer, with its samples in the Data folder beside it. Starts the viewer
# with a sample on its command line, which shows at the About window's OK; walks the keyboard
# route to "О программе" by F10 and by Alt and presses OK there; reads the allowed actions of both
# windows; restores, resizes and maximises the main window through the window manager, twice;
# opens a sample by Alt+D; presses Tab and Shift+Tab in the analysis text and saves it unchanged;
# saves the chart ten times in a row, each picture equal to what the screen shows there; points at
# a bar, loads another sample and finds its chart equal to a fresh load's.
# Exits 77 (skipped) with a line saying why where Xvfb or the window manager cannot start.
set -euo pipefail

wm=$1
program=$(realpath "$2")
data=$(dirname "$program")/Data
source "$(dirname "$0")/desktop-session.sh"
need_tools Xvfb "$wm" dbus-run-session xdotool xclip xprop xwininfo wmctrl convert import compare
start_desktop_screen

# Each as Debian configures it, on a session bus of its own for the settings services they ask for.
export HOME=$work
case $wm in
  openbox) wm_command=(openbox --sm-disable) resize_button=3 ;;
  metacity) wm_command=(metacity --sm-disable --composite) resize_button=2 ;;
  xfwm4) wm_command=(xfwm4 --compositor=on --sm-client-disable) resize_button=3 ;;
  icewm) wm_command=(icewm) resize_button=3 ;;
  fluxbox)
    # Its default style has fbsetbg set the background, which on this screen fails and says so
    # in a window of its own: one that may come up late and take the keyboard from the viewer.
    mkdir -p "$HOME/.fluxbox"
    echo 'background: none' >"$HOME/.fluxbox/overlay"
    wm_command=(fluxbox) resize_button=3 ;;
  *) fail "no such window manager here: $wm" ;;
esac
dbus-run-session -- "${wm_command[@]}" >"$work/wm.log" 2>&1 &
pids+=($!)
if ! (await "$wm" sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id"') 2>/dev/null; then
  echo "SKIP: $wm did not start here; its log ends:"
  tail -n 5 "$work/wm.log"
  exit 77
fi

has_state() { xprop -id "$main" _NET_WM_STATE | grep -q "$1"; }
lacks_state() { ! xprop -id "$main" _NET_WM_STATE | grep -q "$1"; }
# Starts the viewer (with the arguments given) and waits for its main window, maximised, and
# active unless a file was given.
start_program() {
  "$program" "$@" >>"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=($program_pid)
  await "the main window" shown 'Кольца Ландольта'
  main=$(window_named 'Кольца Ландольта')
  await "the main window maximised" has_state _NET_WM_STATE_MAXIMIZED_VERT
  [ $# -gt 0 ] || xdotool windowactivate --sync "$main"
}

actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
# Each of the actions that follow $1 must be allowed ("+NAME") or not ("-NAME").
expect_actions() {
  local window=$1 name=$2
  shift 2
  local allowed
  allowed=$(actions "$window")
  for expected in "$@"; do
    local action=_NET_WM_ACTION_${expected:1}
    case $expected in
      +*) grep -q "$action\b" <<<"$allowed" || fail "$name lacks $action: $allowed" ;;
      -*) ! grep -q "$action\b" <<<"$allowed" || fail "$name allows $action: $allowed" ;;
    esac
  done
}


# Opens a sample through "Data" (Alt+D) and the toolkit's own dialog: the name typed, then Enter.
open_sample() {
  xdotool windowactivate --sync "$main"
  xdotool key alt+d
  await "the open dialog" shown 'Данные по методике'
  enter_path "$1" 'Данные по методике'
}
# Saves through "Save" (Alt+S) and the entry given (A or C) under the path given.
save_as() {
  local entry=$1 path=$2 title=$3
  xdotool windowactivate --sync "$main"
  through_menu alt+s "$entry"
  await "the save dialog" shown "$title"
  enter_path "$path" "$title"
  await "$path written" test -s "$path"
}
save_chart() { save_as c "$1" 'Запись графика'; }
save_analysis() { save_as a "$1" 'Запись результатов анализа'; }

# The main window's client area on the screen: left, top, width and height.
client_area() {
  eval "$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left X: */left=/p; s/^ *Absolute upper-left Y: */top=/p;
                                        s/^ *Width: */width=/p; s/^ *Height: */height=/p')"
}
has_size() { client_area; [ "$width" = "$1" ] && [ "$height" = "$2" ]; }
# Restores the main window through the window manager and checks its 1024 x 730 work area below
# the menu bar, which neither a resize asked of the window manager nor a drag changes for long;
# then maximises it again.
restore_and_maximise() {
  wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
  await "restored" lacks_state _NET_WM_STATE_MAXIMIZED_VERT
  await "restored to a 1024-pixel client width" sh -c "xwininfo -id $main | grep -q 'Width: 1024$'"
  client_area
  restored_height=$height
  menu_height=$((restored_height - 730))
  [ "$menu_height" -gt 10 ] && [ "$menu_height" -lt 40 ] || fail "a restored height of $restored_height"
  expect_actions "$main" "the restored main window" +CLOSE +MINIMIZE +MAXIMIZE_HORZ +MAXIMIZE_VERT +MOVE
  xdotool windowsize "$main" 1200 900
  sleep 0.5
  await "the restored size kept after a resize" has_size 1024 "$restored_height"
  # Alt and the window manager's resize button dragged over the window, as a user resizes it: over
  # the chart, since a window manager that lets the press through would paste the selection into
  # the analysis text with the middle button, or open its menu with the right one.
  client_area
  xdotool mousemove $((left + 500)) $((top + 200)) keydown alt mousedown "$resize_button"
  for _ in $(seq 10); do xdotool mousemove_relative 15 10; sleep 0.05; done
  xdotool mouseup "$resize_button" keyup alt
  await "the restored size kept after a drag" has_size 1024 "$restored_height"
  wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
  await "maximised again" has_state _NET_WM_STATE_MAXIMIZED_VERT
  await "the maximised window larger" sh -c "xwininfo -id $main | grep -q 'Width: 1280$'"
}

# A result file on the command line, as a file manager's "Open with" gives it: the About window
# first, with the keyboard, and the file shown at its OK.
start_program "$data/typical.krp"
await "the About window at start" shown "^О программе$"
about=$(window_named '^О программе$')
await "the About window takes the keyboard at start" sh -c "[ \$(xdotool getactivewindow) = $about ]"
xdotool key Return
await "OK by Enter at start" gone "^О программе$"
save_analysis "$work/from-argument.txt"
grep -aq 'P0412\|0412' "$work/from-argument.txt" || fail "the file of the command line is not shown"

# F10 opens the window menu, whose last entry is "О программе"; OK is the About window's default.
xdotool windowactivate --sync "$main"
through_menu F10 "Up Return"
await "About by F10" shown "^О программе$"
about=$(window_named '^О программе$')
about_actions=(+CLOSE -MAXIMIZE_HORZ -MAXIMIZE_VERT)
[ "$wm" = openbox ] && about_actions+=(+MOVE -MINIMIZE)
# icewm offers a resize of every window, fixed ones too.
[ "$wm" = icewm ] || about_actions+=(-RESIZE)
expect_actions "$about" "the About window" "${about_actions[@]}"
await "the About window takes the keyboard" sh -c "[ \$(xdotool getactivewindow) = $about ]"
xdotool key Return
await "OK by Enter" gone "^О программе$"

# Alt alone puts the keyboard on the menu bar's first entry; Down opens it.
xdotool windowactivate --sync "$main"
xdotool key alt
through_menu Down "Up Return"
await "About by Alt" shown "^О программе$"
await "the About window takes the keyboard again" sh -c "[ \$(xdotool getactivewindow) = $about ]"
xdotool key Return
await "OK by Enter again" gone "^О программе$"

# The main window: a fixed frame that the window manager can still minimise and maximise, also
# once restored, and again after that.
expect_actions "$main" "the maximised main window" +CLOSE +MINIMIZE +MAXIMIZE_HORZ +MAXIMIZE_VERT
restore_and_maximise
restore_and_maximise

open_sample "$data/many-errors.krp"

# Tab and Shift+Tab in the analysis text move the keyboard and type nothing into it.
client_area
client_top=$((top + menu_height))
save_analysis "$work/before.txt"
xdotool mousemove $((left + 300)) $((client_top + 500)) click 1
xdotool key Tab Tab shift+Tab Tab
save_analysis "$work/after.txt"
cmp "$work/before.txt" "$work/after.txt" || fail "Tab changed the saved analysis"
! grep -q $'\t' "$work/after.txt" || fail "the saved analysis holds a tab"

# Ten saves of the chart in a row, each picture what the screen shows over the chart once the
# save dialog has gone: never a trace of the dialog.
xdotool mousemove $((left + 300)) $((client_top + 500))
chart_crop=1023x369+$((left + 1))+$((client_top + 1))
for i in $(seq 10); do
  save_chart "$work/save-$i.gif"
  import -window root -crop "$chart_crop" +repage "$work/screen-$i.png"
  # The picture holds 256 colours at most, the screen's smoothed letters more: each pixel within a
  # few per cent of the screen's, which no trace of a dialog is.
  differing=$(compare -fuzz 4% -metric AE "$work/save-$i.gif" "$work/screen-$i.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "save $i of the chart differs from the screen in $differing pixels"
done
cmp "$work/save-1.gif" "$work/save-10.gif" || fail "the first and the tenth picture of the chart differ"

# Points at an error bar (the chart's bars are its only red pixels), then leaves the chart.
cp "$work/save-1.gif" "$work/first.gif"
convert "$work/first.gif" txt:"$work/first.txt"
bar=$(grep -m 1 '#FF0000' "$work/first.txt" | cut -d: -f1 || true)
[ -n "$bar" ] || fail "no error bar in the chart"
bar_x=$((left + 1 + ${bar%,*} + 2))
bar_y=$((client_top + 1 + ${bar#*,} + 2))
xdotool mousemove "$bar_x" "$bar_y"
sleep 0.2
xdotool mousemove $((left + 300)) $((client_top + 500))
save_chart "$work/pointed.gif"
! cmp -s "$work/first.gif" "$work/pointed.gif" || fail "pointing at the bar at $bar showed no error details"

# Another subject loaded after that shows none of the first one's error details: its chart is
# the one that a program just started shows.
open_sample "$data/typical.krp"
save_chart "$work/second.gif"
kill "$program_pid"
await "the viewer ends" eval '! kill -0 $program_pid'
start_program
through_menu F10 "Up Return"
await "About once more" shown "^О программе$"
xdotool key Return
await "OK once more" gone "^О программе$"
open_sample "$data/typical.krp"
save_chart "$work/fresh.gif"
cmp "$work/second.gif" "$work/fresh.gif" || fail "the chart loaded after pointing at a bar differs from a fresh load's"

# Some thirty file dialogs shown, and not a word from them on stderr.
! grep -q 'QPixmap' "$work/program.log" || fail "the dialogs wrote to stderr: $(grep -m 1 QPixmap "$work/program.log")"

echo "PASS: command line, keyboard route, frames, Tab, ten chart saves and a new load's chart under $wm"
