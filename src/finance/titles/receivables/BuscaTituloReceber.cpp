/*
 * Composes the SELECTs of the title search and of the two summaries, each returned as text with
 * its bound values in a TFiltroSQL. Column names can't be bound, so the search and the ordering go
 * through one table of known columns and anything outside it raises Excecao. Filters are added
 * piece by piece, and each piece appends its values at the same moment as its text, so the two
 * stay in the same order. The summaries share one builder for their FROM and WHERE, called first
 * for the open documents and then for the settled ones.
 */
#include "finance/titles/receivables/BuscaTituloReceber.h"

#include "framework/core/Excecao.h"
#include "framework/search/PadraoPesquisa.h"

#include <QHash>
#include <QStringList>

namespace {

// column of the list -> its expression, and whether it is searched as text
struct TColunaBuscaTit {
    QString expressao;
    bool texto;
};

// The list of column names a caller may search by or sort on; a name found here is replaced by its
// SQL expression. The map is built on the first call and never changed, so the iterators that the
// callers hold stay valid.
const QHash<QString, TColunaBuscaTit> &ColunasBuscaTit()
{
    static const QHash<QString, TColunaBuscaTit> colunas{
        {QStringLiteral("cprcod"), {QStringLiteral("cprcod"), false}},
        {QStringLiteral("cpr_notafiscal"), {QStringLiteral("cpr_notafiscal"), true}},
        {QStringLiteral("cprdocnum"),
         // a title without a document number (payroll, advances) shows none, not its instalment's label alone
         {QStringLiteral("cast(case when cprdocnum is null then '' else cast(cprdocnum as varchar) || case when coalesce(cprpgparc, '') <> ''"
                         " then '-' || cprpgparc else '' end end as varchar(20))"),
          true}},
        {QStringLiteral("cprdocserie"), {QStringLiteral("cprdocserie"), true}},
        {QStringLiteral("cprparcod"), {QStringLiteral("cprparcod"), false}},
        {QStringLiteral("razao"), {QStringLiteral("pardes"), true}},
        {QStringLiteral("fantasia"), {QStringLiteral("parfan"), true}},
        {QStringLiteral("valor_parcela"), {QStringLiteral("round(cprpgv, 2)"), false}},
        {QStringLiteral("nossonumero"), {QStringLiteral("cprpgnn"), true}},
        {QStringLiteral("cprobs"), {QStringLiteral("cast(cprobs as varchar(250))"), true}},
        {QStringLiteral("tcdes"), {QStringLiteral("tcdes"), true}},
    };
    return colunas;
}

// Returns the FROM and WHERE of the open or the settled documents and appends their values to
// valores. The placeholders start again at :0 in each fragment, so the values must be appended in
// the order in which the fragments stand in the text. Company, collection type and partner are
// left out when zero.
QString DocumentosResumo(const TFiltroResumoTitulos &f, bool abertos, QVariantList &valores)
{
    QString sql = QStringLiteral(" from doc join tc on doctccod = tccod where doctipo in ") +
                  (f.receber ? QStringLiteral("('CRC','CRO','CRV')") : QStringLiteral("('CPF','CPO','CPV')"));
    sql += abertos ? QStringLiteral(" and docsta in ('AC','AN','CS','DD','DR','EP','LA','NE','PT','RE')"
                                    " and docdvenc >= :0 and docdvenc < :1")
                   : QStringLiteral(" and docsta = 'BA' and docdbai >= :0 and docdbai < :1");
    // The end is the midnight after the last day, compared with "<": up to 31 January becomes
    // before 1 February 00:00, which keeps documents stamped during the 31st.
    valores << QDateTime(f.de, QTime(0, 0)) << QDateTime(f.ate.addDays(1), QTime(0, 0));
    if (f.empresa > 0) {
        sql += QStringLiteral(" and docempparcod = :0");
        valores << f.empresa;
    }
    if (f.cobranca > 0) {
        sql += QStringLiteral(" and doctccod = :0");
        valores << f.cobranca;
    }
    if (f.parceiro > 0) {
        sql += QStringLiteral(" and docdevparcod = :0");
        valores << f.parceiro;
    }
    return sql;
}

} // namespace

