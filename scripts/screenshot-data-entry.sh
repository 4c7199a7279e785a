#!/usr/bin/env bash
# Takes a screenshot of the operator window after three entries typed with the keyboard and
# stored with the Data Entry button's accelerator, under a virtual X server (Xvfb), on copies of the supplied database. Extra
# arguments go to the demo (--language).
# Usage: scripts/screenshot-data-entry.sh [out.png] [demo options], in any order
#        (build folder: $PARVEX_BUILD_DIR, else build/)
set -euo pipefail
. "$(dirname "$0")/demo-common.sh"
split_shot_args "--language" "$@"
out=$(realpath -m -- "${out:-$build/data-entry.png}")
mkdir -p "$(dirname "$out")"
build_targets data_entry_demo supplied_database host_sqlite
on_virtual_display 800x600 "$build/tests/data_entry_demo" --screenshot "$out" ${demo_options[@]+"${demo_options[@]}"}
echo "$out"
