#pragma once
// The order separation maps of "MAPA_SEP_PED" written as dot-matrix text, 137 columns, from
// data read before (LerDadosMapaPedido): layout 2 (one map per order, the attended value and
// the note at the foot of its last page), layout 3 (one delivery and separation sheet per
// order with values, receipt and stamp box), both ending every order with a form feed, also
// in the file; layout 4 (every order's items in one list, then one block per order) through
// TImpressaoMatricial. Page counts follow the lines written.
#include "printing/DadosMapaPedido.h"
#include "printing/LinhasTexto.h"

class TSaidaTexto;
class TImpressaoMatricial;

void EscreverMapaPedidoLay02(const TDadosMapaPedido &dados, const TCabecalhoTexto &cabecalho, TSaidaTexto &saida);
void EscreverMapaPedidoLay03(const TDadosMapaPedido &dados, const TCabecalhoTexto &cabecalho, TSaidaTexto &saida);
void EscreverMapaPedidoLay04(const TDadosMapaPedido &dados, const TCabecalhoTexto &cabecalho, TImpressaoMatricial &impressao);

// Set-up of layouts 2 and 3: draft, 10 cpi, condensed, 1/8 inch, no skip, 88-line pages.
void ConfigurarMapaPedido(TEscritaTexto &escrita);
