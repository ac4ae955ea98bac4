/*
 * Loads, edits, repeats and saves the entry tax rules of the current company's products by
 * supplier. One FROM/WHERE builder serves both queries, so the supplier list matches the rows
 * shown for the same filter. Edits stay in the caller's list: changed rows are marked alterado,
 * and the save looks at that mark alone to decide what to write. A repeat goes through the same
 * setter as a typed edit, so both follow the same marking rules.
 */
#include "registers/products/fiscal/TributacaoEntrada.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

namespace {

// An invalid variant, which does not convert to Decimal, reads as zero instead of failing.
Decimal decimalTribEntr(const QVariant &v) { return v.canConvert<Decimal>() ? v.value<Decimal>() : Decimal(0); }

// The joins and conditions shared by the rows and the supplier list; the company is ":0".
TFiltroSQL fromTributacaoEntrada(const FiltroTributacaoEntrada &f)
{
    // The stock and product joins are inner, so a supplier link without a stock row in the company
    // is left out. The rule and its descriptions are left joins, so a link without a rule still
    // gives a row, with nulls in those columns.
    TFiltroSQL r;
    r.sql = QStringLiteral(
        " from par join fpe on fpeforparcod = parcod "
        "join est on estprocod = fpeprocod and estempparcod = fpeempparcod "
        "join pro on procod = fpeprocod "
        "join depp on deppcod = prodeppcod "
        "join emp on empparcod = estempparcod "
        "left join tribentr on tribentrempparcod = estempparcod and tribentrprocod = procod and tribentrforparcod = fpeforparcod "
        "left join scat on scatcod = proscatcod left join cat on catcod = procatcod left join secp on secpcod = prosecpcod "
        "left join cfop on cfopcod = tribentrcfopcod left join cst on cstcod = tribentrcsticms left join opnf on opnfcod = tribentropnfcod "
        "where estempparcod = ");
    // The company must be the first value added, since it is the one bound to ":0"; the later
    // conditions append text and value together to keep placeholders and values in step.
    r.sql += ParametroSQL(r.valores, EmpresaAtual);
    if (f.situacao == FiltroTributacaoEntrada::NaoTributado) r.sql += QStringLiteral(" and (tribentrprocod is null or tribentrprocod = 0)");
    else if (f.situacao == FiltroTributacaoEntrada::Tributado) r.sql += QStringLiteral(" and tribentrprocod > 0");
    // The column names are fixed here and the codes are bound. A code of 0 or less adds nothing:
    // fornecedor 7 and produto 12 alone add two conditions, with 7 and then 12 following the
    // company in the values.
    const std::pair<const char *, int> codigos[] = {{"fpeforparcod", f.fornecedor}, {"proscatcod", f.subcategoria}, {"procatcod", f.categoria},
                                                    {"prosecpcod", f.secao},        {"prodeppcod", f.departamento}, {"procod", f.produto},
                                                    {"estcecod", f.categoriaComissao}, {"estappcod", f.aplicacao}};
    for (const auto &[coluna, valor] : codigos)
        if (valor > 0) r.sql += QStringLiteral(" and %1 = ").arg(QLatin1String(coluna)) + ParametroSQL(r.valores, valor);
    return r;
}

} // namespace

// Codes of 0 or less count as not filled, while rates are compared with exactly zero, so a
// negative rate counts as filled. The save uses this to choose between replacing a rule and
// removing it.
bool RegraTributacaoEntrada::vazia() const
{
    return opnfcod <= 0 && aliqicms == Decimal(0) && aliqicmsbenef == Decimal(0) && aliqicmsst == Decimal(0) && iva == Decimal(0) &&
           cfopcod <= 0 && csticms.trimmed().isEmpty();
}

