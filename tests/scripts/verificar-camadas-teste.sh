#!/usr/bin/env bash
# The layering check: it passes on the project's tree and names every wrong include of a
# fixture tree (framework reaching a module, modules reaching later ones, a folder outside
# the module order), and nothing that is allowed.
set -uo pipefail
RAIZ="$(cd "$(dirname "$0")/../.." && pwd)"
falhas=0
"$RAIZ/scripts/verificar-camadas.sh" >/tmp/camadas-arvore.$$ 2>&1 \
  || { echo "a árvore do projeto não passou:"; cat /tmp/camadas-arvore.$$; falhas=1; }
rm -f /tmp/camadas-arvore.$$
saida="$("$RAIZ/scripts/verificar-camadas.sh" "$RAIZ/tests/scripts/camadas/errado" 2>&1)"
rc=$?
[ $rc -eq 1 ] || { echo "esperado código 1 na árvore errada, veio $rc"; falhas=1; }
esperadas=(
  "framework/db/Consulta.h:3: o framework inclui shell/Menu.h"
  "sales/orders/Pedido.cpp:4: sales/orders inclui finance/titles/Titulo.h, de um módulo posterior no fluxo"
  "registers/parties/DMCli.h:4: registers/parties inclui sales/orders/Pedido.h, de um módulo posterior no fluxo"
  "misc/Solto.cpp: pasta fora da ordem dos módulos"
)
for e in "${esperadas[@]}"; do
  grep -qxF "$e" <<<"$saida" || { echo "faltou: $e"; falhas=1; }
done
linhas=$(grep -c . <<<"$saida")
[ "$linhas" -eq ${#esperadas[@]} ] || { echo "linhas a mais na saída:"; echo "$saida"; falhas=1; }
exit $falhas
