#pragma once
// The other control copies of the text invoice family, differences on layout 2's blocks:
// layout 5 (layout 2 without the customer extras and the discount, the volumes counted from
// the ungrouped items), layout 3 (no groupings, 44-line pages whose break before an item
// repeats the whole header), layout 4 (two copies of a compact body one below the other on
// 88-line pages) and layout 7 (a compact copy without margin on 33-line forms, "Nota.txt").
// Each writes the invoices (nfcod, in order) into the output; the dispatcher marks them.
#include <QList>
#include <QString>
#include <QTime>

class TSaidaTexto;

void EscreverNotasFiscaisLayout5(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida);
void EscreverNotasFiscaisLayout3(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida);
void EscreverNotasFiscaisLayout4(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida);
void EscreverNotasFiscaisLayout7(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida);

// Registers layouts 5, 3, 4 and 7 with the dispatcher (printer queue, or the desktop file:
// "Pedido.txt", layout 7 "Nota.txt").
void RegistrarNotaFiscalLayoutsControle();
