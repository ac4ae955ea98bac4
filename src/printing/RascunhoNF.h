#pragma once
// The draft invoices' runs: the print manager's text row of "RASCUNHO_NF" (its layout key
// names the layout, its parameters P_CARCOD, P_NFCOD, P_PVCOD and P_STA filter the company's
// invoices) and the direct run of a layout over a selection, with the receiving-authorisation
// copies on the company's "AU" printer. Everything is read and built before anything is sent:
// a failure sends nothing and leaves the previous Rascunho.txt as it was.
#include "printing/RascunhoNFDados.h"
#include "printing/RegistroImpressao.h"

#include <QString>

// The print manager's keys of the special layouts (gerimpr.gerimprarquivo).
inline const QString LAY_RASCUNHO_ESPECIAL1 = QStringLiteral("LAY_RASCUNHO_ESPECIAL1");
inline const QString LAY_RASCUNHO_ESPECIAL2 = QStringLiteral("LAY_RASCUNHO_ESPECIAL2");
inline const QString LAY_RASCUNHO_ESPECIAL3 = QStringLiteral("LAY_RASCUNHO_ESPECIAL3");
inline const QString LAY_RASCUNHO_ESPECIAL4 = QStringLiteral("LAY_RASCUNHO_ESPECIAL4");
inline const QString LAY_RASCUNHO_ESPECIAL5 = QStringLiteral("LAY_RASCUNHO_ESPECIAL5");

// The layout key of a conflayrascunho value (1 "lay0001" ...); empty when none.
QString LayoutRascunhoConf(int conflayrascunho);
// Whether the key names a layout this program prints.
bool LayoutRascunhoDisponivel(const QString &layout);

// The drafts of the selection in the layout to the destination (a printer queue or
// PortaArquivo, which writes "Rascunho.txt" on the desktop). With autorizacao every invoice
// is printed again as the receiving authorisation on the company's "AU" printer (none set:
// no copies). With mensagem the count is shown ("Foi impresso um rascunho." / "Foram
// impressos N rascunhos."). Returns the number of drafts printed.
int ImprimirRascunhosNF(const QString &layout, const TSelecaoRascunhoNF &selecao, const QString &destino, bool mensagem, bool autorizacao);

// The print manager's entry: asks for the printer (unless given), then "Não existe nada a ser
// impresso." when no invoice matches, "Layout: <key> não configurado no sistema." when the
// key names no layout, else the drafts with the closing message. Answers whether it printed.
bool ImprimirRascunhoNFGerenciador(const QString &layout, const ParametrosImpressao &parametros, const QString &impressora = QString());
