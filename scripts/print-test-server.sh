#!/usr/bin/env bash
# A private CUPS scheduler for the printing tests, so that they print through real queues without
# touching the machine's own printers.
#
#   scripts/print-test-server.sh start DIR PPD_FOLDER
#   scripts/print-test-server.sh stop DIR
#
# DIR holds the scheduler's configuration, spool, logs and the printed output; its socket is
# DIR/cups.sock (tests set CUPS_SERVER to it). DIR must lie where the print filters, which run as
# user lp, can reach it (under /tmp, not under a private home folder). Queues:
#   ParvexPdf        cups-pdf: each job becomes DIR/pdf/<job title>*.pdf
#   ParvexPdfLetter  the same cups-pdf output, but the queue's default paper is Letter
#   ParvexTrays      a PostScript printer with the trays Upper, Lower and Manual and Letter as
#                    its default paper; each job overwrites DIR/trays/out.ps, whose
#                    "%%BeginFeature: *InputSlot" names the tray
#   ParvexRejects    a queue that does not accept jobs
#   ParvexTrayNames  trays whose names are longer than a tray list shows (output thrown away)
# cups-pdf reads its settings only from /etc/cups, so a settings file named after DIR goes there
# while the scheduler runs; this needs root, as cups-pdf's backend runs only as root.
set -euo pipefail

cmd=${1:?start or stop}
dir=${2:?folder of the scheduler}
tag=parvex$(printf '%s' "$dir" | sha1sum | cut -c1-10)
pdf_conf=/etc/cups/cups-pdf-$tag.conf

stop_server() {
  if [ -f "$dir/cupsd.pid" ]; then
    local pid
    pid=$(cat "$dir/cupsd.pid")
    if kill "$pid" 2>/dev/null; then
      for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$dir/cupsd.pid"
  fi
  rm -f "$pdf_conf"
}

case "$cmd" in
stop)
  stop_server
  rm -rf "$dir"
  exit 0
  ;;
start) ;;
*) echo "usage: $0 start DIR PPD_FOLDER | stop DIR" >&2; exit 2 ;;
esac

ppds=${3:?folder of the PPD files of the test printers}
if [ "$(id -u)" -ne 0 ]; then
  echo "The printing tests need root: cups-pdf prints only for a scheduler that runs as root." >&2
  exit 1
fi
stop_server
rm -rf "$dir"
mkdir -p "$dir"/{conf/ppd,spool/tmp,cache,state,log,pdf,pdfspool,trays}
chmod 755 "$dir" "$dir/pdf" "$dir/trays"
chmod 1777 "$dir/pdfspool"

cat >"$dir/conf/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice Yes
User lp
Group lp
SystemGroup root
EOF
cat >"$pdf_conf" <<EOF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/pdfspool
Log $dir/log
UserUMask 0022
EOF

setsid /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
  </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"

export CUPS_SERVER=$dir/cups.sock
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.1
done
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  echo "The test print scheduler did not start; see $dir/log." >&2
  cat "$dir/log/cupsd.out" >&2 || true
  exit 1
fi

# lpadmin warns that printer drivers are deprecated: harmless here.
lpadmin -p ParvexPdf -E -v "cups-pdf:/$tag" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
lpadmin -p ParvexPdfLetter -E -v "cups-pdf:/$tag" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
  -o PageSize=Letter 2>/dev/null
lpadmin -p ParvexTrays -E -v "file://$dir/trays/out.ps" -P "$ppds/trays.ppd" 2>/dev/null
lpadmin -p ParvexRejects -E -v file:///dev/null -P "$ppds/trays.ppd" 2>/dev/null
lpadmin -p ParvexTrayNames -E -v file:///dev/null -P "$ppds/traynames.ppd" 2>/dev/null
cupsreject ParvexRejects
echo "Test print scheduler running in $dir"
