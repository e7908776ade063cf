#!/usr/bin/env bash
# Runs the command given on a display: the one set, or where none is set, a private Xvfb screen
# of 1280 x 1024 that ends with the command. Tests that read the real screen need one.
set -euo pipefail

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
exec "$@"
