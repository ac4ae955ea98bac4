#pragma once
// What the text invoice-form programs (forms 15 and 21) share: the codes of a size's invoices
// once they are written, and one write of them in a form.
#include "framework/db/ConsultasSQL.h"
#include "framework/output/SaidaTexto.h"
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"

#include <QList>
#include <QString>
#include <QTime>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

// The tables the invoices numbered primeiro..ultimo of the company were written to, vacuumed as
// well as analysed, as layout 2's: an earlier run's deleted rows gone and the new rows' pages
// marked visible, as autovacuum leaves a table in use (deleted rows left in place once made the
// bare selects of 1 000 invoices cost 3x those of 500); then their codes in number order, n of
// them or an error.
inline QList<int> CodigosNotasGeradas(int empresa, qlonglong primeiro, qlonglong ultimo, int64_t n, std::initializer_list<const char *> tabelas)
{
    for (const char *t : tabelas) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(t));
    QList<int> codigos;
    const auto q = AbrirConsulta(QStringLiteral("select nfcod from nf where nfempparcod = :0 and nfnum between :1 and :2 order by nfnum"),
                                 {empresa, primeiro, ultimo});
    for (q->primeiro(); !q->eof(); q->proximo()) codigos << q->inteiro(QStringLiteral("nfcod"));
    if (codigos.size() != n) throw std::runtime_error("invoices of the size not generated");
    return codigos;
}

// One write of the invoices' bytes in the form; whether `marca` was written.
inline bool EscreverNotasLayout(int layout, const QList<int> &notas, const char *marca)
{
    TSaidaMemoria saida(false);
    EscreverNotasFiscaisTexto(LayoutNotaFiscalTexto(layout), notas, QTime(10, 0), saida);
    benchmark::DoNotOptimize(saida.dados().size());
    return saida.dados().contains(marca);
}
