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
#   ZV_BENCH_VIAS       programs run side by side (one for every two processors)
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
# the server's log outlives the run (statements of half a second or more, each phase of the
# extended protocol apart: a slow bind is planning, a slow execute is the plan's run)
LOG_SERVIDOR="$BUILD/bench-postgres.log"
trap '"$RAIZ/scripts/cluster.sh" parar "$PASTA/pg"; cp "$PASTA/pg/postgres.log" "$LOG_SERVIDOR" 2>/dev/null; rm -rf "$PASTA"' EXIT
"$RAIZ/scripts/cluster.sh" iniciar "$PASTA/pg"
admin() { psql -X -q -v ON_ERROR_STOP=1 -h "$PASTA/pg/sock" -U zorvane -d postgres -c "$1" >/dev/null; }
# dropping a benchmark's database ends its sessions, the read-only login's too: the superuser
superadmin() { psql -X -q -v ON_ERROR_STOP=1 -h "$PASTA/pg/sock" -U zorvane_admin -d postgres -c "$1" >/dev/null; }
psql -X -q -v ON_ERROR_STOP=1 -h "$PASTA/pg/sock" -U zorvane_admin -d postgres \
  -c "alter system set log_min_duration_statement = 500" -c "alter system set log_parameter_max_length = 64" \
  -c "alter system set log_autovacuum_min_duration = 0" -c "select pg_reload_conf()" >/dev/null
# and the plan of each statement of 400 ms or more (auto_explain, without timing its nodes: a
# plan a run of every program took and a run alone did not), where the server has the module
psql -X -q -v ON_ERROR_STOP=1 -h "$PASTA/pg/sock" -U zorvane_admin -d postgres -c "load 'auto_explain'" \
  -c "alter system set session_preload_libraries = 'auto_explain'" -c "alter system set auto_explain.log_min_duration = 400" \
  -c "select pg_reload_conf()" >/dev/null 2>&1 || echo "bench.sh: sem auto_explain no servidor; os planos lentos não vão para o log" >&2
admin "create database zorvane_demo"
printf '[zorvane]\nhost=%s\nuser=zorvane\ndbname=zorvane_demo\n' "$PASTA/pg/sock" > "$PASTA/pg_service_demo.conf"
PGSERVICEFILE="$PASTA/pg_service_demo.conf" "$BUILD/bin/zorvane" --carregar-demo
# a database in use is analysed by autovacuum; a clone's counters start at zero, so the demo's
# tables would stay unanalysed in every benchmark's copy and be planned on default guesses:
# analysed once here, the statistics go with the template
psql -X -q -v ON_ERROR_STOP=1 -h "$PASTA/pg/sock" -U zorvane_admin -d zorvane_demo -c "vacuum analyze"
ZV_BENCH_RELATORIO="$PASTA/alvos.tsv"
: > "$ZV_BENCH_RELATORIO"

programas=()
if [ -n "${ZV_BENCH_PROGRAMAS:-}" ]; then
  for p in $ZV_BENCH_PROGRAMAS; do
    [[ "$p" =~ ^bench_[a-z0-9_]+$ ]] && [ -x "$BUILD/bin/$p" ] || { echo "bench.sh: programa desconhecido: $p" >&2; exit 2; }
    programas+=("$BUILD/bin/$p")
  done
else
  for b in "$BUILD"/bin/bench_*; do
    [[ "$(basename "$b")" =~ ^bench_[a-z0-9_]+$ ]] && programas+=("$b")
  done
fi

# One program: a database of its own (named after it, from the demo's, dropped after it: the
# program need not delete what it wrote, ZV_BENCH_BANCO_DESCARTAVEL), its targets in a report
# of its own, its output printed whole when it ends; a file "status_N" holds its exit code.
rodar() {
  local b="$1" n="$2" nome banco t0 st=0
  shift 2
  nome="$(basename "$b")"
  banco="zvb_${nome#bench_}"
  admin "create database $banco template zorvane_demo" || { echo 1 > "$PASTA/status_$n"; return 0; }
  printf '[zorvane]\nhost=%s\nuser=zorvane\ndbname=%s\n' "$PASTA/pg/sock" "$banco" > "$PASTA/servico_$n.conf"
  : > "$PASTA/alvos_$n.tsv"
  t0=$SECONDS
  PGSERVICEFILE="$PASTA/servico_$n.conf" ZV_BENCH_RELATORIO="$PASTA/alvos_$n.tsv" ZV_BENCH_BANCO_DESCARTAVEL=1 "$b" "$@" > "$PASTA/saida_$n.log" 2>&1 || st=$?
  echo "$st" > "$PASTA/status_$n"
  printf '%s\t%d\n' "$nome" $((SECONDS - t0)) > "$PASTA/duracao_$n.tsv"
  flock "$PASTA/saida.trava" cat "$PASTA/saida_$n.log"
  superadmin "drop database $banco with (force)" || true
}

