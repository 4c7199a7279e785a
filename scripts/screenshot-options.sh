#!/usr/bin/env bash
# Takes screenshots of the settings dialog under a virtual X server (Xvfb), on copies of the
# supplied database: the General page in Hungarian, English and German, and the other pages in
# English.
# Usage: scripts/screenshot-options.sh [out-folder]   (build folder: $PARVEX_BUILD_DIR, else build/)
set -euo pipefail
. "$(dirname "$0")/demo-common.sh"
out=$(realpath -m "${1:-$build}")
build_targets options_demo supplied_database host_sqlite
mkdir -p "$out"
shots=()
shoot() {
  local file=$1
  shift
  on_virtual_display 800x600 "$build/tests/options_demo" --screenshot "$file" "$@"
  shots+=("$file")
}
for language in HUN DLL DEU; do
  shoot "$out/options-general-$language.png" --language "$language"
done
for page in 1 2 3 4; do
  shoot "$out/options-page-$page.png" --language DLL --page "$page"
done
echo "${shots[@]}"
