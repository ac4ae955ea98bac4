#!/usr/bin/env bash
# Builds and runs every benchmark (bin/bench_*) at its full sizes against a throwaway local
# cluster with the demo data. Each benchmark gets a database of its own, cloned from one with
# the demo data, so the rows one generates (parties are never deleted) do not reach the next.
# Arguments go to every benchmark (Google Benchmark's, e.g. --benchmark_filter=...).
#   ZV_BENCH_BUILD_DIR  build folder (build-bench)      ZV_BENCH_JOBS  build jobs (all processors)
# Exits non-zero when a benchmark failed, after running the others.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZV_BENCH_BUILD_DIR:-$RAIZ/build-bench}"
"$RAIZ/scripts/dependencias.sh"
cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_BENCH=ON -DZV_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "${ZV_BENCH_JOBS:-$(nproc)}"
PASTA="$(mktemp -d /tmp/zorvane-bench.XXXXXX)"
chmod 755 "$PASTA"
trap '"$RAIZ/scripts/cluster.sh" parar "$PASTA/pg"; rm -rf "$PASTA"' EXIT
"$RAIZ/scripts/cluster.sh" iniciar "$PASTA/pg"
admin() { psql -X -q -v ON_ERROR_STOP=1 -h "$PASTA/pg/sock" -U zorvane -d postgres -c "$1" >/dev/null; }
admin "create database zorvane_demo"
printf '[zorvane]\nhost=%s\nuser=zorvane\ndbname=zorvane_demo\n' "$PASTA/pg/sock" > "$PASTA/pg_service_demo.conf"
PGSERVICEFILE="$PASTA/pg_service_demo.conf" "$BUILD/bin/zorvane" --carregar-demo
printf '[zorvane]\nhost=%s\nuser=zorvane\ndbname=zorvane\n' "$PASTA/pg/sock" > "$PASTA/pg_service.conf"
export PGSERVICEFILE="$PASTA/pg_service.conf"
falhas=()
for b in "$BUILD"/bin/bench_*; do
  admin "create database zorvane template zorvane_demo"
  "$b" "$@" || falhas+=("$(basename "$b")")
  admin "drop database zorvane with (force)"
done
if [ ${#falhas[@]} -gt 0 ]; then
  echo "Falharam: ${falhas[*]}" >&2
  exit 1
fi
