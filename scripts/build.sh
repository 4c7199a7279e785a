#!/usr/bin/env bash
# Installs what is missing, configures and builds into build/ (the host folder is build/bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARVEX_WERROR=$werror "$@" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
