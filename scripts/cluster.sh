#!/usr/bin/env bash
# A private PostgreSQL cluster in a folder, listening only on a Unix socket inside it.
#   cluster.sh iniciar PASTA   creates (first time) and starts it; prints nothing
#   cluster.sh parar PASTA
# As root the cluster belongs to the postgres system user (PostgreSQL refuses root).
#
# Roles (the same a shared server should have, see docs/decisoes.md):
#   zorvane_admin     the cluster's superuser; only these scripts use it
#   zorvane           the program's login: creates and owns its databases, not a superuser
#   zorvane_consulta  the SQL console's login: reads the tables the program grants it, in
#                     read-only transactions, takes no advisory lock, nothing else
# A cluster made before the roles existed (its superuser was "zorvane") is rebuilt once: its
# databases are dumped, the cluster is set aside as dados.antigo and restored into a new one.
set -euo pipefail
ACAO="$1"; PASTA="$2"
PGBIN="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)"
ADMIN=zorvane_admin
como_dono() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
sql_admin() { psql -X -q -v ON_ERROR_STOP=1 -h "$PASTA/sock" -U "$1" -d "${3:-postgres}" -c "$2" >/dev/null; }

criar() {
  como_dono "$PGBIN/initdb" -D "$PASTA/dados" -U "$ADMIN" --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
  como_dono mkdir -p "$PASTA/sock"
  cat >> "$PASTA/dados/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$PASTA/sock'
unix_socket_permissions = 0700
max_connections = 200
fsync = ${ZV_PG_FSYNC:-on}
CONF
}

iniciar() {
  if ! como_dono "$PGBIN/pg_ctl" -D "$PASTA/dados" status >/dev/null 2>&1; then
    como_dono "$PGBIN/pg_ctl" -D "$PASTA/dados" -l "$PASTA/postgres.log" -w -t 60 start >/dev/null
  fi
}

papeis() {
  sql_admin "$ADMIN" "do \$\$ begin
    if not exists (select from pg_roles where rolname = 'zorvane') then
      create role zorvane login createdb nosuperuser;
    end if;
    if not exists (select from pg_roles where rolname = 'zorvane_consulta') then
      create role zorvane_consulta login nosuperuser nocreatedb nocreaterole noinherit;
    end if;
  end \$\$;
  alter role zorvane_consulta set default_transaction_read_only = on;
  alter role zorvane_consulta set statement_timeout = '60s';"
  travas_do_programa
}

# The advisory-lock functions are the program's login's alone: every program start waits on
# the migrator's lock, which the console's login must not be able to hold. Function rights
# live in each database: in template1 (so databases created later have them) and in every
# existing one.
travas_do_programa() {
  local bancos b
  mapfile -t bancos < <(psql -X -h "$PASTA/sock" -U "$ADMIN" -d postgres -tAc "select datname from pg_database where datallowconn")
  for b in "${bancos[@]}"; do
    sql_admin "$ADMIN" "do \$\$ declare f regprocedure; begin
      for f in select oid::regprocedure from pg_proc
                where pronamespace = 'pg_catalog'::regnamespace and proname like 'pg%advisory%' loop
        execute format('revoke execute on function %s from public', f);
        execute format('grant execute on function %s to zorvane', f);
      end loop;
    end \$\$;" "$b"
  done
}

# an old cluster: "zorvane" is its superuser and there is no administrator role
reconstruir_antigo() {
  local antigo
  antigo="$(psql -X -h "$PASTA/sock" -U zorvane -d postgres -tAc "select 1 from pg_roles where rolname = '$ADMIN'" 2>/dev/null || true)"
  [ "$antigo" = "1" ] && return 0
  psql -X -h "$PASTA/sock" -U zorvane -d postgres -tAc "select 1" >/dev/null 2>&1 || return 0
  local copia="$PASTA/copia"
  mkdir -p "$copia"
  if [ "$(id -u)" -eq 0 ]; then chown postgres:postgres "$copia"; fi
  mapfile -t bancos < <(psql -X -h "$PASTA/sock" -U zorvane -d postgres -tAc \
    "select datname from pg_database where not datistemplate and datname <> 'postgres'")
  for b in "${bancos[@]}"; do
    pg_dump -h "$PASTA/sock" -U zorvane -Fc -f "$copia/$b.dump" "$b"
  done
  como_dono "$PGBIN/pg_ctl" -D "$PASTA/dados" -m fast -w stop >/dev/null
  mv "$PASTA/dados" "$PASTA/dados.antigo"
  criar
  iniciar
  papeis
  for b in "${bancos[@]}"; do
    sql_admin zorvane "create database \"$b\""
    pg_restore -h "$PASTA/sock" -U zorvane --no-owner --role=zorvane -d "$b" "$copia/$b.dump"
  done
  rm -rf "$copia"
  echo "O banco local foi refeito com os papéis zorvane_admin, zorvane e zorvane_consulta; o anterior ficou em $PASTA/dados.antigo." >&2
}

case "$ACAO" in
  iniciar)
    mkdir -p "$PASTA"
    if [ "$(id -u)" -eq 0 ]; then chown postgres:postgres "$PASTA"; fi
    chmod 700 "$PASTA"
    [ -f "$PASTA/dados/PG_VERSION" ] || criar
    iniciar
    reconstruir_antigo
    papeis
    ;;
  parar)
    if [ -f "$PASTA/dados/PG_VERSION" ]; then
      como_dono "$PGBIN/pg_ctl" -D "$PASTA/dados" -m fast -w stop >/dev/null 2>&1 || true
    fi
    ;;
  *) echo "uso: cluster.sh iniciar|parar PASTA" >&2; exit 2 ;;
esac
