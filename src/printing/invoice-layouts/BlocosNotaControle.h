#pragma once
// The blocks the control copies of layouts 2, 3 and 5 share, written through the line writer
// (8 blanks of margin): the references (lines 1 to 7), the party block at 1/6 inch from line 9,
// the instalment block at 15 (four to a line), the item heading and the notes.
#include "printing/invoice-layouts/DadosNotaControle.h"
#include "printing/invoice-layouts/LinhasNotaTexto.h"

#include <QTime>

struct TOpcoesBlocosControle {
    bool extrasCliente = true;   // the APELIDO line and the stock-keeping responsible line
    int larguraDescricao = 51;   // the item heading's "DESCRICAO"
    bool cfopCentrado = false;   // the item heading's "CFOP": centred (else right) in 6
};

void EscreverReferenciasControle(const TNotaControle &n, const QTime &hora, TLinhasNotaTexto &l);
void EscreverParteControle(const TNotaControle &n, const TOpcoesBlocosControle &o, TLinhasNotaTexto &l);
void EscreverParcelasControle(const TNotaControle &n, TLinhasNotaTexto &l);
void EscreverCabecalhoItensControle(const TOpcoesBlocosControle &o, TLinhasNotaTexto &l);
void EscreverObservacaoControle(const TNotaControle &n, TLinhasNotaTexto &l);
// An item on its own line: quantity, description (51, cut), unit, code, reference, unit value, total, CFOP.
QString LinhaItemControle(const TItemNotaControle &i, int larguraDescricao, bool cfopCentrado);

// Fitted pieces (AlinharTexto), uncut unless asked, and the number formats of the family.
QString EsqControle(const QString &t, int w, bool cortar = false);
QString DirControle(const QString &t, int w, bool cortar = false);
QString CenControle(const QString &t, int w, bool cortar = false);
QString NumControle(const QString &formato, const Decimal &v);
QString DataControle(const QDate &d);
