#!/usr/bin/env bash
# Installs what is missing, builds, and starts the button program
# (with any argument, the navbar program).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
"$top/scripts/install-deps.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${WG_JOBS:-$(nproc)}"
prog=btnforge
if [ $# -gt 0 ]; then prog=barsmith; fi
if [ ! -x "build/bin/$prog" ]; then
  echo "$prog is not built yet in this version." >&2
  exit 1
fi
exec "build/bin/$prog"
