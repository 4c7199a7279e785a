#!/usr/bin/env bash
# Starts the launcher Kestrome under a virtual X server (Xvfb) on fresh copies of the supplied
# database and takes a screenshot while the splash screen is up, then ends the launcher (which by
# then has opened the operator window, and nobody is there to close it).
# Usage: scripts/screenshot-splash.sh [out.png]   (build folder: $PARVEX_BUILD_DIR, else build/)
set -euo pipefail
. "$(dirname "$0")/demo-common.sh"
out=$(realpath -m -- "${1:-$build/splash.png}")
mkdir -p "$(dirname "$out")"
build_targets Kestrome Parvex supplied_database host_sqlite screen_grab
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/Parvex" "$data/run"
cp "$build/bin/fixdb" "$build/bin/userdb" "$data/Parvex/"
chmod 700 "$data/run"
# The splash stays up for a second once it shows; the screenshot is taken 300 ms after it shows.
PARVEX_COMMON_APPDATA="$data" XDG_RUNTIME_DIR="$data/run" \
  on_virtual_display 800x600 bash -c '"$1" & launcher=$!; "$2" "$3" 300; shot=$?; kill $launcher 2>/dev/null; wait $launcher; exit $shot' \
  _ "$build/bin/Kestrome" "$build/tests/screen_grab" "$out"
echo "$out"
