#pragma once
// "Importar Proposta": a production order in "PD" of the company that no order has imported,
// turned into a new basket order: the proposal's customer (with the customer's main
// representative as seller), charge type, plan and observations, and the line of the basket
// with the proposal's table and sale values, its discount and the quantity produced, added
// through the checks of any line. The order remembers the production order (pvcbopcod), whose
// raw materials its basket explodes into at the save.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QString>

// The pick list (Proposta, OP, Horario, CodCli, Cliente, Vendedor), newest first, at most 100.
// Bound in order: the code pattern, the company.
QString SQLPesquisaOPsCesta();

struct TPropostaCesta {
    int op = 0, proposta = 0, cliente = 0, plano = 0, cobranca = 0, cesta = 0, embalagem = 0;
    Decimal quantidade;              // opiqtdeate
    Decimal valorTabela, valorVenda, percentualDesconto;   // cbpropvl, cbpropvlven, cbproppercdesc
    Decimal estoque;                 // estqtdedisp of the basket
    QString sigla, obs, obsSeparacao, obsNF;
};
// The production order's data (status "PD", the company's); false when no row comes back.
bool LerPropostaCesta(int op, int empresa, TPropostaCesta &dados);

// The customer's main representative; raises "RCA principal não informado no cadastro do
// cliente." when he has none.
int RcaPrincipalCesta(int cliente);

// The entry row of the basket's packaging for the import (table and sale values 0): unit
// divisor, multiplier, costs, description and unit.
struct TEmbalagemPropostaCesta {
    Decimal divisor{1}, multiplicador{1}, custoCompra, custoReal, pesoBruto;
    QString descricao, unidade;
};
TEmbalagemPropostaCesta EmbalagemPropostaCesta(int produto, int empresa, int embalagem);
