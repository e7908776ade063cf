#!/usr/bin/env bash
# Runs a program against a print system of its own: a CUPS scheduler on a free port of 127.0.0.1
# with its configuration, spool and logs in a temporary folder, and two cups-pdf printers that
# write their PDF files there, one for A4 paper (the default) and one for US Letter. The program
# finds it through CUPS_SERVER, and the files through
#   TALLYSCOPE_PRINT_OUTPUT  the folder the printers write into
#   TALLYSCOPE_PRINT_JOBS    the scheduler's spool, where each job's document is kept as sent
# Exits 77 (skipped) where the scheduler cannot run: cups-pdf needs the scheduler to run as root,
# and reads its settings from /etc/cups only, where one file per printer is put for the run.
set -uo pipefail

skip() { echo "skipped: $*" >&2; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "the cups-pdf printer needs a scheduler running as root"
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin command -v "$tool" >/dev/null || skip "$tool is missing"
done
PATH=$PATH:/usr/sbin
backend=/usr/lib/cups/backend/cups-pdf
driver=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$backend" ] && [ -f "$driver" ] || skip "printer-driver-cups-pdf is not installed"

base=$(mktemp -d /tmp/tallyscope-cups.XXXXXX)
# The filters run as the scheduler's user lp, and must reach the spool.
chmod 755 "$base"
mkdir -p "$base"/{etc,spool,tmp,cache,state,log,out,pdf-spool}
chmod 1777 "$base/tmp" "$base/out" "$base/pdf-spool"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
instance=tallyscope-$$
printers=()
scheduler=

finish() {
  [ -n "$scheduler" ] && kill "$scheduler" 2>/dev/null && wait "$scheduler" 2>/dev/null
  rm -f /etc/cups/cups-pdf-"$instance"-*.conf
  rm -rf "$base"
}
trap finish EXIT
# A test stopped from outside (ctest's time limit) still takes its scheduler and files along.
trap 'exit 143' TERM INT

cat >"$base/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$base/etc/cups-files.conf" <<CONF
ServerRoot $base/etc
RequestRoot $base/spool
TempDir $base/tmp
CacheDir $base/cache
StateDir $base/state
ErrorLog $base/log/error_log
AccessLog $base/log/access_log
PageLog $base/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF

cupsd -f -c "$base/etc/cupsd.conf" -s "$base/etc/cups-files.conf" &
scheduler=$!
export CUPS_SERVER=127.0.0.1:$port
# lpstat says it in the caller's language; its words are read here in English.
scheduler_running() {
  LC_ALL=C.UTF-8 lpstat -r 2>/dev/null | grep -q "is running"
}
for _ in $(seq 100); do
  scheduler_running && break
  kill -0 "$scheduler" 2>/dev/null || skip "cupsd did not start: $(tail -3 "$base/log/error_log" 2>/dev/null)"
  sleep 0.1
done
scheduler_running || skip "cupsd does not answer on $CUPS_SERVER"

for paper in A4 Letter; do
  name=tallyscope-$(echo "$paper" | tr A-Z a-z)
  cat >/etc/cups/cups-pdf-"$instance"-"$paper".conf <<CONF
Out $base/out
AnonDirName $base/out
Spool $base/pdf-spool
Log $base/log
PDFVer 1.4
CONF
  lpadmin -p "$name" -E -v "cups-pdf:/$instance-$paper" -P "$driver" -o PageSize="$paper" 2>/dev/null \
    || skip "the cups-pdf printer $name cannot be set up"
done
lpadmin -d tallyscope-a4

export TALLYSCOPE_PRINT_OUTPUT=$base/out TALLYSCOPE_PRINT_JOBS=$base/spool
"$@"
exit $?
