#!/usr/bin/env bash
# Starts the operator window the way a host program does, through RunParvexModal from the C test
# host, under a virtual X server (Xvfb), on fresh copies of the supplied database with an owner
# line and a job of two entries, three labels in all; takes a screenshot once the window is up,
# then ends the host.
# With --ombrel, the database is the Ombrel edition's, with the option list and the HAWB barcode
# (prefix "HB") switched on.
# Usage: scripts/screenshot-main-window.sh [--ombrel] [out.png], in any order   (build folder: $PARVEX_BUILD_DIR, else build/)
set -euo pipefail
. "$(dirname "$0")/demo-common.sh"
split_shot_args "" "$@"
ombrel=0
for option in ${demo_options[@]+"${demo_options[@]}"}; do
  case $option in
    --ombrel) ombrel=1 ;;
    *) echo "Unknown option $option." >&2; exit 2 ;;
  esac
done
out=$(realpath -m -- "${out:-$build/main-window.png}")
mkdir -p "$(dirname "$out")"
build_targets Parvex parvex_host supplied_database host_sqlite host_help screen_grab
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/Parvex" "$data/run"
cp "$build/bin/fixdb" "$build/bin/userdb" "$data/Parvex/"
chmod 700 "$data/run"
python3 - "$data/Parvex/userdb" "$ombrel" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
settings = [('OWNER', 'Orvane Air Cargo Handling Ltd.')]
if sys.argv[2] == '1':
    settings += [('OMBRELMOD', '1'), ('OPTINFOFROMLIST', '1'), ('SHOWHAWBBARCODE', '1'), ('HAWBBARCODEPREFIX', 'HB')]
db.executemany("insert or replace into config (cMegNev, cValue) values (?, ?)", settings)
db.commit()
PY
cat > "$data/job.xml" <<'XML'
<?xml version="1.0"?><PVJOB><LABEL><AWB>125-12345675</AWB><HAWB>H1</HAWB><DEST>BUD</DEST><FIRSTTRP>VIE</FIRSTTRP><TOTALPCS>3</TOTALPCS><HAWBPCS>2</HAWBPCS><STARTSEQNUM>1</STARTSEQNUM><NOSEQNUM>0</NOSEQNUM></LABEL><LABEL><AWB>020-1234567</AWB><DEST>FRA</DEST><TOTALPCS>1</TOTALPCS></LABEL></PVJOB>
XML
# The screenshot is taken 2.5 s after the window shows; the host is ended after it, as nobody is
# there to close the window.
PARVEX_COMMON_APPDATA="$data" XDG_RUNTIME_DIR="$data/run" \
  on_virtual_display 800x600 bash -c '"$1" "$2" modal "$3" - "$4" & host=$!; "$5" "$6" 2500; kill $host; wait $host || true' \
  _ "$build/tests/parvex_host" "$build/bin/libParvex.so" "$build/bin/" "$data/job.xml" "$build/tests/screen_grab" "$out"
echo "$out"
