#!/usr/bin/env bash
# Configures and builds into build/ (or $ZV_BUILD_DIR).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZV_BUILD_DIR:-$RAIZ/build}"
# compiler cache shared between clones of the project (paths made relative to the root)
export CCACHE_BASEDIR="$RAIZ" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
# a header that gained Q_OBJECT after the folder was first built is only seen by automoc
# when its scan runs again
find "$BUILD" -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build "$BUILD" -j "$(nproc)"
