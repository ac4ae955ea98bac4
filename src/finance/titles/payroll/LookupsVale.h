#pragma once
// The SELECTs of the advance window's lookups (describe one code with ":0", list with
// "like :0") and of its title search. Nothing typed is ever written into them.
#include <QString>

// The person of an advance by its group (0 employee "fun", 1 sales representative "rca",
// 2 driver "mot"): active parties of that register only.
QString SQLDescricaoParceiroVale(int grupo);
QString SQLListaParceiroVale(int grupo);
// The person of the list filters: any party (name and trade name).
QString SQLDescricaoParceiroFiltroVale();
QString SQLListaParceiroFiltroVale();
// Active expense accounts of sales or employees (description, group, "Credito"/"Debito").
QString SQLDescricaoContaVale();
QString SQLListaContaVale();
// Charge types: of advances ("VL") only, or any (the settled list's filter).
QString SQLDescricaoCobrancaVale(bool somenteVale);
QString SQLListaCobrancaVale(bool somenteVale);
QString SQLDescricaoCaixaVale();
QString SQLListaCaixaVale();
// Cost centres of one level, bound as ":1".
QString SQLDescricaoCentroCustoVale();
QString SQLListaCentroCustoVale();
// The title search: advances ("CRV") whose code is like ":0", of the company bound second,
// with an advance instalment, by code, at most 200 rows; the first column is the code.
QString SQLPesquisaVale();
