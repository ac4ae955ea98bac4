#pragma once
// The built-in text layouts the print manager runs for its text rows, each checking its
// parameters before any statement (FiltroImpressao), asking for the printer, reading its data
// and writing it to the printer queue or its file on the desktop:
//   "MAPA_SEP_CAR"  the loading's separation map (layout 1, Mapa.txt);
//   "MAPA_SEP_PED"  "zb_mapa_sep_ped_lay01" the same map of orders, "..._lay02", "..._lay03",
//                   "..._lay04" the order maps (MapPedido.txt); any other key prints nothing;
//   "PEDIDO_VENDA"  the sales-order copy ("lay0002": with references; Pedido.txt);
//   "RASCUNHO_NF"   the draft invoices ("lay0001"; Rascunho.txt, RascunhoNF.h);
//   "ROMANEIO"      the delivery manifest (Romaneio.txt).
// None writes a status: the calling windows mark what was printed.
#include "printing/RegistroImpressao.h"

#include <QString>

// Each answers whether something was printed; the impressora given skips the printer choice
// (empty: ask).
bool ImprimirMapaCarregamentoTexto(const ParametrosImpressao &parametros, const QString &impressora = QString());
bool ImprimirMapaPedidoTexto(const QString &layout, const ParametrosImpressao &parametros, const QString &impressora = QString());
bool ImprimirPedidoVendaTexto(const QString &layout, const ParametrosImpressao &parametros, const QString &impressora = QString());
bool ImprimirRomaneioEntregaTexto(const ParametrosImpressao &parametros, const QString &impressora = QString());

void RegistrarLayoutsTextoGerenciador();
