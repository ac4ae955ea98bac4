#pragma once
// The blocks the control copies of layouts 2, 3 and 5 share, written through the line writer
// (8 blanks of margin): the references (lines 1 to 7), the party block at 1/6 inch from line 9,
// the instalment block at 15 (four to a line), the item heading and the notes.
#include "printing/invoice-layouts/DadosNotaControle.h"
#include "printing/invoice-layouts/LinhasNotaTexto.h"

#include <QStringList>
#include <QTime>

struct TOpcoesBlocosControle {
    bool extrasCliente = true;   // the APELIDO line and the stock-keeping responsible line
    int larguraDescricao = 51;   // the item heading's "DESCRICAO"
    bool cfopCentrado = false;   // the item heading's "CFOP": centred (else right) in 6
};

void EscreverReferenciasControle(const TNotaControle &n, const QTime &hora, TLinhasNotaTexto &l);
void EscreverParteControle(const TNotaControle &n, const TOpcoesBlocosControle &o, TLinhasNotaTexto &l);
// The instalment block from the line given (15 in layouts 2, 3 and 5; 12 in layout 4).
void EscreverParcelasControle(const TNotaControle &n, TLinhasNotaTexto &l, int linha = 15);
// The instalment entries, porLinha to a line, and the pending line last (empty after a full one).
QStringList LinhasParcelasControle(const TNotaControle &n, int porLinha);
void EscreverCabecalhoItensControle(const TOpcoesBlocosControle &o, TLinhasNotaTexto &l);
void EscreverObservacaoControle(const TNotaControle &n, TLinhasNotaTexto &l);
// An item on its own line: quantity, description (cut unless told not), unit, code, reference, unit value, total, CFOP.
QString LinhaItemControle(const TItemNotaControle &i, int larguraDescricao, bool cfopCentrado, bool cortaDescricao = true);

// Fitted pieces (AlinharTexto), uncut unless asked, and the number formats of the family.
QString EsqControle(const QString &t, int w, bool cortar = false);
QString DirControle(const QString &t, int w, bool cortar = false);
QString CenControle(const QString &t, int w, bool cortar = false);
QString NumControle(const QString &formato, const Decimal &v);
QString DataControle(const QDate &d);
