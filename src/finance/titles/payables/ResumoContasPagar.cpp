/*
 * Runs two statements built from the same filter, one for the grid's rows and one for the chart's
 * totals, and returns both in one value from which the footer text is made.
 */
#include "finance/titles/payables/ResumoContasPagar.h"

#include "framework/db/Consulta.h"

TResumoContasPagar ResumirContasPagar(TFiltroResumoTitulos filtro)
{
    // The filter was passed by value, so the caller's own copy keeps its side.
    filtro.receber = false;
    return ResumirTitulos(filtro);
}

TResumoContasPagar ResumirTitulos(TFiltroResumoTitulos filtro)
{
    // no company given: the summary covers every company of the database
    TResumoContasPagar r;
    static const QList<QStringList> colunas{{QStringLiteral("Cob"), QStringLiteral(".")},
                                            {QStringLiteral("Ano"), QStringLiteral("Mês"), QStringLiteral("Dia")},
                                            {QStringLiteral("Ano"), QStringLiteral("Mês")},
                                            {QStringLiteral("Ano")}};
    // The index is clamped before the lookup: -1 reads entry 0 and 7 reads entry 3.
    const QStringList chaves = colunas.value(qBound(0, filtro.agrupamento, 3));
    r.colunas = chaves;
    r.colunas << QStringLiteral("Valor em Aberto") << QStringLiteral("Valor Pago");
    const TFiltroSQL sql = SQLResumoTitulos(filtro);
    TConsulta q(sql.sql);
    q.definirParametros(sql.valores);
    q.abrir();
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TLinhaResumoCPag l;
        // Keys are read by position, so the statement must return them first and in the order of
        // the captions; the amounts are read by name.
        for (int i = 0; i < chaves.size(); ++i) l.chaves << q.valorOuVazio(i).toString();
        l.aberto = q.decimal(QStringLiteral("valor_aberto"));
        l.pago = q.decimal(QStringLiteral("valor_recebido"));
        r.totalAberto += l.aberto;
        r.totalPago += l.pago;
        r.linhas << l;
    }
    // The chart's totals come from their own statement, not from the sums above.
    const TFiltroSQL g = SQLResumoGrafico(filtro);
    TConsulta qg(g.sql);
    qg.definirParametros(g.valores);
    qg.abrir();
    for (qg.primeiro(); !qg.eof(); qg.proximo()) r.grafico << qMakePair(qg.texto(QStringLiteral("docsta")), qg.decimal(QStringLiteral("total")));
    return r;
}

QString RodapeResumoContasPagar(const TResumoContasPagar &r)
{
    return QStringLiteral("Total de Resgistros: ") + QString::number(r.linhas.size()) + QStringLiteral("         Total em Aberto: ") +
           r.totalAberto.paraTextoBR(2) + QStringLiteral("        Total Pago: ") + r.totalPago.paraTextoBR(2);
}