# The programs run side by side in ZV_BENCH_VIAS lanes (one for every two processors unless
# set: a program is a client and its server process). Every target compares cases of one
# program measured in the same minutes, so what runs in the other lanes weighs on both sides of
# a ratio. A program whose source carries the line
# "// bench.sh: sozinho" (it measures many sessions at once and needs free processors) runs
# alone, after the others.
VIAS="${ZV_BENCH_VIAS:-$(( $(nproc) / 2 ))}"
[[ "$VIAS" =~ ^[0-9]+$ ]] && [ "$VIAS" -ge 1 ] || VIAS=1
# The longest programs start first (their durations in the last run, from the table of durations
# in docs/desempenho.md; a program not found there counts as the longest), so that the run does
# not end with one long program alone in its lane.
DOC="$RAIZ/docs/desempenho.md"
duracao_anterior() {
  [ -f "$DOC" ] || { echo 999999; return; }
  awk -F'|' -v p="$1" '/^<!-- tabela:início -->$/ { d = 1 } /^<!-- tabela:fim -->$/ { d = 0 }
    d && NF == 4 { n = $2; s = $3; gsub(/ /, "", n); gsub(/ /, "", s); if (n == p && s ~ /^[0-9]+$/) { print s; achou = 1; exit } }
    END { if (!achou) print 999999 }' "$DOC"
}
juntos=(); sozinhos=()
while read -r _ i; do
  if grep -q '^// bench.sh: sozinho' "$RAIZ/bench/$(basename "${programas[$i]}").cpp" 2>/dev/null; then sozinhos+=("$i"); else juntos+=("$i"); fi
done < <(for i in "${!programas[@]}"; do echo "$(duracao_anterior "$(basename "${programas[$i]}")") $i"; done | sort -s -k1,1nr)
inicio=$SECONDS
ativos=0
for i in "${juntos[@]}"; do
  if [ "$ativos" -ge "$VIAS" ]; then wait -n || true; ativos=$((ativos - 1)); fi
  rodar "${programas[$i]}" "$i" "$@" &
  ativos=$((ativos + 1))
done
wait || true
# each program alone starts after a checkpoint: the pages the programs before it dirtied are
# written then, not by the checkpointer in the middle of its timed cases
for i in "${sozinhos[@]}"; do
  superadmin "checkpoint" || true
  rodar "${programas[$i]}" "$i" "$@"
done

# the reports gathered in the programs' order; a missed target also ends a program non-zero:
# it shows as MISS in the table; a program without a MISS failed (a case's error), and one that
# ended before reporting gets a row
falhas=()
for i in "${!programas[@]}"; do
  nome="$(basename "${programas[$i]}")"
  [ -f "$PASTA/alvos_$i.tsv" ] && cat "$PASTA/alvos_$i.tsv" >> "$ZV_BENCH_RELATORIO"
  [ -f "$PASTA/duracao_$i.tsv" ] && cat "$PASTA/duracao_$i.tsv" >> "$PASTA/duracoes.tsv"
  if [ "$(cat "$PASTA/status_$i" 2>/dev/null || echo 1)" != 0 ]; then
    grep -q "^$nome	.*	MISS$" "$PASTA/alvos_$i.tsv" 2>/dev/null || falhas+=("$nome")
    grep -q "^$nome	" "$PASTA/alvos_$i.tsv" 2>/dev/null || printf '%s\t-\t-\t-\tfalhou\n' "$nome" >> "$ZV_BENCH_RELATORIO"
  fi
done
minutos=$(( (SECONDS - inicio + 59) / 60 ))

# the table: markdown, printed and written between the markers of docs/desempenho.md
TABELA="$PASTA/tabela.md"
{
  echo "Measured on $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, commit ${COMMIT}, ${minutos} min, ${VIAS} lane(s)."
  if [ -n "${ZV_BENCH_PROGRAMAS:-}" ] || [ $# -gt 0 ]; then
    echo "Partial run: ${ZV_BENCH_PROGRAMAS:-every program}${*:+ with $*}."
  fi
  echo
  echo "| benchmark | case | target | measured | result |"
  echo "|---|---|---|---|---|"
  awk -F'\t' '{ alvo = ($3 == "-") ? "-" : "≤ " $3 "x"; med = ($4 == "-" || $4 < 0) ? "-" : $4 "x";
                printf "| %s | %s | %s | %s | %s |\n", $1, $2, alvo, med, $5 }' "$ZV_BENCH_RELATORIO"
  # each program's wall time (its database's copy, data generation and cases): the next run
  # starts the longest first
  echo
  echo "Each program's wall time, longest first:"
  echo
  echo "| program | seconds |"
  echo "|---|---|"
  sort -t$'\t' -k2,2nr "$PASTA/duracoes.tsv" 2>/dev/null | awk -F'\t' '{ printf "| %s | %d |\n", $1, $2 }'
} > "$TABELA"
echo
cat "$TABELA"

if [ -f "$DOC" ] && grep -q '^<!-- tabela:início -->$' "$DOC" && grep -q '^<!-- tabela:fim -->$' "$DOC"; then
  awk -v tabela="$TABELA" '
    /^<!-- tabela:início -->$/ { print; while ((getline l < tabela) > 0) print l; dentro = 1; next }
    /^<!-- tabela:fim -->$/ { dentro = 0 }
    !dentro { print }' "$DOC" > "$PASTA/doc.md"
  cp "$PASTA/doc.md" "$DOC"
  echo "Tabela gravada em docs/desempenho.md"
  echo "Log do servidor: $LOG_SERVIDOR"
fi

faltas="$(awk -F'\t' '$5 == "MISS" { print $1 " " $2 }' "$ZV_BENCH_RELATORIO")"
sem_medida="$(awk -F'\t' '$5 == "sem medida" { print $1 " " $2 }' "$ZV_BENCH_RELATORIO")"
status=0
if [ ${#falhas[@]} -gt 0 ]; then echo "Falharam: ${falhas[*]}" >&2; status=1; fi
if [ -n "$faltas" ]; then printf 'Alvos não atingidos (MISS):\n%s\n' "$faltas" >&2; status=1; fi
# a case filtered out leaves its target unmeasured; in a run of everything that is a fault
if [ -n "$sem_medida" ] && [ $# -eq 0 ]; then printf 'Alvos sem medida:\n%s\n' "$sem_medida" >&2; status=1; fi
exit $status
