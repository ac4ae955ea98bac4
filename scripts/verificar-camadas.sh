#!/usr/bin/env bash
# Checks the layering of the includes under a source tree (src/ of the project by default):
#   - the framework includes only the framework;
#   - a business module includes the framework, itself and the modules before it in the
#     business flow (the list below, in the order of the architecture's layout);
#   - src/app/, which wires the modules together at start-up, may include any of them.
# Prints every include that breaks the rule and exits 1 when there is one.
#   verificar-camadas.sh [PASTA_SRC]
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
SRC="${1:-$RAIZ/src}"

# The business flow, earliest first. A module may include those above it, never below.
ORDEM=(
  shell
  registers/parties
  registers/products
  sales/orders
  sales/invoicing
  edocs
  finance/titles
  finance/cash
  counter
  logistics
  printing
  printing/invoice-layouts
  purchasing/entry
  purchasing/orders
  stock
  pricing
  desk
  commercial
  production
  books
  reports
)

cd "$SRC"
# file:line:include of every quoted include, then one awk pass judges them
grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' . \
  | sed -E 's|^\./||; s|^([^:]+):([0-9]+):.*"([^"]+)"$|\1:\2:\3|' \
  | awk -v ordem="${ORDEM[*]}" -F: '
    BEGIN { n = split(ordem, lista, " "); for (i = 1; i <= n; i++) pos[lista[i]] = i }
    # the module of a path: framework, app, or the longest module name it starts with
    function modulo(c,   i, m) {
      if (c ~ /^framework\//) return "framework"
      if (c ~ /^app\//) return "app"
      m = ""
      for (i = 1; i <= n; i++)
        if (index(c, lista[i] "/") == 1 && length(lista[i]) > length(m)) m = lista[i]
      return m == "" ? "?" : m
    }
    {
      origem = modulo($1); destino = modulo($3)
      if (origem == "app") next
      if (origem == "?") { if (!(($1) in fora)) { print $1 ": pasta fora da ordem dos módulos"; fora[$1]; erros = 1 } next }
      if (destino == "?" || destino == origem || destino == "framework") next
      if (origem == "framework") { print $1 ":" $2 ": o framework inclui " $3; erros = 1 }
      else if (destino == "app" || pos[destino] > pos[origem]) {
        print $1 ":" $2 ": " origem " inclui " $3 ", de um módulo posterior no fluxo"; erros = 1 }
    }
    END { exit erros }'
