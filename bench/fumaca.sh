#!/usr/bin/env bash
# Smoke test of one benchmark program: runs it once with --fumaca (every case once, on its
# smallest size, no timing asserted) on a database of its own with the demo data, as
# scripts/bench.sh runs it: a clone of the demo database scripts/test.sh loaded once for all
# (ZV_TEST_TEMPLATE_DEMO), or else a clone of the tests' template with the demo data loaded here.
#   fumaca.sh PROGRAMA ZORVANE      (ZORVANE: the zorvane program, which loads the demo data)
# Reads what scripts/test.sh exports: ZV_TEST_PGHOST (socket folder of the throwaway cluster),
# ZV_TEST_PGUSER, ZV_TEST_TEMPLATE (the migrated template database), ZV_TEST_TEMPLATE_DEMO (the
# same with the demo data loaded) and ZV_TEST_PGPORT if set.
# The database and the temporary files are removed at the end whatever happens; the exit code
# is the program's.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "uso: fumaca.sh PROGRAMA ZORVANE" >&2
  exit 2
fi
PROGRAMA="$1"; ZORVANE="$2"
: "${ZV_TEST_PGHOST:?ZV_TEST_PGHOST não definido: rode os testes por scripts/test.sh}"
USUARIO="${ZV_TEST_PGUSER:-zorvane}"
MODELO="${ZV_TEST_TEMPLATE_DEMO:-${ZV_TEST_TEMPLATE:-zorvane_modelo}}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# database names become identifiers: letters, digits and underscores only
NOME="$(basename "$PROGRAMA")"
NOME="${NOME//[^a-z0-9_]/_}"
BANCO="zvf_${NOME:0:40}_$$"
if ! [[ "$MODELO" =~ ^[A-Za-z0-9_]+$ ]]; then
  echo "fumaca.sh: nome de banco modelo inválido: $MODELO" >&2
  exit 2
fi

# psql quotes the names itself (:"var"), reading the statement from its input
sql_admin() {
  psql -X -q -v ON_ERROR_STOP=1 -h "$ZV_TEST_PGHOST" ${ZV_TEST_PGPORT:+-p "$ZV_TEST_PGPORT"} -U "$USUARIO" -d postgres \
       -v banco="$BANCO" -v modelo="$MODELO" >/dev/null
}

PASTA="$(mktemp -d "${TMPDIR:-/tmp}/zorvane-fumaca.XXXXXX")"
CRIADO=0
limpar() {
  if [ "$CRIADO" = 1 ]; then
    echo 'drop database if exists :"banco" with (force);' | sql_admin || echo "fumaca.sh: não consegui excluir o banco $BANCO" >&2
  fi
  rm -rf "$PASTA"
}
trap limpar EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo 'create database :"banco" template :"modelo";' | sql_admin
CRIADO=1
{
  echo "[zorvane]"
  echo "host=$ZV_TEST_PGHOST"
  if [ -n "${ZV_TEST_PGPORT:-}" ]; then echo "port=$ZV_TEST_PGPORT"; fi
  echo "user=$USUARIO"
  echo "dbname=$BANCO"
} > "$PASTA/pg_service.conf"
export PGSERVICEFILE="$PASTA/pg_service.conf"

# the benchmarks are written against the demo data (scripts/bench.sh runs them on it)
if [ -z "${ZV_TEST_TEMPLATE_DEMO:-}" ]; then "$ZORVANE" --carregar-demo; fi

STATUS=0
"$PROGRAMA" --fumaca || STATUS=$?
if [ "$STATUS" -ne 0 ]; then echo "fumaca.sh: $(basename "$PROGRAMA") saiu com $STATUS" >&2; fi
exit "$STATUS"
