# What the tests on a desktop of their own share, sourced by them: a work folder and the
# processes started, both gone at the end; the desktop kit's Xvfb screen, with openbox where a test
# asks for it; waiting for what the windows show; typing a path into the toolkit's file dialog.
# Where Xvfb or openbox cannot start, or a tool is missing, the test exits 77 (skipped) with a line
# saying why.
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/desktop-kit.sh"

# Every tool named must be installed.
need_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
}

work=$(mktemp -d)
pids=()
cleanup() {
  stop_processes
  rm -rf "$work"
}
trap cleanup EXIT

# Names the failure with what there was to see then: a failure may be seen only once.
fail() {
  echo "FAIL: $* (after ${SECONDS} s)"
  if [ -n "${DISPLAY:-}" ]; then
    echo "the active window then: $(xdotool getactivewindow getwindowname 2>&1 || true)"
    echo "the windows shown then: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1 | tr '\n' '|' || true)"
  fi
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    echo "$(basename "$log") ends:"
    tail -n 10 "$log"
  done
  exit 1
}

# Polls a command until it succeeds, for at most ten seconds.
await() {
  local what=$1
  shift
  wait_until 10 "$@" || fail "$what"
}

# The kit's screen, or the test is skipped.
start_desktop_screen() {
  if ! start_xvfb; then
    echo "SKIP: Xvfb did not start here"
    exit 77
  fi
}

# The kit's openbox, with the arguments given, or the test is skipped where it cannot start.
start_desktop_openbox() {
  local status=0
  start_openbox "$@" || status=$?
  case $status in
    0) ;;
    1) echo "SKIP: openbox did not start here"; exit 77 ;;
    *) fail "openbox manages windows" ;;
  esac
}

# An open menu of the program is a window named after the application.
menu_open() {
  for id in $(xdotool search --onlyvisible --class tallyscope 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = ORSA.Tallyscope ] && return 0
  done
  return 1
}

# Presses the keys that open a menu, waits for it, then presses the keys that choose in it.
through_menu() {
  xdotool key $1
  await "a menu opened by $1" menu_open
  xdotool key $2
  await "the menu closed by $2" eval '! menu_open'
}

# Starts the viewer PROGRAM, its output in $work/program.log, and confirms the About window by
# keyboard (F10, Up, Enter; Enter for OK), so that "Data" comes on; sets `main` to the main
# window's id, active at the end.
start_viewer_confirmed() {
  "$1" >"$work/program.log" 2>&1 &
  pids+=($!)
  await "the main window" shown 'Кольца Ландольта'
  main=$(window_named 'Кольца Ландольта')
  xdotool windowactivate --sync "$main"
  through_menu F10 "Up Return"
  await "the About window" shown "^О программе$"
  await "the About window takes the keyboard" active_is "^О программе$"
  xdotool key Return
  await "OK by Enter" gone "^О программе$"
  xdotool windowactivate --sync "$main"
}

clipboard_holds() {
  [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# Types a full path into the focused file dialog's name box and presses Enter. The name box's
# completer may take the first Enter to close its list; Enter goes again only to a dialog still shown.
enter_path() {
  local path=$1 title=$2
  # Typed before the window manager gives the dialog the keyboard, the name would go into the main
  # window's analysis text, which then asks to be saved at the next "Data".
  await "the dialog \"$title\" has the keyboard" active_is "$title"
  # A character that the keyboard map lacks (Cyrillic, on the test's X server) would be typed
  # through a key that xdotool maps to it for the moment, and the next mapping may come before the
  # program has read the key: such a name is pasted, as the users paste a path they copied, once
  # xclip, which serves the clipboard from the background, holds it.
  local pasted=false
  if LC_ALL=C.UTF-8 grep -qP '[^\x00-\x7F]' <<<"$path"; then
    pasted=true
    printf %s "$path" | xclip -selection clipboard >/dev/null 2>&1
    await "the clipboard holds $path" clipboard_holds "$path"
  fi
  # On a busy machine a key may reach the name box before it is ready for it: the name goes in
  # once more while the dialog stays.
  for _ in 1 2; do
    xdotool key ctrl+a
    if $pasted; then
      xdotool key ctrl+v
    else
      xdotool type --delay 0 "$path"
    fi
    for _ in 1 2 3; do
      xdotool key Return
      for _ in $(seq 15); do
        gone "$title" && return 0
        sleep 0.1
      done
    done
  done
  fail "the dialog \"$title\" took no $path"
}