// The search condition is always present and its value is bound first; the other filters follow,
// and an empty text, a zero code or an empty list adds nothing. A new filter must append its text
// and its values together.
TFiltroSQL SQLBuscaTituloReceber(const TFiltroBuscaTitulo &f)
{
    const auto coluna = ColunasBuscaTit().constFind(f.colunaBusca);
    // Checked before any text is built, because the expression found here goes straight into the
    // WHERE and perhaps into the ORDER BY.
    if (coluna == ColunasBuscaTit().cend()) throw Excecao(QStringLiteral("Coluna de busca inválida: ") + f.colunaBusca);
    TFiltroSQL r;
    // The displayed document number uses the same expression as the search, so the user finds what
    // the list shows: number 123 with instalment 2 is both displayed and matched as "123-2".
    r.sql = QStringLiteral("select cprcod, cprempparcod, ") + ColunasBuscaTit().value(QStringLiteral("cprdocnum")).expressao +
            QStringLiteral(" as cprdocnum, cprdocserie, cprdlan, cprparcod, pardes as razao, parfan as fantasia, round(cprvt, 2) as valor_total,"
                           " round(cprpgv, 2) as valor_parcela, cprpgdvenc, cprpgnn as nossonumero, cast(cprobs as varchar(250)) as cprobs,"
                           " cpr_notafiscal, cprpgtccod, tcdes, cprsta"
                           " from cpr join par on cprparcod = parcod and cprtipo in ") +
            (f.receber ? QStringLiteral("('CRC','CRO','CRV')") : QStringLiteral("('CPF','CPO','CPV')")) +
            QStringLiteral(
                           " join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'X'"
                           " left join tc on cprpgtccod = tccod"
                           " where upper(cast(") +
            coluna->expressao + QStringLiteral(" as varchar(254))) like :0");
    // The typed text is raised to upper case to match the upper() on the column side. The cast to
    // varchar there lets numeric columns take part in the LIKE as well.
    r.valores << PadraoPesquisa(f.textoBusca.toUpper(), coluna->texto, f.colunaBusca);
    // Adds a one-value condition with its value in a single step, so that text and values can't
    // fall out of order.
    const auto condicao = [&r](const QString &sql, const QVariant &valor) {
        r.sql += sql;
        r.valores << valor;
    };
    // The period needs both dates; with one of them missing or invalid it is not applied at all.
    // As in the summary, the last day is included whole by comparing with the next midnight.
    if (!f.qualquerData && f.de.isValid() && f.ate.isValid()) {
        const QString campo = f.tipoData == 0 ? QStringLiteral("cprdlan") : f.tipoData == 1 ? QStringLiteral("cprpgdvenc") : QStringLiteral("cprdemi");
        r.sql += QStringLiteral(" and ") + campo + QStringLiteral(" >= :0 and ") + campo + QStringLiteral(" < :1");
        r.valores << QDateTime(f.de, QTime(0, 0)) << QDateTime(f.ate.addDays(1), QTime(0, 0));
    }
    if (!f.nota.trimmed().isEmpty()) condicao(QStringLiteral(" and cpr_notafiscal = :0"), f.nota.trimmed());
    if (!f.numeroDocumento.trimmed().isEmpty()) {
        bool ok = false;
        const int numero = f.numeroDocumento.trimmed().toInt(&ok);
        // Compares the bare number, without the instalment label. Text that isn't an integer, such
        // as "123-2", is searched as -1 instead of dropping the filter, which would list every
        // title.
        condicao(QStringLiteral(" and cprdocnum = :0"), ok ? numero : -1);
    }
    if (!f.nossoNumero.trimmed().isEmpty()) condicao(QStringLiteral(" and trim(cprpgnn) = :0"), f.nossoNumero.trimmed());
    if (f.comValor) condicao(QStringLiteral(" and cprpgv = :0"), QVariant::fromValue(f.valor));
    if (f.empresa > 0) condicao(QStringLiteral(" and cprempparcod = :0"), f.empresa);
    if (f.parceiro > 0) condicao(QStringLiteral(" and cprparcod = :0"), f.parceiro);
    if (!f.cobrancas.isEmpty()) {
        QStringList c;
        for (int v : f.cobrancas) c << QString::number(v);
        // The codes travel as one array value, so a single placeholder serves a list of whatever
        // length: 3 and 7 become "{3,7}".
        condicao(QStringLiteral(" and cprpgtccod = any(cast(:0 as integer[]))"), u'{' + c.join(u',') + u'}');
    }
    if (f.usuario > 0) condicao(QStringLiteral(" and cprfunparcod = :0"), f.usuario);
    if (f.conta > 0) condicao(QStringLiteral(" and cpr_conta_id = :0"), f.conta);
    if (f.situacao == 1) r.sql += QStringLiteral(" and cprsta = 'A'");
    if (f.situacao == 2) r.sql += QStringLiteral(" and cprsta = 'P'");
    // a column of the list (the dates too), never a text from outside
    QString ordem;
    if (!f.colunaOrdem.isEmpty()) {
        // These two dates can be sorted on but not searched by, which is why they are accepted
        // here and are absent from the column table.
        if (f.colunaOrdem == QLatin1String("cprdlan") || f.colunaOrdem == QLatin1String("cprpgdvenc")) ordem = f.colunaOrdem;
        else if (const auto c = ColunasBuscaTit().constFind(f.colunaOrdem); c != ColunasBuscaTit().cend()) ordem = c->expressao;
        else throw Excecao(QStringLiteral("Coluna de ordenação inválida: ") + f.colunaOrdem);
    }
    // The title code and the instalment code break ties, so that equal values keep a fixed order
    // and the limit cuts at the same place each time. With no column asked for, the list follows
    // the search column, and by title code it starts at the highest.
    if (!ordem.isEmpty())
        r.sql += QStringLiteral(" order by ") + ordem + (f.descendente ? QStringLiteral(" desc") : QString()) + QStringLiteral(", cprcod desc, cprpgcod");
    else
        r.sql += f.colunaBusca == QLatin1String("cprcod") ? QStringLiteral(" order by cprcod desc, cprpgcod")
                                                          : QStringLiteral(" order by ") + coluna->expressao + QStringLiteral(", cprcod desc, cprpgcod");
    // A limit of zero or less becomes 1, since PostgreSQL refuses a negative one and zero would
    // return no rows.
    r.sql += QStringLiteral(" limit ") + QString::number(qMax(1, f.limite));
    return r;
}

