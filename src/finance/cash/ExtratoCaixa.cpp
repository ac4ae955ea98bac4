/*
 * Builds the SQL of the cash statement, its summaries, its export and its comparison with imported
 * OFX entries, and hands the same filters to the printed report. The SQL builders return text and
 * values together in a TFiltroSQL, and the position of a value is the number of its placeholder,
 * so neither may be reordered alone. SQLMovimentos is the base: SQLExportacao and Saldos wrap its
 * text as a subquery and pass its values on unchanged. SaldoAnterior supplies the opening and
 * closing balances.
 */
#include "finance/cash/ExtratoCaixa.h"

#include "framework/output/RelatorioJasper.h"
#include "framework/text/ArredondamentoValores.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// Appends values in order of appearance and gives their placeholders.
struct TMontagemExtrato {
    TFiltroSQL r;
    // The number is the value's index, so the third value added gives ":2". The returned text must
    // go into the statement, or the value would be bound without a place.
    QString p(const QVariant &v)
    {
        r.valores << v;
        return QStringLiteral(":%1").arg(r.valores.size() - 1);
    }
    // The whole list travels as one array value, so the statement needs a single placeholder
    // however many codes there are.
    QString lista(const QList<int> &l) { return QStringLiteral("cast(") + p(ArrayInteirosSQL(l)) + QStringLiteral(" as integer[])"); }
    // "between :a and :b", the two values numbered in this order (one call each, in sequence)
    QString entre(const QVariant &de, const QVariant &ate)
    {
        const QString a = p(de);
        const QString b = p(ate);
        return QStringLiteral(" between ") + a + QStringLiteral(" and ") + b;
    }
};

// The conditions of the summaries on the rows of sd.vw_cxmv_dados (the cost centre does not
// narrow them; the list's are the arguments of f_extrato_caixa_movimentos).
QString CondicoesResumo(TMontagemExtrato &m, const TFiltrosExtrato &f)
{
    // Each piece starts with " and ", so the text must follow a condition already in the where
    // clause. An absent filter adds neither text nor value, and later placeholders move up
    // accordingly.
    QString s;
    if (!f.cobrancas.isEmpty()) s += QStringLiteral(" and cobranca_id = any(") + m.lista(f.cobrancas) + u')';
    if (!f.caixas.isEmpty()) s += QStringLiteral(" and caixa_id = any(") + m.lista(f.caixas) + u')';
    if (f.conta > 0) s += QStringLiteral(" and conta_id = ") + m.p(f.conta);
    if (f.parceiro > 0) s += QStringLiteral(" and parceiro_id = ") + m.p(f.parceiro);
    if (!f.empresas.isEmpty()) s += QStringLiteral(" and filial_id = any(") + m.lista(f.empresas) + u')';
    // No wildcard is added around the text: "123" finds exactly that number, and a "%" typed by
    // the user works as a pattern.
    if (!f.documento.trimmed().isEmpty()) s += QStringLiteral(" and doc_notafiscal like ") + m.p(f.documento.trimmed());
    // The value range applies only with both limits given; a row with a null vl is compared as 0.
    if (f.valorDe && f.valorAte)
        s += QStringLiteral(" and coalesce(vl, 0)") + m.entre(QVariant::fromValue(*f.valorDe), QVariant::fromValue(*f.valorAte));
    return s;
}

} // namespace

