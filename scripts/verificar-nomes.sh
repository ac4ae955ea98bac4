#!/usr/bin/env bash
# Names every file-local name (anonymous namespaces, static) that two units of one target both
# define, reading the sources: they would fail to compile on the day a new file moves the
# unity batch boundaries and puts them in one batch. Nothing is compiled: CMake only configures
# build-nomes/ (or $ZV_NOMES_DIR), whose batch files list every unit of every target.
# scripts/verificar-lotes.sh gives the same verdict by compiling everything as one batch
# (slow; kept for when this reader is in doubt).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZV_NOMES_DIR:-$RAIZ/build-nomes}"
cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Teste -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 >/dev/null
cd "$RAIZ"
if ! python3 scripts/verificar-nomes.py --unity "$BUILD" >&2; then
  echo "Nomes locais repetidos num módulo: dê a cada arquivo os seus (ver docs/compilacao.md)." >&2
  exit 1
fi
