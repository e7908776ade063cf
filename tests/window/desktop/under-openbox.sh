#!/usr/bin/env bash
# The viewer on a real desktop: its own Xvfb screen with the openbox window manager, driven by real
# key and pointer events from xdotool, the windows read through the window manager's own view.
#   under-openbox.sh PROGRAM
# PROGRAM is the viewer, with its samples in the Data folder beside it. Walks the keyboard route
# to "О программе" by F10 and by Alt and presses OK there; reads the allowed actions of both
# windows; restores and maximises the main window again through the window manager; opens a
# sample by Alt+D; presses Tab and Shift+Tab in the analysis text and saves it unchanged; points
# at a bar, loads another sample and finds its chart equal to a fresh load's.
# Exits 77 (skipped) with a line saying why where Xvfb or openbox cannot start.
set -euo pipefail

program=$(realpath "$1")
data=$(dirname "$program")/Data
source "$(dirname "$0")/openbox-session.sh"
need_tools Xvfb openbox xdotool xprop xwininfo convert
start_xvfb
# Openbox as Debian configures it, with two keys more that ask it to restore and to maximise.
sed 's|<keyboard>|<keyboard><keybind key="C-A-r"><action name="Unmaximize"/></keybind><keybind key="C-A-m"><action name="Maximize"/></keybind>|' \
  /etc/xdg/openbox/rc.xml >"$work/rc.xml"
start_openbox --config-file "$work/rc.xml"

has_state() { xprop -id "$main" _NET_WM_STATE | grep -q "$1"; }
lacks_state() { ! xprop -id "$main" _NET_WM_STATE | grep -q "$1"; }
# Starts the viewer and waits for its main window, maximised and active.
start_program() {
  "$program" >>"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=($program_pid)
  await "the main window" shown 'Кольца Ландольта'
  main=$(window_named 'Кольца Ландольта')
  await "the main window maximised" has_state _NET_WM_STATE_MAXIMIZED_VERT
  xdotool windowactivate --sync "$main"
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


start_program

# F10 opens the window menu, whose last entry is "О программе"; OK is the About window's default.
through_menu F10 "Up Return"
await "About by F10" shown "^О программе$"
about=$(window_named '^О программе$')
expect_actions "$about" "the About window" +CLOSE +MOVE -MINIMIZE -MAXIMIZE_HORZ -MAXIMIZE_VERT -RESIZE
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
# once restored.
expect_actions "$main" "the maximised main window" +CLOSE +MINIMIZE +MAXIMIZE_HORZ +MAXIMIZE_VERT
xdotool windowactivate --sync "$main"
xdotool key ctrl+alt+r
await "restored" lacks_state _NET_WM_STATE_MAXIMIZED_VERT
await "restored to a 1024-pixel client width" sh -c "xwininfo -id $main | grep -q 'Width: 1024$'"
restored_height=$(xwininfo -id "$main" | sed -n 's/^ *Height: //p')
menu_height=$((restored_height - 730))
expect_actions "$main" "the restored main window" +CLOSE +MINIMIZE +MAXIMIZE_HORZ +MAXIMIZE_VERT +MOVE
xdotool key ctrl+alt+m
await "maximised again" has_state _NET_WM_STATE_MAXIMIZED_VERT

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

open_sample "$data/many-errors.krp"

# Tab and Shift+Tab in the analysis text move the keyboard and type nothing into it.
eval "$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left X: */left=/p; s/^ *Absolute upper-left Y: */top=/p')"
client_top=$((top + menu_height))
save_analysis "$work/before.txt"
xdotool mousemove $((left + 300)) $((client_top + 500)) click 1
xdotool key Tab Tab shift+Tab Tab
save_analysis "$work/after.txt"
cmp "$work/before.txt" "$work/after.txt" || fail "Tab changed the saved analysis"
! grep -q $'\t' "$work/after.txt" || fail "the saved analysis holds a tab"

# Points at an error bar (the chart's bars are its only red pixels), then leaves the chart.
save_chart "$work/first.gif"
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

echo "PASS: keyboard route, frames, Tab and a new load's chart under openbox"