TFiltroSQL TExtratoCaixa::SQLMovimentos(const TFiltrosExtrato &f)
{
    // the list and its balances are the server function's (f_extrato_caixa_movimentos): its plan
    // is made once per session, where this statement's own plan cost more than its run. The
    // text is the same for every filter (an absent one goes as null), so the query layer
    // prepares it once on the connection.
    const auto lista = [](const QList<int> &l) { return l.isEmpty() ? QVariant() : QVariant(ArrayInteirosSQL(l)); };
    // Codes of 0 or less mean "no filter" and go as null, like an empty list above.
    const auto codigo = [](int c) { return c > 0 ? QVariant(c) : QVariant(); };
    const QString documento = f.documento.trimmed();
    // One limit alone is treated as no range, so both arguments go as null together.
    const bool valor = f.valorDe && f.valorAte;
    // (value, type) in the function's order; each placeholder drawn in sequence
    const std::pair<QVariant, const char *> argumentos[] = {
        {f.de, "date"},
        {f.ate, "date"},
        {f.porLancamento, "boolean"},
        {lista(f.caixas), "integer[]"},
        {lista(f.cobrancas), "integer[]"},
        {codigo(f.conta), "integer"},
        {codigo(f.parceiro), "integer"},
        {lista(f.empresas), "integer[]"},
        {documento.isEmpty() ? QVariant() : QVariant(documento), "text"},
        {valor ? QVariant::fromValue(*f.valorDe) : QVariant(), "numeric"},
        {valor ? QVariant::fromValue(*f.valorAte) : QVariant(), "numeric"},
        {lista(f.centrosCusto), "integer[]"},
    };
    TMontagemExtrato m;
    QStringList chamada;
    // The first argument becomes "cast(:0 as date)". The cast gives each placeholder a type even
    // when its value is null, which says nothing of the type by itself.
    for (const auto &[valorArgumento, tipo] : argumentos)
        chamada << QStringLiteral("cast(") + m.p(valorArgumento) + QStringLiteral(" as ") + QLatin1String(tipo) + u')';
    const QString s = QStringLiteral("select * from f_extrato_caixa_movimentos(") + chamada.join(QStringLiteral(", ")) + u')';
    m.r.sql = s;
    return m.r;
}

TFiltroSQL TExtratoCaixa::SQLResumo(const TFiltrosExtrato &f, TResumoExtrato resumo)
{
    // select list, group and order of each summary
    QString grupo, agrupar, ordem;
    // The alias in grupo is the column name the result carries, while agrupar uses the view's own
    // names. A new summary needs all three texts, or the statement would have an empty select or
    // group.
    switch (resumo) {
    case TResumoExtrato::Conta:
        grupo = QStringLiteral("conta_id as cxmv_conta_id, conta as conta_descricao");
        agrupar = QStringLiteral("conta_id, conta");
        ordem = QStringLiteral("conta");
        break;
    case TResumoExtrato::GrupoConta:
        grupo = QStringLiteral("grupoconta_id as cxmv_grupoconta_cod, grupoconta as cxmv_grupoconta_des");
        agrupar = QStringLiteral("grupoconta_id, grupoconta");
        ordem = QStringLiteral("grupoconta");
        break;
    case TResumoExtrato::CentroCusto:
        grupo = QStringLiteral("cc_id as cxmv_cc_cod, cc as cxmv_cc_desc");
        agrupar = QStringLiteral("cc_id, cc");
        ordem = QStringLiteral("cc");
        break;
    case TResumoExtrato::Caixa:
        grupo = QStringLiteral("caixa_id as cxmv_cx_cod, cast(caixa || ' (Cód:' || caixa_id || ')' as varchar(120)) as cxmv_cx_des");
        agrupar = QStringLiteral("caixa_id, caixa");
        // Boxes are ordered by code, the other summaries by description.
        ordem = QStringLiteral("caixa_id");
        break;
    }
    TMontagemExtrato m;
    QString s = QStringLiteral("select ") + grupo +
                QStringLiteral(", sum(case when natureza = 'CREDITO' then vl else 0 end) as credito,"
                               " sum(case when natureza = 'DEBITO' then vl else 0 end) as debito,"
                               " sum(vlnat) as diferenca from sd.vw_cxmv_dados where dtconc");
    // The select ends in "where dtconc", so the date range must be the next piece; the dates take
    // :0 and :1 and the optional filters number on from :2. The range is on dtconc whatever
    // porLancamento says.
    s += m.entre(f.de, f.ate);
    s += CondicoesResumo(m, f);
    s += QStringLiteral(" group by ") + agrupar + QStringLiteral(" order by ") + ordem;
    m.r.sql = s;
    return m.r;
}

