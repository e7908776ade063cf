# The desktop that the checks and the desktop tests drive the programs on, sourced by each of them
# (tests/window/desktop/desktop-session.sh, scripts/package-check.sh, scripts/windows-wine-check.sh):
# an Xvfb screen of its own, openbox on it, the windows found by their titles, waiting for what
# they show. Whoever sources it has a work folder in `work` and an array `pids`, to which the
# processes started here are added; stop_processes ends them.

# Ends the processes in `pids` and waits for them.
stop_processes() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}

# SECONDS COMMAND...: polls the command every 0.1 s until it succeeds (0) or the time is up (1).
wait_until() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# A display of our own, exported as DISPLAY, so that nothing here disturbs another display or is
# disturbed by it: 1280 x 1024, or the WIDTHxHEIGHT given. 1 where Xvfb did not start within ten
# seconds.
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_until 10 test -s "$work/display" || return 1
  export DISPLAY=:$(cat "$work/display")
}

# Openbox on that display, with the arguments given, until it manages windows: 1 where it did not
# start within ten seconds, 2 where it started but manages no window ten seconds later.
start_openbox() {
  openbox --sm-disable "$@" >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_until 10 xprop -root -notype _NET_SUPPORTING_WM_CHECK || return 1
  wait_until 10 sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || return 2
}

# The first visible window whose title matches PATTERN (xdotool's regular expression: anchor it
# with ^ and $ for a whole title); nothing where there is none.
window_named() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
# The first visible window titled exactly TITLE (which holds no regular expression's signs).
window_titled() { window_named "^$1\$"; }
shown() { test -n "$(window_named "$1")"; }
gone() { test -z "$(window_named "$1")"; }
# Whether the window that has the keyboard has a title matching PATTERN.
active_is() { xdotool getactivewindow getwindowname 2>/dev/null | grep -q -- "$1"; }