// Groups open and settled documents separately, then joins the two results on the key columns. The
// names in chaves must be the aliases given in both key expressions, since the grouping, the USING
// and the final ordering rely on them.
TFiltroSQL SQLResumoTitulos(const TFiltroResumoTitulos &f)
{
    QStringList chaves;
    QString chaveAberto, chaveRecebido;
    switch (f.agrupamento) {
    case 0:
        chaves = {QStringLiteral("tipoCob"), QStringLiteral("tcdes")};
        chaveAberto = QStringLiteral("doctccod as tipoCob, tcdes");
        chaveRecebido = chaveAberto;
        break;
    case 1:
        chaves = {QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("dia")};
        chaveAberto = QStringLiteral("cast(date_part('year', docdvenc) as integer) as Ano, cast(date_part('month', docdvenc) as integer) as Mes,"
                                     " cast(date_part('day', docdvenc) as integer) as dia");
        // Only the date column changes, so both sides keep the same aliases and integer types and
        // can be joined.
        chaveRecebido = QString(chaveAberto).replace(QStringLiteral("docdvenc"), QStringLiteral("docdbai"));
        break;
    case 2:
        chaves = {QStringLiteral("Ano"), QStringLiteral("Mes")};
        chaveAberto = QStringLiteral("cast(date_part('year', docdvenc) as integer) as Ano, cast(date_part('month', docdvenc) as integer) as Mes");
        chaveRecebido = QString(chaveAberto).replace(QStringLiteral("docdvenc"), QStringLiteral("docdbai"));
        break;
    // Any other grouping number falls back to years.
    default:
        chaves = {QStringLiteral("Ano")};
        chaveAberto = QStringLiteral("cast(date_part('year', docdvenc) as integer) as Ano");
        chaveRecebido = QStringLiteral("cast(date_part('year', docdbai) as integer) as Ano");
        break;
    }
    const QString lista = chaves.join(QStringLiteral(", "));
    TFiltroSQL r;
    // The open side must be built before the settled one, because each call appends to the same
    // value list and "a" comes first in the final text. Two separate statements guarantee this;
    // inside one long concatenation C++ would not fix the order of the two calls.
    const QString abertos = QStringLiteral("select ") + chaveAberto + QStringLiteral(", sum(docv) as valor") + DocumentosResumo(f, true, r.valores) +
                            QStringLiteral(" group by ") + lista;
    const QString recebidos = QStringLiteral("select ") + chaveRecebido + QStringLiteral(", sum(docv + coalesce(docjurosb, 0) - coalesce(docdescb, 0)) as valor") +
                              DocumentosResumo(f, false, r.valores) + QStringLiteral(" group by ") + lista;
    // The full join keeps a key found on one side only, and coalesce fills the other with zero: a
    // month with 500 open and nothing received shows 500 and 0.
    r.sql = QStringLiteral("with a as (") + abertos + QStringLiteral("), b as (") + recebidos + QStringLiteral(") select ") + lista +
            QStringLiteral(", cast(coalesce(a.valor, 0) as numeric(14,4)) as valor_aberto, cast(coalesce(b.valor, 0) as numeric(14,4)) as valor_recebido"
                           " from a full join b using (") +
            lista + QStringLiteral(") order by ") + lista;
    return r;
}

// Gives at most two rows, one for each class, with docv plus interest less discount summed in
// both. A class without documents has no row. As in the grid summary, the open part comes first in
// both the text and the values.
TFiltroSQL SQLResumoGrafico(const TFiltroResumoTitulos &f)
{
    TFiltroSQL r;
    const QString abertos = QStringLiteral("select 'ABERTOS' as classe, docv + coalesce(docjurosb, 0) - coalesce(docdescb, 0) as valor") +
                            DocumentosResumo(f, true, r.valores);
    const QString recebidos = QStringLiteral("select 'QUITADOS' as classe, docv + coalesce(docjurosb, 0) - coalesce(docdescb, 0) as valor") +
                              DocumentosResumo(f, false, r.valores);
    // "union all" is needed because these are single documents, not yet summed: a plain union
    // would merge two open documents of 50 into one and total 50 instead of 100.
    r.sql = QStringLiteral("select cast(classe as varchar(254)) as docsta, sum(valor) as total from (") + abertos + QStringLiteral(" union all ") +
            recebidos + QStringLiteral(") x group by classe order by classe");
    return r;
}
