#!/usr/bin/env bash
# Installs what is missing, builds, starts a throwaway PostgreSQL cluster, builds the
# template database with every migration and server function, and runs every test.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZV_BUILD_DIR:-$RAIZ/build}"
"$RAIZ/scripts/dependencias.sh"
"$RAIZ/scripts/compilar.sh"
T_COMPILADO=$SECONDS

# the throwaway cluster lives in memory when the machine has room for it (a tmpfs /dev/shm with
# 2 GB free): creating and dropping a clone of the template for every test process then costs
# about half as much (docs/compilacao.md); ZV_TEST_PASTA_BASE chooses the folder instead
BASE="${ZV_TEST_PASTA_BASE:-}"
if [ -z "$BASE" ]; then
  BASE=/tmp
  if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ -w /dev/shm ] \
     && [ "$(df -Pk /dev/shm | awk 'NR == 2 {print $4}')" -ge 2097152 ]; then
    BASE=/dev/shm
  fi
fi
PASTA="$(mktemp -d "$BASE/zorvane-teste.XXXXXX")"
chmod 755 "$PASTA"
finalizar() {
  "$RAIZ/scripts/cluster.sh" parar "$PASTA/pg" || true
  rm -rf "$PASTA"
}
trap finalizar EXIT
ZV_PG_FSYNC=off "$RAIZ/scripts/cluster.sh" iniciar "$PASTA/pg"

# the tests run as the program runs: as the login "zorvane", which is not a superuser; the
# administrator login and the server's log are there for the tests that check what the
# server recorded
export ZV_TEST_PGHOST="$PASTA/pg/sock" ZV_TEST_PGUSER=zorvane ZV_TEST_TEMPLATE=zorvane_modelo
export ZV_TEST_PGADMIN=zorvane_admin ZV_TEST_PGLOG="$PASTA/pg/postgres.log"
psql -q -h "$ZV_TEST_PGHOST" -U zorvane -d postgres -c "create database zorvane_modelo" >/dev/null
cat > "$PASTA/pg_service.conf" <<CONF
[zorvane]
host=$ZV_TEST_PGHOST
user=zorvane
dbname=zorvane_modelo
CONF
PGSERVICEFILE="$PASTA/pg_service.conf" "$BUILD/bin/zorvane" --migrar

# the demo data loads on a migrated copy, as the run command loads it on first use; that copy
# is then the template of the benchmarks' smoke runs (bench/fumaca.sh), loaded once for all
psql -q -h "$ZV_TEST_PGHOST" -U zorvane -d postgres -c "create database zorvane_demo template zorvane_modelo" >/dev/null
sed 's/^dbname=zorvane_modelo$/dbname=zorvane_demo/' "$PASTA/pg_service.conf" > "$PASTA/pg_service_demo.conf"
PGSERVICEFILE="$PASTA/pg_service_demo.conf" "$BUILD/bin/zorvane" --carregar-demo
export ZV_TEST_TEMPLATE_DEMO=zorvane_demo

cd "$BUILD"
T_MODELO=$SECONDS
status=0
ctest --output-on-failure -j "${ZV_JOBS:-$(nproc)}" --timeout 300 "$@" || status=$?
echo "test.sh: compilação ${T_COMPILADO} s, modelo e demonstração $((T_MODELO - T_COMPILADO)) s, CTest $((SECONDS - T_MODELO)) s (cluster em $BASE)" >&2
exit $status
