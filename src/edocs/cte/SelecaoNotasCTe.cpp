/*
 * Builds one SQL query from the picker's filter and turns each row into an invoice with a flag for
 * those already chosen. The fixed part of the query uses parameters :0 to :3, and each optional
 * condition then adds its text and its values together. Text and values must grow in step, because
 * a placeholder's number is the position of its value in the list.
 */
#include "edocs/cte/SelecaoNotasCTe.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QSet>

QList<TNotaSelecaoCTe> SelecionarNotasCTe(const TFiltroNotasCTe &f)
{
    // Status "G" changes two things below: which operation statuses are accepted, and whether an
    // authorised NF-e is demanded.
    const bool gerencial = f.statusOperacao.trimmed() == QLatin1String("G");
    // the date column is one of three fixed names
    static const char *const colunasData[] = {"nfdtemi", "nfcadhorario", "nfdtsai"};
    QString sql = QStringLiteral(
        "select  nfcod,nfnum,nfserie,nfdtemi,nfparcod,pardes,nfempparcod,nfvl,coalesce(nfe_infprot_nprot, '') as nfe_infprot_nprot,"
        "coalesce(nfechave, '') as nfechave from nf join opnf on opnfcod = nfopnfcod join par on parcod = nfparcod and nfparcod = :0 "
        "left join nfe on nfenfcod = nfcod where opnfsta = any(cast(:1 as varchar[])) and nfempparcod = :2 and opnfnat = 'S' "
        "and nftipoemissao = 'P' and nfsta <> 'EX' "
        // an invoice another CT-e carries stays with it: taking it would leave that CT-e
        // without the invoice it declares
        "and (nfctecod is null or nfctecod <= 0 or nfctecod = :3 "
        "or not exists (select 1 from cte o where o.ctecod = nf.nfctecod and o.ctesta <> 'EX'))");
    // The order here fixes :0 to :3. The statuses travel as a PostgreSQL array literal, which the
    // query casts to varchar[].
    QVariantList p{f.destinatario, gerencial ? QStringLiteral("{G}") : QStringLiteral("{GC,C}"), f.empresa, f.cte};
    if (!gerencial)
        sql += QStringLiteral(" and not(nfe_infprot_nprot is null) and length(nfe_infprot_nprot) > 0"
                              " and (nfe_infinut_nprot = '' or nfe_infinut_nprot is null) and (nfe_infdeneg_nprot = '' or nfe_infdeneg_nprot is null)");
    if (!f.qualquerData) {
        // The column name cannot be bound, so it comes from the fixed list, with the index clamped
        // to 0..2. The size of p before appending is the next free number: with four values bound,
        // the dates become :4 and :5, and a following number bound becomes :6.
        sql += QStringLiteral(" and cast(%1 as date) between :%2 and :%3")
                   .arg(QLatin1String(colunasData[qBound(0, f.campoData, 2)]))
                   .arg(p.size())
                   .arg(p.size() + 1);
        p << f.inicio << f.fim;
    }
    if (f.numeroInicial > 0) {
        sql += QStringLiteral(" and nfnum >= :%1").arg(p.size());
        p << f.numeroInicial;
    }
    if (f.numeroFinal > 0) {
        sql += QStringLiteral(" and nfnum <= :%1").arg(p.size());
        p << f.numeroFinal;
    }
    if (f.carregamento > 0) {
        sql += QStringLiteral(" and nfcarcod = :%1").arg(p.size());
        p << f.carregamento;
    }
    sql += QStringLiteral(" order by nfnum");
    // Invoices already chosen are still listed, only flagged; the set keeps the lookup cheap for
    // each row.
    const QSet<int> ja(f.jaSelecionadas.begin(), f.jaSelecionadas.end());
    QList<TNotaSelecaoCTe> r;
    const auto q = AbrirConsulta(sql, QVariant(p));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TNotaSelecaoCTe n;
        n.nota = TNotaCTe{q->inteiro(QStringLiteral("nfcod")), q->inteiro(QStringLiteral("nfnum")), q->inteiro(QStringLiteral("nfparcod")),
                          q->inteiro(QStringLiteral("nfempparcod")), q->texto(QStringLiteral("nfserie")), q->texto(QStringLiteral("pardes")),
                          q->texto(QStringLiteral("nfe_infprot_nprot")), q->texto(QStringLiteral("nfechave")), q->data(QStringLiteral("nfdtemi")),
                          q->decimal(QStringLiteral("nfvl"))};
        n.jaSelecionada = ja.contains(n.nota.nfcod);
        r << n;
    }
    return r;
}
