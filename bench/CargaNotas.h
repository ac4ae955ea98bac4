#pragma once
// Generating invoices (nf) and their items (nfi) by the million for a benchmark. The tables'
// row triggers (nf_gemeas, nfi_gemeas: each row's older twin names and the item's header key,
// about 0.3 ms a row through PL/pgSQL and jsonb) would take most of a full run, so the rows
// are written set-based with those triggers off, in one transaction (the triggers are never
// left off: a failure rolls the whole load back), and every column the triggers would fill is
// written by the statements themselves: the twin names, the item's header key, and the twins
// whose other name has a default of 0 (the columns below). The rows come out as the triggers
// would write them; the foreign keys and indexes are checked and kept as always.
#include "framework/db/ConsultasSQL.h"

#include <QString>
#include <QStringList>
#include <exception>

// The twins of nf's money columns that default to 0, written 0 by the insert.
inline const char *const kNfGemeasZero = "nfvf, nfvp, nfvs, nfvipi, nfvicms, nfvodesc, nfvodesp, nfvisento, nfvoutros, nfvicmssub, nfbcicmssub";
inline const char *const kNfiGemeasZero = "nficre, nfivipi, nfivret, nfi_frete, nfivodesp, nfi_seguro, nfivbcicms, nfivbcicmsret";

// Values for the columns above (as many zeros).
inline QString ZerosGemeas(const QString &colunas)
{
    return QStringLiteral("0") + QStringLiteral(", 0").repeated(int(colunas.count(u',')));
}
inline QString ZerosGemeas(const char *colunas) { return ZerosGemeas(QString::fromLatin1(colunas)); }

// One of the lists above without the twins a load writes with another value (e.g. "nfvp" when
// it writes nfvlpro: the trigger copies it to nfvp).
inline QString ColunasSem(const char *colunas, const QStringList &escritas)
{
    QStringList l;
    for (const QString &c : QString::fromLatin1(colunas).split(u','))
        if (!escritas.contains(c.trimmed())) l << c.trimmed();
    return l.join(QStringLiteral(", "));
}

// Runs `carga` (the insert ... select statements) with the row triggers of nf and nfi off.
template <class F>
void CarregarNotasSemGatilhos(F carga)
{
    ExecutarComando(QStringLiteral("begin"));
    try {
        ExecutarComando(QStringLiteral("alter table nf disable trigger user"));
        ExecutarComando(QStringLiteral("alter table nfi disable trigger user"));
        carga();
        ExecutarComando(QStringLiteral("alter table nfi enable trigger user"));
        ExecutarComando(QStringLiteral("alter table nf enable trigger user"));
        ExecutarComando(QStringLiteral("commit"));
    } catch (...) {
        try {
            ExecutarComando(QStringLiteral("rollback"));
        } catch (const std::exception &) {
        }
        throw;
    }
}
