/*
 * Builds the text and the bound values of the order list together, in one pass from the select to
 * the order by. Clauses are added in the order they stand in the statement, and each ParametroSQL
 * call puts its value in the same list the caller receives, so text and values must grow in step.
 * Code filters left at zero and unset value bounds add no clause, while the company and status
 * conditions are present in every statement.
 */
#include "purchasing/orders/ConsultaPedidoCompra.h"

#include "framework/core/Excecao.h"

TFiltroSQL SqlConsultaPedidoCompra(const TFiltroConsultaPC &f)
{
    // An empty list would end as "in ()", which is not valid SQL.
    if (f.status.isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos um status."));
    TFiltroSQL r;
    QVariantList &v = r.valores;
    QString s = QStringLiteral(
        "select pc.pccod, pc.pccadhorario, pc.pcsta, pc.pcvltotal, pc.pcvlst, pc.pcvlipi, pc.pcvlfrete, pc.pcvloutrasdesp, "
        "pc.pcvldespforn, pc.pcvldesc, pc.pcvlicms, pc.pcvlpiscofins, pc.pcdtprog, pc.pctipofrete, pc.pcempparcod, "
        "cast(pc.pcobs as varchar(254)) as pcobs, pc.pcopnfcod, o.opnfdes, pc.pcforparcod, fo.pardes as fornecedor, "
        "pc.pcplpgcod, pl.plpgdes, pc.pctccod, t.tcdes, pc.pcrepparcod, re.pardes as representante, "
        "pc.pccadusuparcod, cu.pardes as criador "
        "from pc join par fo on fo.parcod = pc.pcforparcod "
        "left join opnf o on o.opnfcod = pc.pcopnfcod left join plpg pl on pl.plpgcod = pc.pcplpgcod "
        "left join tc t on t.tccod = pc.pctccod left join par re on re.parcod = pc.pcrepparcod "
        "left join par cu on cu.parcod = pc.pccadusuparcod ");
    // The distinct subselect yields one row per order, so an order with the product on two item
    // rows is still listed once. It has to come before the where, and so the product's value is
    // bound first.
    if (f.produto > 0)
        s += QStringLiteral("join (select distinct pcipccod from pci where pciprocod = %1) i on i.pcipccod = pc.pccod ").arg(ParametroSQL(v, f.produto));
    // placeholders numbered one by one, in the order they appear
    const QString pEmpresa = ParametroSQL(v, f.empresa);
    // C++ leaves the order in which call arguments are evaluated open, so the two placeholders are
    // taken in separate statements; inside one arg() call their numbers could swap.
    const QString pFuncionario = ParametroSQL(v, f.funcionario);
    s += QStringLiteral("where (pc.pcempparcod = %1 or pc.pcempparcod in (select usuempempparcod from usuemp where usuempfunparcod = %2))")
             .arg(pEmpresa, pFuncionario);
    if (!f.qualquerData) {
        // the whole of both days: a launch late on the last day is listed
        const QString pDe = ParametroSQL(v, f.de);
        const QString pAte = ParametroSQL(v, f.ate);
        s += QStringLiteral(" and cast(pc.pccadhorario as date) between %1 and %2").arg(pDe, pAte);
    }
    const struct {
        int valor;
        const char *coluna;
    } codigos[] = {{f.pedido, "pc.pccod"}, {f.fornecedor, "pc.pcforparcod"}, {f.representante, "pc.pcrepparcod"}, {f.operacao, "pc.pcopnfcod"}};
    for (const auto &c : codigos)
        if (c.valor > 0) s += QStringLiteral(" and %1 = %2").arg(QLatin1String(c.coluna), ParametroSQL(v, c.valor));
    QStringList st;
    for (const QString &x : f.status) st << ParametroSQL(v, x);
    s += QStringLiteral(" and pc.pcsta in (%1)").arg(st.join(QStringLiteral(", ")));
    // A null total counts as 0, so "below 100" also lists orders with no total.
    const QString valor = QStringLiteral("cast(coalesce(pc.pcvltotal, 0) as numeric(14,4))");
    auto dec = [](const Decimal &d) { return QVariant::fromValue(d); };
    switch (f.tipoValor) {
    case TFiltroConsultaPC::MaiorOuIgual:
        if (f.valor1) s += QStringLiteral(" and %1 >= %2").arg(valor, ParametroSQL(v, dec(*f.valor1)));
        break;
    case TFiltroConsultaPC::Inferior:
        if (f.valor1) s += QStringLiteral(" and %1 < %2").arg(valor, ParametroSQL(v, dec(*f.valor1)));
        break;
    case TFiltroConsultaPC::Entre:
        // either end may be missing: only the typed bound counts
        if (f.valor1) s += QStringLiteral(" and %1 >= %2").arg(valor, ParametroSQL(v, dec(*f.valor1)));
        if (f.valor2) s += QStringLiteral(" and %1 <= %2").arg(valor, ParametroSQL(v, dec(*f.valor2)));
        break;
    }
    // Indexed by the Ordem enumerators (Programacao is 2, giving pc.pcdtprog), so both lists must
    // keep the same order.
    static const char *const ordens[] = {"pc.pccod", "pc.pccadhorario", "pc.pcdtprog", "pc.pcvltotal"};
    s += QStringLiteral(" order by ") + QLatin1String(ordens[f.ordem]) + QStringLiteral(" desc");
    r.sql = s;
    return r;
}