TFiltroSQL TExtratoCaixa::SQLOfx(const TFiltrosExtrato &f)
{
    // Compares, per box, day and type, the imported amounts with the checked, not cancelled
    // movements. Entries of 300 and 200 against 450 checked give 500, 450 and a restante of 50.
    // The lateral subquery aggregates without a group, so it returns one row even with nothing
    // checked, and the imported day stays in the list with 0.
    TMontagemExtrato m;
    QString s = QStringLiteral(
        "select cast(o.cxmvofxdtposted as date) as cxmvofxdtposted, o.cxmvofxtrntype, sum(o.cxmvofxtrnamt) as cxmvofxtrnamt,"
        "       c.conciliado, sum(o.cxmvofxtrnamt) - c.conciliado as restante"
        "  from cxmvofx o"
        "  cross join lateral (select coalesce(sum(cxmvv), 0) as conciliado from cxmv"
        "                       where cxmvsta <> 'X' and cxmvcheckdt is not null and cxmvcxcod = o.cxmvofxcxcod"
        "                         and cxmv_d_conc = cast(o.cxmvofxdtposted as date) and cxmvtipo = o.cxmvofxtrntype) as c"
        " where limpastring(o.cxmvofxmemo) not ilike '%saldo total%' and cast(o.cxmvofxdtposted as date)");
    s += m.entre(f.de, f.ate);
    if (!f.caixas.isEmpty()) s += QStringLiteral(" and o.cxmvofxcxcod = any(") + m.lista(f.caixas) + u')';
    // c.conciliado is the same throughout a group and is grouped rather than summed; summing it
    // would count the checked total once per imported entry.
    s += QStringLiteral(" group by o.cxmvofxempparcod, o.cxmvofxcxcod, cast(o.cxmvofxdtposted as date), o.cxmvofxtrntype, c.conciliado"
                        " order by o.cxmvofxempparcod, o.cxmvofxcxcod, cast(o.cxmvofxdtposted as date), o.cxmvofxtrntype");
    m.r.sql = s;
    return m.r;
}

TFiltroSQL TExtratoCaixa::SQLExportacao(const TFiltrosExtrato &f)
{
    // The outer select adds no placeholder, so the values of the inner statement still fit. The
    // "over ()" sums repeat the grand totals on each row: a fretsaldovlsaldo of 100 with
    // cxmv_vlnat of 50 and -20 gives a t_acumulado of 130 on both.
    TFiltroSQL r = SQLMovimentos(f);
    r.sql = QStringLiteral("select cxmvdlanc, conta_dtemi, conta_dvenc, doc_notafiscal, docparc, cxmv_conta_id, conta_descricao, conta_contabil,"
                           " conta_descricao as conta_descricao_1, cxmv_par_des, credito, debito, acumulado,"
                           " coalesce(fretsaldovlsaldo, 0) + sum(cxmv_vlnat) over () as t_acumulado, sum(credito) over () as t_entrada,"
                           " sum(debito) over () as t_saida from (") +
            r.sql + QStringLiteral(") as e order by cxmv_d_conc, cxmvcod");
    return r;
}

TFiltroSQL TExtratoCaixa::SQLOfxDetalhe(const TFiltrosExtrato &f, const QString &tipo)
{
    TMontagemExtrato m;
    QString s = QStringLiteral("select cxmvofxtrnamt, cxmvofxchecknum, cxmvofxmemo, cxmvofxcod, cxmvofxtrntype, cxmvofxdtposted from cxmvofx"
                               " where cxmvofxmemo not ilike '%saldo total%'");
    // With boxes chosen, the array takes :0 and the dates :1 and :2; without them the dates start
    // at :0.
    if (!f.caixas.isEmpty()) s += QStringLiteral(" and cxmvofxcxcod = any(") + m.lista(f.caixas) + u')';
    s += QStringLiteral(" and cast(cxmvofxdtposted as date)") + m.entre(f.de, f.ate);
    s += QStringLiteral(" and cxmvofxtrntype = ") + m.p(tipo);
    s += QStringLiteral(" order by cxmvofxdtposted, cxmvofxcod");
    m.r.sql = s;
    return m.r;
}

