#!/usr/bin/env bash
# The cross-reference script: on a small tree it names each table's owner (from the owners' own
# lists) and writers, each function's callers (per function body, SQL and C++, the functions
# and triggers of the migrations included, calls by name in a string too) and each key's
# window, files and tests; it stops, naming the table, when a table has no owner or two; its
# check passes on the page it wrote and fails, naming the line, on a hand-edited copy; the
# project's own page is current.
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
  # two functions in one file: only the one whose body writes; a C++ file by its function
  '- written by: `f_baixar`, `f_reservar`, `src/estoque/FormAjuste.cpp` (`TFormAjuste::gravar`)'
  '- owner: `estoque`; body in `db/functions/f_reservar.sql`'
  # the call from the second function of a file goes to that function
  '- called by: `f_saldo`, `src/estoque/FormAjuste.cpp` (`TFormAjuste::gravar`)'
  # a call that passes the function's name as a string
  '- called by: `src/estoque/FormAjuste.cpp` (`TFormAjuste::consultar`)'
  # the table another module's list mentions is owned by the module that lists it
  '- owner: `vendas`; created by `0003_vendas_pedido.sql`'
  # the functions and triggers of a migration: a trigger's function writes, a trigger calls
  '- written by: `f_marcar` (trigger on `pedido`)'
  '- written by: `f_carimbar` (trigger on `pedido`)'
  '- triggers: `pedido_carimbar` (before, `f_carimbar`), `pedido_marcar` (after, `f_marcar`)'
  '- owner: `estoque`; body in `db/migrations/0004_estoque_marca.sql`'
  '- called by: trigger `pedido_marcar` on `pedido`'
  '- window: `TFormAjuste`, registered in `src/estoque/RotinasEstoque.cpp`'
  '- its files: `src/estoque/FormAjuste.h`, `src/estoque/FormAjuste.cpp`'
  '- panels and services: `src/estoque/GradeAjuste.h`'
  '- tests: `tests/estoque/FormAjusteTest.cpp`'
)
for e in "${esperadas[@]}"; do
  grep -qxF -- "$e" "$P" || { echo "faltou: $e"; falhas=1; }
done
python3 "$RAIZ/scripts/referencias.py" --raiz "$T" --verificar || { echo "a verificação recusou a página que acabou de gerar"; falhas=1; }
cp "$P" "$T/pagina.md"
sed -i 's/^- owner: `estoque`; created by/- owner: `vendas`; created by/' "$P"
saida="$(python3 "$RAIZ/scripts/referencias.py" --raiz "$T" --verificar 2>&1)"
rc=$?
[ $rc -eq 1 ] || { echo "esperado código 1 na cópia editada à mão, veio $rc"; falhas=1; }
grep -qF 'no arquivo: - owner: `vendas`' <<<"$saida" || { echo "a recusa não nomeia a linha editada: $saida"; falhas=1; }
cp "$T/pagina.md" "$P"

# a table with no owner, or with two, stops the generation and its check, naming the table,
# and leaves the page as it was
casos=(
  'nenhum|s/^- `0002_vendas_reserva.sql`: `est_pendente`$/- `0002_vendas_reserva.sql`: a table of the stock/|src/vendas/README.md|a tabela `est_pendente` (criada por `0002_vendas_reserva.sql`) não está na lista "Tables it owns" do README de nenhum módulo'
  'dois|s/^- `0001_estoque_est.sql`: `est`$/- `0001_estoque_est.sql`: `est`, `pedido`/|src/estoque/README.md|a tabela `pedido` está na lista "Tables it owns" de mais de um módulo: `estoque`, `vendas`'
)
for caso in "${casos[@]}"; do
  IFS='|' read -r nome troca arquivo mensagem <<<"$caso"
  D="$(mktemp -d "$T/caso.XXXXXX")"
  cp -r "$RAIZ/tests/scripts/referencias/arvore/." "$D/"
  mkdir -p "$D/docs" && cp "$T/pagina.md" "$D/docs/referencias.md"
  sed -i "$troca" "$D/$arquivo"
  for modo in "" --verificar; do
    saida="$(python3 "$RAIZ/scripts/referencias.py" --raiz "$D" $modo 2>&1)"
    rc=$?
    [ $rc -eq 1 ] || { echo "$nome $modo: esperado código 1, veio $rc"; falhas=1; }
    grep -qF -- "$mensagem" <<<"$saida" || { echo "$nome $modo: a recusa não nomeia a tabela: $saida"; falhas=1; }
  done
  cmp -s "$T/pagina.md" "$D/docs/referencias.md" || { echo "$nome: a página foi reescrita mesmo assim"; falhas=1; }
done

python3 "$RAIZ/scripts/referencias.py" --verificar || { echo "docs/referencias.md do projeto está desatualizado"; falhas=1; }
exit $falhas
