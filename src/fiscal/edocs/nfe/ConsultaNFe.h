#pragma once
// The source query of the counter NF-e: one row per invoice item, invoices consecutive, with
// everything the note needs under the aliases the fill reads. ":0" takes the invoice codes
// as one array ("{1,2,3}"), ":1" the company; nothing is pasted into the text.
#include <QString>

// ordemItens: conf_nfe_ordem_default (0 code, 1 description, 2 reference, 3 CFOP; any
// other value as 0); mostraDescontoItens: conf_mostra_desc_itens_nfe = "S".
QString MontarConsultaNFe(int ordemItens, bool mostraDescontoItens);

// The array parameter of a list of invoice codes.
QString ListaCodigosSQL(const QList<int> &codigos);
