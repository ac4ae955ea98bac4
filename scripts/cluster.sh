#!/usr/bin/env bash
# A private PostgreSQL cluster in a folder, listening only on a Unix socket inside it.
#   cluster.sh iniciar PASTA   creates (first time) and starts it; prints nothing
#   cluster.sh parar PASTA
# As root the cluster belongs to the postgres system user (PostgreSQL refuses root).
set -euo pipefail
ACAO="$1"; PASTA="$2"
PGBIN="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)"
como_dono() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case "$ACAO" in
  iniciar)
    mkdir -p "$PASTA"
    if [ "$(id -u)" -eq 0 ]; then chown postgres:postgres "$PASTA"; fi
    chmod 700 "$PASTA"
    if [ ! -f "$PASTA/dados/PG_VERSION" ]; then
      como_dono "$PGBIN/initdb" -D "$PASTA/dados" -U zorvane --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
      como_dono mkdir -p "$PASTA/sock"
      cat >> "$PASTA/dados/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$PASTA/sock'
unix_socket_permissions = 0700
max_connections = 200
fsync = ${ZV_PG_FSYNC:-on}
CONF
    fi
    if ! como_dono "$PGBIN/pg_ctl" -D "$PASTA/dados" status >/dev/null 2>&1; then
      como_dono "$PGBIN/pg_ctl" -D "$PASTA/dados" -l "$PASTA/postgres.log" -w -t 60 start >/dev/null
    fi
    ;;
  parar)
    if [ -f "$PASTA/dados/PG_VERSION" ]; then
      como_dono "$PGBIN/pg_ctl" -D "$PASTA/dados" -m fast -w stop >/dev/null 2>&1 || true
    fi
    ;;
  *) echo "uso: cluster.sh iniciar|parar PASTA" >&2; exit 2 ;;
esac
