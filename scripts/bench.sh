#!/usr/bin/env bash
# Builds and runs the benchmarks against a throwaway local cluster with the demo data.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZV_BENCH_BUILD_DIR:-$RAIZ/build-bench}"
"$RAIZ/scripts/dependencias.sh"
cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_BENCH=ON -DZV_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
PASTA="$(mktemp -d /tmp/zorvane-bench.XXXXXX)"
chmod 755 "$PASTA"
trap '"$RAIZ/scripts/cluster.sh" parar "$PASTA/pg"; rm -rf "$PASTA"' EXIT
"$RAIZ/scripts/cluster.sh" iniciar "$PASTA/pg"
psql -q -h "$PASTA/pg/sock" -U zorvane -d postgres -c "create database zorvane" >/dev/null
printf '[zorvane]\nhost=%s\nuser=zorvane\ndbname=zorvane\n' "$PASTA/pg/sock" > "$PASTA/pg_service.conf"
export PGSERVICEFILE="$PASTA/pg_service.conf"
"$BUILD/bin/zorvane" --carregar-demo
for b in "$BUILD"/bin/bench_*; do "$b" "$@"; done
