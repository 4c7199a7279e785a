#!/usr/bin/env bash
# Takes a screenshot of the printer and tray choice under a virtual X server (Xvfb), over the
# queues of a private test print scheduler (started for the shot and stopped after it; needs
# root, like the printing tests). Extra arguments go to the demo (--printer, --bin-id,
# --no-bins, --language).
# Usage: scripts/screenshot-printer-settings.sh [out.png] [demo options], in any order
#        (build folder: $PARVEX_BUILD_DIR, else build/)
set -euo pipefail
. "$(dirname "$0")/demo-common.sh"
split_shot_args "--printer --bin-id --language" "$@"
out=$(realpath -m -- "${out:-$build/printer-settings.png}")
mkdir -p "$(dirname "$out")"
build_targets printer_settings_demo
server=$(mktemp -d /tmp/parvex-shot-XXXXXX)
trap '"$root/scripts/print-test-server.sh" stop "$server"' EXIT
"$root/scripts/print-test-server.sh" start "$server" "$root/tests/support/cups" >/dev/null
CUPS_SERVER=$server/cups.sock on_virtual_display 640x400 \
  "$build/tests/printer_settings_demo" --screenshot "$out" ${demo_options[@]+"${demo_options[@]}"}
echo "$out"
