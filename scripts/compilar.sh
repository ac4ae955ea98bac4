#!/usr/bin/env bash
# Configures and builds into build/ (or $ZV_BUILD_DIR).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZV_BUILD_DIR:-$RAIZ/build}"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)"