// The max turns the function's answer into exactly one row, so a box it does not list gives 0
// instead of an empty result.
Decimal TExtratoCaixa::SaldoAnterior(int caixa, const QDate &dia, TBancoDados *banco)
{
    return ValorDecimal(TConexaoServico(banco).valor(
        QStringLiteral("select coalesce(max(fretsaldovlsaldo), 0) from f_retornar_saldo_anterior(:0) where fretsaldocxcod = :1"),
        QVariantList{dia, caixa}));
}

TSaldosExtrato TExtratoCaixa::Saldos(const TFiltrosExtrato &f, TBancoDados *banco)
{
    TSaldosExtrato s;
    const TFiltroSQL lista = SQLMovimentos(f);
    const auto q = TConexaoServico(banco).abrir(QStringLiteral("select coalesce(sum(credito), 0), coalesce(sum(debito), 0) from (") + lista.sql +
                                                    QStringLiteral(") as e"),
                                                lista.valores);
    s.entradas = ValorDecimal(q->valor(0));
    s.saidas = ValorDecimal(q->valor(1));
    // Balances are filled for exactly one box; otherwise they keep the defaults of TSaldosExtrato.
    // For 1 to 31 March they are the balances before 1 March and before 1 April. They depend on
    // box and day alone, so with an account or partner filter the final one need not equal initial
    // plus entradas minus saidas.
    if (f.caixas.size() == 1) {
        s.saldoInicial = SaldoAnterior(f.caixas.first(), f.de, banco);
        s.saldoFinal = SaldoAnterior(f.caixas.first(), f.ate.addDays(1), banco);
    }
    return s;
}

QString TExtratoCaixa::NomeRelatorio(bool resumo, int layout)
{
    // Layout 2 takes precedence: resumo makes no difference to it.
    if (layout == 2) return QStringLiteral("zb_extrato_cx_layout_II");
    return resumo ? QStringLiteral("zb_extrato_caixa_resumo") : QStringLiteral("zb_extrato_caixa");
}

void TExtratoCaixa::ParametrosRelatorio(TRelatorioJasper &r, const TFiltrosExtrato &f, int layout)
{
    // The report receives lists as text, codes 3 and 7 as "3,7", and an empty list or a code of 0
    // or less as an empty string.
    const auto lista = [](const QList<int> &codigos) {
        QStringList t;
        for (const int c : codigos) t << QString::number(c);
        return t.join(u',');
    };
    const auto codigo = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    r.AdicionarParametroInteiro(QStringLiteral("P_TPDT"), f.porLancamento ? 1 : 0);
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, f.de.startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, f.ate.startOfDay());
    r.AdicionarParametro(QStringLiteral("P_CX"), lista(f.caixas));
    r.AdicionarParametro(QStringLiteral("P_EMPCOD"), lista(f.empresas));
    r.AdicionarParametro(QStringLiteral("P_PARCOD"), codigo(f.parceiro));
    r.AdicionarParametro(QStringLiteral("P_TCCOD"), lista(f.cobrancas));
    r.AdicionarParametro(QStringLiteral("P_DOCNUM"), f.documento);
    // A missing limit goes as 0 and each limit is passed by itself, unlike in the queries, where
    // the pair counts only when complete.
    r.AdicionarParametro(QStringLiteral("P_VLRINI"), ValorParaSQL(f.valorDe.value_or(Decimal(0))));
    r.AdicionarParametro(QStringLiteral("P_VLRFIM"), ValorParaSQL(f.valorAte.value_or(Decimal(0))));
    r.AdicionarParametro(QStringLiteral("P_CONTACOD"), codigo(f.conta));
    if (layout == 2) r.AdicionarParametroInteiro(QStringLiteral("P_VISAO"), 0);
    r.AdicionarParametro(QStringLiteral("P_CCCOD"), lista(f.centrosCusto));
}
