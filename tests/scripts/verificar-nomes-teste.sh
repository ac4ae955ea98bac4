#!/usr/bin/env bash
# The file-local names check: it passes on the targets of the configured build folder given
# (every unit of the project) and names every repeated name of the fixture target, and nothing
# that is allowed (overloads, a name in another named namespace).
#   verificar-nomes-teste.sh BUILD
set -uo pipefail
RAIZ="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="$1"
falhas=0
saida="$(python3 "$RAIZ/scripts/verificar-nomes.py" --unity "$BUILD" 2>&1)" \
  || { echo "a árvore do projeto não passou:"; echo "$saida"; falhas=1; }
cd "$RAIZ"
saida="$(python3 scripts/verificar-nomes.py tests/scripts/nomes/repetidos 2>&1)"
rc=$?
[ $rc -eq 1 ] || { echo "esperado código 1 no alvo errado, veio $rc"; falhas=1; }
P=tests/scripts/nomes/repetidos/Primeiro.cpp
S=tests/scripts/nomes/repetidos/Segundo.cpp
esperadas=(
  "tests/scripts/nomes/repetidos: Linha em $P, $S"
  "tests/scripts/nomes/repetidos: Lista em $P, $S"
  "tests/scripts/nomes/repetidos: contador em $P, $S"
  "tests/scripts/nomes/repetidos: kVerde em $P, $S"
  "tests/scripts/nomes/repetidos: kLimite em $P, $S"
  "tests/scripts/nomes/repetidos: rotulo em $P, $S"
  "tests/scripts/nomes/repetidos: zv::relatorio::largura em $P, $S"
)
for e in "${esperadas[@]}"; do
  grep -qxF "$e" <<<"$saida" || { echo "faltou: $e"; falhas=1; }
done
linhas=$(grep -c . <<<"$saida")
[ "$linhas" -eq ${#esperadas[@]} ] || { echo "linhas a mais na saída:"; echo "$saida"; falhas=1; }
exit $falhas
