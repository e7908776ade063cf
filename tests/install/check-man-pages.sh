#!/usr/bin/env bash
# check-man-pages.sh PAGE...: each manual page (gzip-compressed or plain roff) is UTF-8 and holds
# no run of question marks (what a generator that cannot write Cyrillic leaves of it) and no
# mangled character (U+FFFD, or UTF-8 read as Latin-1); rendered by man -l in a UTF-8 locale it
# gives no warning, shows Cyrillic, and neither of the faults above nor a roff request or font
# escape left as text. Prints each fault; exits 1 when there is one.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
export LC_ALL=C.UTF-8

for page in "$@"; do
  name=$(basename "$page")
  zcat -f "$page" >"$work/source"
  iconv -f UTF-8 -t UTF-8 "$work/source" >/dev/null 2>&1 || fail "$name is not UTF-8"
  if ! MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/shown" 2>"$work/warnings" || [ -s "$work/warnings" ]; then
    fail "$name: man -l warns:"
    cat "$work/warnings"
  fi
  for text in source shown; do
    grep -n '??' "$work/$text" && fail "$name: a run of question marks in its $text text"
    grep -nP '\x{FFFD}|[\x{00C2}-\x{00D1}][\x{0080}-\x{00BF}\x{2013}-\x{203A}\x{0152}-\x{0178}]' "$work/$text" \
      && fail "$name: a mangled character in its $text text"
  done
  grep -nP '^\s*\.[A-Za-z]{1,2}(\s|$)|\\f[BIRP]' "$work/shown" && fail "$name: roff markup shown as text"
  grep -qP '\p{Cyrillic}' "$work/shown" || fail "$name shows no Cyrillic"
done
exit "$failed"
