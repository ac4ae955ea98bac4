#!/usr/bin/env bash
# Configures and builds into build/ (or $ZV_BUILD_DIR).
#   ZV_BUILD_TYPE  the build type: "Teste" (default: the tests' and CI's build, no optimisation
#                  and no debug information) or "Release" (the program the run command starts)
#   ZV_JOBS        parallel jobs (default: the machine's cores)
# Further arguments go to CMake's configure step.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZV_BUILD_DIR:-$RAIZ/build}"
TIPO="${ZV_BUILD_TYPE:-Teste}"
JOBS="${ZV_JOBS:-$(nproc)}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
tipo_atual=""
[ -f "$BUILD/CMakeCache.txt" ] && tipo_atual="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")"
if [ ! -f "$BUILD/build.ninja" ] || [ "$tipo_atual" != "$TIPO" ] || [ $# -gt 0 ]; then
  cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$TIPO" "$@" >/dev/null
fi
# a header that gained Q_OBJECT after the folder was first built is only seen by automoc
# when its scan runs again
find "$BUILD" -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build "$BUILD" -j "$JOBS"
