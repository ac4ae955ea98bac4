#!/usr/bin/env bash
# The cross-reference script: on a small tree it names each table's owner and writers, each
# function's callers and each key's window, files and tests; its check passes on the page it
# wrote and fails, naming the line, on a hand-edited copy; the project's own page is current.
set -uo pipefail
RAIZ="$(cd "$(dirname "$0")/../.." && pwd)"
falhas=0
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
cp -r "$RAIZ/tests/scripts/referencias/arvore/." "$T/"
python3 "$RAIZ/scripts/referencias.py" --raiz "$T" || { echo "a geração falhou"; falhas=1; }
P="$T/docs/referencias.md"
esperadas=(
  '### `est`'
  '- owner: `estoque`; created by `0001_estoque_est.sql`'
  '- changed by: `0002_vendas_reserva.sql`'
  '- written by: `f_reservar`, `src/estoque/FormAjuste.cpp`'
  '- owner: `estoque`; body in `db/functions/f_reservar.sql`'
  '- called by: `src/estoque/FormAjuste.cpp`'
  '- window: `TFormAjuste`, registered in `src/estoque/RotinasEstoque.cpp`'
  '- its files: `src/estoque/FormAjuste.h`, `src/estoque/FormAjuste.cpp`'
  '- panels and services: `src/estoque/GradeAjuste.h`'
  '- tests: `tests/estoque/FormAjusteTest.cpp`'
)
for e in "${esperadas[@]}"; do
  grep -qxF -- "$e" "$P" || { echo "faltou: $e"; falhas=1; }
done
python3 "$RAIZ/scripts/referencias.py" --raiz "$T" --verificar || { echo "a verificação recusou a página que acabou de gerar"; falhas=1; }
sed -i 's/^- owner: `estoque`; created by/- owner: `vendas`; created by/' "$P"
saida="$(python3 "$RAIZ/scripts/referencias.py" --raiz "$T" --verificar 2>&1)"
rc=$?
[ $rc -eq 1 ] || { echo "esperado código 1 na cópia editada à mão, veio $rc"; falhas=1; }
grep -qF 'no arquivo: - owner: `vendas`' <<<"$saida" || { echo "a recusa não nomeia a linha editada: $saida"; falhas=1; }
python3 "$RAIZ/scripts/referencias.py" --verificar || { echo "docs/referencias.md do projeto está desatualizado"; falhas=1; }
exit $falhas
