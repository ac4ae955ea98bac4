/*
 * Finds the CFOPs a company used in a period that a given list lacks, and words the question put
 * to the user about them. The pairs of code and description returned by the query function are
 * what the message function takes.
 */
#include "books/CFOPsForaDaLista.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

QList<QPair<int, QString>> CFOPsForaDaLista(TBancoDados *banco, int empresa, const QDate &inicio, const QDate &fim,
                                            const QList<int> &lista)
{
    QVariantList v;
    QString sql = QStringLiteral("select cfop.cfopcod, coalesce(cfop.cfopdes, '') from nf join nfi on nfi.nfinfcod = nf.nfcod "
                                 "join cfop on cfop.cfopcod = nfi.nficfopcod where cast(nf.nfcadhorario as date) between ");
    // one placeholder a statement: the values bind in the order their placeholders appear
    sql += ParametroSQL(v, inicio);
    // Both ends are inclusive and compare dates without time, so an invoice registered at 23:59 on
    // fim counts.
    sql += QStringLiteral(" and ") + ParametroSQL(v, fim);
    sql += QStringLiteral(" and nf.nfempparcod = ") + ParametroSQL(v, empresa);
    // An empty array matches nothing, so the not() then keeps every CFOP used.
    sql += QStringLiteral(" and not (cfop.cfopcod = any(") + ParametroSQL(v, ArrayInteirosSQL(lista));
    sql += QStringLiteral("::integer[])) group by 1, 2 order by 1");
    TConsulta q(sql, banco);
    q.definirParametros(v);
    q.abrir();
    QList<QPair<int, QString>> r;
    for (q.primeiro(); !q.eof(); q.proximo()) r.append({ValorInteiro(q.valor(0)), ValorTexto(q.valor(1))});
    return r;
}

QString MensagemCFOPsForaDaLista(const QString &titulo, const QList<QPair<int, QString>> &cfops)
{
    const QString traco = QString(103, u'-') + QStringLiteral("\r\n");
    QString m = titulo + QStringLiteral("\r\n") + traco;
    for (const auto &c : cfops) {
        // A description of 50 characters stays whole; one of 51 becomes 50 plus "...", 53 in all.
        const QString des = c.second.size() > 50 ? c.second.left(50) + QStringLiteral("...") : c.second;
        m += QString::number(c.first) + QStringLiteral(" :: ") + des + QStringLiteral("\r\n");
    }
    return m + traco + QStringLiteral("Deseja gerar mesmo assim?");
}