QList<RegraTributacaoEntrada> CarregarTributacaoEntrada(const FiltroTributacaoEntrada &filtro)
{
    const TFiltroSQL f = fromTributacaoEntrada(filtro);
    // The order of this list is tied to the indexes 0 to 13 read below; a column added in the
    // middle shifts the ones after it. Both sort columns must stay in the list, because a "select
    // distinct" can order only by what it selects.
    const auto q = AbrirConsulta(
        QStringLiteral("select distinct parcod, procod, prodes, coalesce(tribentropnfcod, 0), cast(left(opnfdes, 50) as varchar(50)), "
                       "tribentraliqicms, tribentraliqicmsenef, tribentraliqicmsst, tribentriva, coalesce(tribentrcfopcod, 0), "
                       "cast(left(cfopdes, 50) as varchar(50)), tribentrcsticms, cast(left(csttributacao, 50) as varchar(50)), "
                       "tribentrprocod is not null") +
            f.sql + QStringLiteral(" order by procod, parcod"),
        QVariant(f.valores));
    QList<RegraTributacaoEntrada> regras;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        RegraTributacaoEntrada r;
        r.parcod = q->valor(0).toInt();
        r.procod = q->valor(1).toInt();
        r.prodes = ValorTexto(q->valor(2));
        r.opnfcod = q->valor(3).toInt();
        r.opnfdes = ValorTexto(q->valor(4));
        r.aliqicms = decimalTribEntr(q->valor(5));
        r.aliqicmsbenef = decimalTribEntr(q->valor(6));
        r.aliqicmsst = decimalTribEntr(q->valor(7));
        r.iva = decimalTribEntr(q->valor(8));
        r.cfopcod = q->valor(9).toInt();
        r.cfopdes = ValorTexto(q->valor(10));
        r.csticms = ValorTexto(q->valor(11));
        r.csttributacao = ValorTexto(q->valor(12));
        // Taken from the existence of the stored row, not from its values, so a stored rule with
        // all rates at zero still loads as present.
        r.presente = q->valor(13).toBool();
        regras << r;
    }
    return regras;
}

QList<FornecedorTributacaoEntrada> FornecedoresTributacaoEntrada(const FiltroTributacaoEntrada &filtro)
{
    const TFiltroSQL f = fromTributacaoEntrada(filtro);
    const auto q = AbrirConsulta(QStringLiteral("select distinct parcod, pardes, parfan") + f.sql + QStringLiteral(" order by parcod"),
                                 QVariant(f.valores));
    QList<FornecedorTributacaoEntrada> r;
    for (q->primeiro(); !q->eof(); q->proximo()) r << FornecedorTributacaoEntrada{q->valor(0).toInt(), ValorTexto(q->valor(1)), ValorTexto(q->valor(2))};
    return r;
}

// Besides copying the values it normalises them: a CFOP code below zero becomes 0, the CST is
// trimmed, and a description is dropped when its code is not filled.
void DefinirValoresRegraEntrada(RegraTributacaoEntrada &regra, const RegraTributacaoEntrada &v)
{
    // Compared before the assignments below, which would otherwise hide the difference.
    // Descriptions are not compared, so a new text for the same code does not mark the row.
    const bool mudou = regra.opnfcod != v.opnfcod || regra.aliqicms != v.aliqicms || regra.aliqicmsbenef != v.aliqicmsbenef ||
                       regra.aliqicmsst != v.aliqicmsst || regra.iva != v.iva || regra.cfopcod != v.cfopcod ||
                       regra.csticms.trimmed() != v.csticms.trimmed();
    regra.opnfcod = v.opnfcod;
    regra.opnfdes = v.opnfcod > 0 ? v.opnfdes : QString();
    regra.aliqicms = v.aliqicms;
    regra.aliqicmsbenef = v.aliqicmsbenef;
    regra.aliqicmsst = v.aliqicmsst;
    regra.iva = v.iva;
    regra.cfopcod = v.cfopcod > 0 ? v.cfopcod : 0;
    regra.cfopdes = v.cfopcod > 0 ? v.cfopdes : QString();
    regra.csticms = v.csticms.trimmed();
    regra.csttributacao = regra.csticms.isEmpty() ? QString() : v.csttributacao;
    // The mark only goes on here: a row changed from 12 to 18 and back to 12 stays altered and is
    // written again.
    regra.alterado = regra.alterado || mudou;
    regra.presente = regra.aliqicms > Decimal(0) || regra.cfopcod > 0 || !regra.csticms.isEmpty();
}

