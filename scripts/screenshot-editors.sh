#!/usr/bin/env bash
# Takes screenshots of the airline and city-code editors under a virtual X server (Xvfb), on
# copies of the supplied database: the airline grid, the airline dialog on Lufthansa (020) with
# a demo logo and on American Airlines (001) whose logo file is no picture, and the city-code
# grid. Extra arguments go to the demo (--language).
# Usage: scripts/screenshot-editors.sh [out-folder] [demo options], in any order
#        (build folder: $PARVEX_BUILD_DIR, else build/)
set -euo pipefail
. "$(dirname "$0")/demo-common.sh"
split_shot_args "--edit --language" "$@"
out=$(realpath -m -- "${out:-$build}")
build_targets editors_demo supplied_database host_sqlite
mkdir -p "$out"
shoot() {
  on_virtual_display 800x600 "$build/tests/editors_demo" --screenshot "$@" ${demo_options[@]+"${demo_options[@]}"}
}
shoot "$out/airline-grid.png"
shoot "$out/airline-dialog.png" --edit 020
shoot "$out/airline-dialog-unreadable-logo.png" --edit 001
shoot "$out/city-grid.png" --cities
echo "$out/airline-grid.png $out/airline-dialog.png $out/airline-dialog-unreadable-logo.png $out/city-grid.png"
