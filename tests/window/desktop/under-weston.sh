#!/usr/bin/env bash
# Runs the command given as an X client of Xwayland under weston's headless compositor: the way
# Debian's default desktop, a Wayland session, runs a Qt program without Qt's Wayland plugin.
# Where weston or Xwayland cannot start here, says why and exits 77, which the test counts as
# skipped.
set -euo pipefail

for program in weston Xwayland; do
  if ! command -v "$program" >/dev/null; then
    echo "SKIP: $program is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

# In /tmp, whatever TMPDIR says: the compositor's socket lies here, and a socket's path holds 107
# bytes at most, fewer than a folder named in Cyrillic takes.
runtime=$(mktemp -d /tmp/tallyscope-weston.XXXXXX)
chmod 700 "$runtime"
log=$runtime/weston.log
socket=tallyscope-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --xwayland --no-config --idle-time=0 \
  --socket="$socket" --width=1280 --height=1024 >"$log" 2>&1 &
weston=$!
cleanup() {
  kill "$weston" 2>/dev/null || true
  wait "$weston" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Xwayland takes the lowest free display number, which weston names in its log.
display=
for _ in $(seq 100); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9][0-9]*\).*/\1/p' "$log")
  [ -n "$display" ] && break
  kill -0 "$weston" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "SKIP: weston with Xwayland did not start here; its log ends:"
  tail -n 5 "$log"
  exit 77
fi

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland DISPLAY=$display QT_QPA_PLATFORM=xcb "$@"
