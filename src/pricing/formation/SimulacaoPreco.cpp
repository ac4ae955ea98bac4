/*
 * Prices one product in a single query: a row per packaging on sale, each carrying the term and
 * factor of eight payment-plan columns as extra fields. The database computes the packaging price,
 * and the row loop derives unit price, markup and plan prices from it.
 */
#include "pricing/formation/SimulacaoPreco.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QVariant>

// Column 3 with a term of 7 gives "C3 - 07".
QString TituloColunaPlano(int coluna, int prazoMedio)
{
    return QStringLiteral("C") + QString::number(coluna) + QStringLiteral(" - ") + QString::number(prazoMedio).rightJustified(2, u'0', true);
}

std::vector<TLinhaSimulacao> SimularPreco(int livro, int produto, const Decimal &precoBase)
{
    QString sql = QStringLiteral(
        "select l.lpcod, l.lpdes, p.procod, p.prodes, u.uvecod, u.uvedes, u.uvemult,"
        " round((cast(:0 as numeric) * u.uvemult) * (1 + coalesce(u.uvepercdifpreco, 0) / 100), 4) as preco,"
        " coalesce(e.estcustocompra, 0) as custo, coalesce(nullif(u.uvedivunit, 0), 1) as divunit");
    // Both subqueries use the same order and limit, so term and factor come from the same plan. A
    // plan with a null percentage still yields factor 1, which leaves a null factor to mean that
    // no plan exists.
    for (int n = 1; n <= 8; ++n)
        sql += QStringLiteral(", (select plpgpzmedio from plpg where plpgtipo = 'P' and plpgcol = %1 order by plpgcod limit 1) as prazo%1,"
                              " (select 1 + coalesce(plpgpercfin, 0) / 100 from plpg"
                              " where plpgtipo = 'P' and plpgcol = %1 order by plpgcod limit 1) as fator%1")
                   .arg(n);
    // The stock join is inner: without a stock row in the book's company the result is empty.
    sql += QStringLiteral(" from uve u join pro p on p.procod = u.uveprocod join lp l on l.lpcod = :1"
                          " join est e on e.estprocod = p.procod and e.estempparcod = l.lpempparcod"
                          " where u.uveprocod = :2 and u.uvedispven = 'S' order by p.procod, u.uvemult, u.uvecod");
    std::vector<TLinhaSimulacao> r;
    auto q = AbrirConsulta(sql, {QVariant::fromValue(precoBase.arredondadoPar(4)), livro, produto});
    for (; !q->eof(); q->proximo()) {
        TLinhaSimulacao s;
        s.lpcod = q->inteiro(QStringLiteral("lpcod"));
        s.lpdes = q->texto(QStringLiteral("lpdes"));
        s.procod = q->inteiro(QStringLiteral("procod"));
        s.prodes = q->texto(QStringLiteral("prodes"));
        s.uvecod = q->inteiro(QStringLiteral("uvecod"));
        s.uvedes = q->texto(QStringLiteral("uvedes"));
        s.uvemult = q->decimal(QStringLiteral("uvemult"));
        s.preco = q->decimal(QStringLiteral("preco"));
        // A price of 28.50 with divunit 12 gives 2.3750; the query turns a null or zero divunit
        // into 1, so the division holds.
        s.precounit = (s.preco / q->decimal(QStringLiteral("divunit"))).arredondadoPar(4);
        const Decimal custo = q->decimal(QStringLiteral("custo"));
        // Price 28.50 over cost 20 gives 42.5; without a positive cost the markup keeps its
        // default.
        if (custo > Decimal(0)) s.markup = ((s.preco - custo) / custo * Decimal(100)).arredondado(2);
        for (int n = 0; n < 8; ++n) {
            // no plan of kind "P" in the column: empty title and price
            if (q->nulo(QStringLiteral("fator%1").arg(n + 1))) continue;
            s.coldes[size_t(n)] = TituloColunaPlano(n + 1, q->inteiro(QStringLiteral("prazo%1").arg(n + 1)));
            s.precos[size_t(n)] = s.preco * q->decimal(QStringLiteral("fator%1").arg(n + 1));
        }
        r.push_back(s);
    }
    return r;
}
