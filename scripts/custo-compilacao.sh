#!/usr/bin/env bash
# Measures what a cold build costs: clones the committed tree into a temporary folder and
# builds it as the test command does (scripts/compilar.sh), with the compiler cache off.
# Prints the CPU seconds of the whole build (user+sys of every process it ran), the wall
# seconds, the number of compiled units and the CPU seconds per 1 000 lines of product,
# test and benchmark code.
#   custo-compilacao.sh [-j N] [REVISAO] [-- ARGUMENTOS_CMAKE]
#     N: jobs (the machine's cores by default); the CMake arguments go to the configure step
#     (to compare, say, -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 or -DCMAKE_BUILD_TYPE=Release)
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="$(nproc)"
if [ "${1:-}" = "-j" ]; then JOBS="$2"; shift 2; fi
REVISAO="HEAD"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then REVISAO="$1"; shift; fi
[ "${1:-}" = "--" ] && shift
PASTA="$(mktemp -d /tmp/zorvane-custo.XXXXXX)"
limpar() { git -C "$RAIZ" worktree remove --force "$PASTA/fonte" 2>/dev/null || true; rm -rf "$PASTA"; }
trap limpar EXIT
git -C "$RAIZ" worktree add --detach -q "$PASTA/fonte" "$REVISAO"
"$RAIZ/scripts/dependencias.sh"

linhas=$(cd "$PASTA/fonte" && find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 \
  | xargs -0 cat | wc -l)

export CCACHE_DISABLE=1 ZV_BUILD_DIR="$PASTA/build" ZV_JOBS="$JOBS"
TIMEFORMAT='%R %U %S'
{ time "$PASTA/fonte/scripts/compilar.sh" "$@" >"$PASTA/saida.txt" 2>&1; } 2>"$PASTA/tempo.txt" || {
  tail -40 "$PASTA/saida.txt" >&2; echo "A compilação falhou." >&2; exit 1; }
read -r parede usuario sistema < "$PASTA/tempo.txt"
# every object file ninja produced is one compiled unit (precompiled headers included)
unidades=$(awk -F'\t' 'NR>1 && ($4 ~ /\.o$/ || $4 ~ /\.gch$/) {n++} END {print n+0}' "$PASTA/build/.ninja_log")
awk -v p="$parede" -v u="$usuario" -v s="$sistema" -v n="$unidades" -v l="$linhas" -v j="$JOBS" 'BEGIN {
  cpu = u + s
  printf "revisão:                 %s\n", "'"$(git -C "$PASTA/fonte" rev-parse --short HEAD)"'"
  printf "tarefas (-j):            %d\n", j
  printf "argumentos do CMake:     %s\n", "'"$*"'"
  printf "CPU (user+sys):          %.0f s\n", cpu
  printf "parede:                  %.0f s\n", p
  printf "unidades compiladas:     %d\n", n
  printf "linhas (src+tests+bench): %d\n", l
  printf "CPU por 1 000 linhas:    %.2f s\n", cpu * 1000 / l
}'
