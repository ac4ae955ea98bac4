#!/usr/bin/env bash
# Installs what is missing, builds and starts Zorvane. With no libpq service "zorvane"
# configured, it uses an embedded PostgreSQL cluster in the user's data folder, migrated
# and filled with demo data on first use.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
# the program runs from its own optimised build, apart from the tests' build
BUILD="${ZV_BUILD_DIR:-$RAIZ/build-programa}"
"$RAIZ/scripts/dependencias.sh"
ZV_BUILD_DIR="$BUILD" ZV_BUILD_TYPE=Release "$RAIZ/scripts/compilar.sh" -DZV_BUILD_TESTS=OFF >/dev/null

servico_configurado() {
  local arquivos=("${PGSERVICEFILE:-}" "$HOME/.pg_service.conf" "${PGSYSCONFDIR:-/etc/postgresql-common}/pg_service.conf")
  for f in "${arquivos[@]}"; do
    [ -n "$f" ] && [ -f "$f" ] && grep -q '^\[zorvane\]' "$f" && return 0
  done
  return 1
}

if ! servico_configurado; then
  if [ "$(id -u)" -eq 0 ]; then
    # the postgres system user cannot reach root's home folder
    PASTA="/var/lib/zorvane"
  else
    PASTA="${XDG_DATA_HOME:-$HOME/.local/share}/Zorvane"
  fi
  mkdir -p "$PASTA"
  "$RAIZ/scripts/cluster.sh" iniciar "$PASTA/pg"
  SOCK="$PASTA/pg/sock"
  if ! psql -h "$SOCK" -U zorvane -d postgres -tAc "select 1 from pg_database where datname='zorvane'" | grep -q 1; then
    psql -q -h "$SOCK" -U zorvane -d postgres -c "create database zorvane" >/dev/null
  fi
  printf '[zorvane]\nhost=%s\nuser=zorvane\ndbname=zorvane\n' "$SOCK" > "$PASTA/pg_service.conf"
  export PGSERVICEFILE="$PASTA/pg_service.conf"
  "$BUILD/bin/zorvane" --carregar-demo
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Sem tela gráfica: o Zorvane abre numa tela virtual (Xvfb)." >&2
  exec xvfb-run -a "$BUILD/bin/zorvane" "$@"
fi
exec "$BUILD/bin/zorvane" "$@"
