#!/usr/bin/env bash
# Builds and starts the operator application.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
if [ ! -x "$root/build/bin/Kestrome" ]; then
  echo "Built into $root/build/bin. The launcher Kestrome is not part of this build yet."
  exit 0
fi
exec "$root/build/bin/Kestrome" "$@"
