#!/usr/bin/env bash
# Builds and runs every benchmark (bin/bench_*) at its full sizes against a throwaway local
# cluster with the demo data, headless (offscreen platform). Each benchmark gets a database of
# its own, cloned from one with the demo data, so the rows one generates (parties are never
# deleted) do not reach the next.
# Ends with one table of every target (benchmark, case, target, measured ratio, ok / MISS),
# gathered from what each program reports through bench/Alvos.h, and writes it to
# docs/desempenho.md (the part between its markers) with the date and the machine's core count.
# Arguments go to every benchmark (Google Benchmark's, e.g. --benchmark_filter=...).
#   ZV_BENCH_BUILD_DIR  build folder (build-bench)      ZV_BENCH_JOBS  build jobs (all processors)
#   ZV_BENCH_PROGRAMAS  only these programs ("bench_banco bench_nfe"); the table says so
# Exits non-zero when a benchmark failed or missed a target, after running the others.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZV_BENCH_BUILD_DIR:-$RAIZ/build-bench}"
export QT_QPA_PLATFORM=offscreen
"$RAIZ/scripts/dependencias.sh"
cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_BENCH=ON -DZV_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "${ZV_BENCH_JOBS:-$(nproc)}"
COMMIT="$(git -C "$RAIZ" rev-parse --short HEAD 2>/dev/null || echo '?')"   # what was built
PASTA="$(mktemp -d /tmp/zorvane-bench.XXXXXX)"
chmod 755 "$PASTA"
trap '"$RAIZ/scripts/cluster.sh" parar "$PASTA/pg"; rm -rf "$PASTA"' EXIT
"$RAIZ/scripts/cluster.sh" iniciar "$PASTA/pg"
admin() { psql -X -q -v ON_ERROR_STOP=1 -h "$PASTA/pg/sock" -U zorvane -d postgres -c "$1" >/dev/null; }
# dropping a benchmark's database ends its sessions, the read-only login's too: the superuser
superadmin() { psql -X -q -v ON_ERROR_STOP=1 -h "$PASTA/pg/sock" -U zorvane_admin -d postgres -c "$1" >/dev/null; }
admin "create database zorvane_demo"
printf '[zorvane]\nhost=%s\nuser=zorvane\ndbname=zorvane_demo\n' "$PASTA/pg/sock" > "$PASTA/pg_service_demo.conf"
PGSERVICEFILE="$PASTA/pg_service_demo.conf" "$BUILD/bin/zorvane" --carregar-demo
printf '[zorvane]\nhost=%s\nuser=zorvane\ndbname=zorvane\n' "$PASTA/pg/sock" > "$PASTA/pg_service.conf"
export PGSERVICEFILE="$PASTA/pg_service.conf"
export ZV_BENCH_RELATORIO="$PASTA/alvos.tsv"
: > "$ZV_BENCH_RELATORIO"

programas=()
if [ -n "${ZV_BENCH_PROGRAMAS:-}" ]; then
  for p in $ZV_BENCH_PROGRAMAS; do
    [[ "$p" =~ ^bench_[a-z0-9_]+$ ]] && [ -x "$BUILD/bin/$p" ] || { echo "bench.sh: programa desconhecido: $p" >&2; exit 2; }
    programas+=("$BUILD/bin/$p")
  done
else
  programas=("$BUILD"/bin/bench_*)
fi

falhas=()
inicio=$SECONDS
for b in "${programas[@]}"; do
  nome="$(basename "$b")"
  admin "create database zorvane template zorvane_demo"
  t0=$SECONDS
  if ! "$b" "$@"; then
    # a missed target also ends the program non-zero: it shows as MISS in the table; a program
    # without a MISS failed (a case's error), and one that ended before reporting gets a row
    grep -q "^$nome	.*	MISS$" "$ZV_BENCH_RELATORIO" || falhas+=("$nome")
    grep -q "^$nome	" "$ZV_BENCH_RELATORIO" || printf '%s\t-\t-\t-\tfalhou\n' "$nome" >> "$ZV_BENCH_RELATORIO"
  fi
  printf '%s\t%d\n' "$nome" $((SECONDS - t0)) >> "$PASTA/duracoes.tsv"
  superadmin "drop database zorvane with (force)"
done
minutos=$(( (SECONDS - inicio + 59) / 60 ))

# the table: markdown, printed and written between the markers of docs/desempenho.md
TABELA="$PASTA/tabela.md"
{
  echo "Measured on $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, commit ${COMMIT}, ${minutos} min."
  if [ -n "${ZV_BENCH_PROGRAMAS:-}" ] || [ $# -gt 0 ]; then
    echo "Partial run: ${ZV_BENCH_PROGRAMAS:-every program}${*:+ with $*}."
  fi
  echo
  echo "| benchmark | case | target | measured | result |"
  echo "|---|---|---|---|---|"
  awk -F'\t' '{ alvo = ($3 == "-") ? "-" : "≤ " $3 "x"; med = ($4 == "-" || $4 < 0) ? "-" : $4 "x";
                printf "| %s | %s | %s | %s | %s |\n", $1, $2, alvo, med, $5 }' "$ZV_BENCH_RELATORIO"
} > "$TABELA"
echo
cat "$TABELA"

DOC="$RAIZ/docs/desempenho.md"
if [ -f "$DOC" ] && grep -q '^<!-- tabela:início -->$' "$DOC" && grep -q '^<!-- tabela:fim -->$' "$DOC"; then
  awk -v tabela="$TABELA" '
    /^<!-- tabela:início -->$/ { print; while ((getline l < tabela) > 0) print l; dentro = 1; next }
    /^<!-- tabela:fim -->$/ { dentro = 0 }
    !dentro { print }' "$DOC" > "$PASTA/doc.md"
  cp "$PASTA/doc.md" "$DOC"
  echo "Tabela gravada em docs/desempenho.md"
fi

faltas="$(awk -F'\t' '$5 == "MISS" { print $1 " " $2 }' "$ZV_BENCH_RELATORIO")"
sem_medida="$(awk -F'\t' '$5 == "sem medida" { print $1 " " $2 }' "$ZV_BENCH_RELATORIO")"
status=0
if [ ${#falhas[@]} -gt 0 ]; then echo "Falharam: ${falhas[*]}" >&2; status=1; fi
if [ -n "$faltas" ]; then printf 'Alvos não atingidos (MISS):\n%s\n' "$faltas" >&2; status=1; fi
# a case filtered out leaves its target unmeasured; in a run of everything that is a fault
if [ -n "$sem_medida" ] && [ $# -eq 0 ]; then printf 'Alvos sem medida:\n%s\n' "$sem_medida" >&2; status=1; fi
exit $status
