#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Parvex need.
# Fast when everything is already there: apt is only asked when a package is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-l10n-tools libgl-dev libxcb1-dev
  libsqlite3-dev libsqlite3-0 sqlite3
  libjpeg62-turbo-dev
  libcups2-dev cups cups-client printer-driver-cups-pdf
  fonts-liberation2
  libgtest-dev libgmock-dev
  xvfb xauth x11-utils evilwm poppler-utils ghostscript zbar-tools qt6-translations-l10n
  strace
)
# Benchmarks compare against other libraries; only install them when asked for.
if [ "${PARVEX_BENCH:-0}" = 1 ]; then
  packages+=(libbenchmark-dev libzint-dev glabels time)
fi
# The fuzz target (scripts/fuzz-xml-job.sh) is built with clang and libFuzzer; only when asked for.
if [ "${PARVEX_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
