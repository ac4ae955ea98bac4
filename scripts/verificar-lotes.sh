#!/usr/bin/env bash
# Compiles every target as one single unity batch (into build-lote/, or $ZV_LOTE_DIR), so that
# two files of one module that define the same file-local name (anonymous namespaces, static)
# are caught now, not on the day a new file shifts the batch boundaries and puts them together.
# Only the batches are compiled: nothing is linked.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZV_LOTE_DIR:-$RAIZ/build-lote}"
JOBS="${ZV_JOBS:-$(nproc)}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Teste -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 >/dev/null
cd "$BUILD"
mapfile -t alvos < <(ninja -t targets all | grep -o '^[^:]*\(unity_[0-9]*_cxx\.cxx\.o\|cmake_pch\.hxx\.gch\)')
if ! ninja -k 0 -j "$JOBS" "${alvos[@]}" >lote.log 2>&1; then
  grep -E 'error:|^FAILED' lote.log | sed "s|$RAIZ/||" >&2
  echo "Nomes locais repetidos num módulo: dê a cada arquivo os seus (ver docs/compilacao.md)." >&2
  exit 1
fi
