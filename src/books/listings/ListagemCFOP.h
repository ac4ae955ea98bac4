#pragma once
// "Registro de Entradas/Saídas por CFOP": the invoice items of the logged company in a
// period, of one nature ("E" entries, "S" outputs) and one operation species, summed by CFOP
// and ICMS rate (accounting value, ICMS base, ICMS debited, exempt, others), with a grand
// total. Each row's sums are rounded to the cent as printed and the totals add the rows, so
// the TOTAL line is the sum of the lines.
#include "books/listings/ListagemFiscal.h"

#include <QList>

struct TLinhaCFOP {
    int cfop = 0;
    Decimal aliquota;
    Decimal contabil, base, icms, isentas, outras;
};

class TListagemCFOP : public TListagemFiscal {
public:
    QDate inicio, fim;
    QString especie;
    QChar natureza = u'E';

    QString arquivo() const override;
    void ler() override;
    void escreverCabecalho(TPaginacaoListagem &p) override;
    void escreverCorpo(TPaginacaoListagem &p) override;

    QList<TLinhaCFOP> linhas;
    TLinhaCFOP total;
};

// The listing's one statement (":0" company, ":1"/":2" period, ":3" species, ":4" nature).
QString SQLListagemCFOP();

// "LFListaCFOP" + start + "ate" + end + ".txt".
QString ArquivoListaCFOP(const QDate &inicio, const QDate &fim);