int RepetirValoresEntrada(QList<RegraTributacaoEntrada> &regras, int origem, bool somenteNaoInformados, bool todosFornecedores)
{
    // An index outside the list, such as -1 for no selected row, changes nothing and returns 0.
    if (origem < 0 || origem >= regras.size()) return 0;
    const RegraTributacaoEntrada fonte = regras[origem];
    int n = 0;
    for (int i = 0; i < regras.size(); ++i) {
        RegraTributacaoEntrada &r = regras[i];
        if (i == origem || (!todosFornecedores && r.parcod != fonte.parcod) || (somenteNaoInformados && r.presente)) continue;
        // Starts from the row's own values so that the operation, the benefit rate, the ST rate
        // and the IVA survive; only the ICMS rate, CFOP and CST are taken from the source.
        RegraTributacaoEntrada v = r;
        v.aliqicms = fonte.aliqicms;
        v.cfopcod = fonte.cfopcod;
        v.cfopdes = fonte.cfopdes;
        v.csticms = fonte.csticms;
        v.csttributacao = fonte.csttributacao;
        const bool antes = r.alterado;
        // Cleared so that after the call below the mark tells whether this repeat changed the row.
        // A row edited earlier that already has the source's values is then not counted, and gets
        // its old mark back afterwards.
        r.alterado = false;
        DefinirValoresRegraEntrada(r, v);
        if (r.alterado) ++n;
        r.alterado = r.alterado || antes;
    }
    return n;
}

void GravarTributacaoEntrada(QList<RegraTributacaoEntrada> &regras)
{
    const char dono = 0;
    // All rows share one transaction, so an exception from any statement leaves none of them half
    // saved.
    TControleTransacao::Executar(&dono, [&] {
        for (const RegraTributacaoEntrada &r : regras) {
            if (!r.alterado) continue;
            // Deleting first lets one path serve new, changed and cleared rules; for a row that
            // had no rule it removes nothing.
            ExecutarComando(QStringLiteral("delete from tribentr where tribentrempparcod = :0 and tribentrprocod = :1 and tribentrforparcod = :2"),
                            {EmpresaAtual, r.procod, r.parcod});
            if (r.vazia()) continue;   // cleared: the rule goes
            const auto dec = [](const Decimal &d) { return QVariant::fromValue(d); };
            // CFOP, CST and operation go in as typed nulls when not filled, not as 0 or an empty
            // text. The rates are written even when zero.
            ExecutarComando(QStringLiteral("insert into tribentr (tribentrempparcod, tribentrprocod, tribentrforparcod, tribentraliqicms, "
                                           "tribentrcfopcod, tribentrcsticms, tribentraliqicmsst, tribentriva, tribentropnfcod, tribentraliqicmsenef) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9)"),
                            {EmpresaAtual, r.procod, r.parcod, dec(r.aliqicms), r.cfopcod > 0 ? QVariant(r.cfopcod) : QVariant(QMetaType(QMetaType::Int)),
                             r.csticms.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(r.csticms), dec(r.aliqicmsst), dec(r.iva),
                             r.opnfcod > 0 ? QVariant(r.opnfcod) : QVariant(QMetaType(QMetaType::Int)), dec(r.aliqicmsbenef)});
        }
    });
    // Runs only once the transaction has succeeded. An exception leaves the function before this
    // point, so the rows stay marked and the save can be repeated.
    for (RegraTributacaoEntrada &r : regras) {
        if (r.alterado && r.vazia()) r.presente = false;
        r.alterado = false;
    }
}
