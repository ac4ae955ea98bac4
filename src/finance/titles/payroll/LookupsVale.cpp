/*
 * Composes the SELECT texts of the lookups from shared fragments and runs none of them. The pieces
 * put together are fixed literals chosen by a group number or a flag; what the user types is left
 * to the parameters, which the caller binds in the order :0, then :1 where there is one.
 */
#include "finance/titles/payroll/LookupsVale.h"

namespace {

// The name serves as table and as column prefix: "rca" also yields "rcaparcod" in the join. A
// group other than 1 or 2 means the employee table.
QString TabelaGrupoVale(int grupo) { return grupo == 1 ? QStringLiteral("rca") : grupo == 2 ? QStringLiteral("mot") : QStringLiteral("fun"); }

// The coalesce matters because || with a null gives null: an account without a group would lose
// its whole description. It shows " ()" instead.
const QString kDescricaoContaVale = QStringLiteral(
    "conta_descricao || ' (' || coalesce(gc_descricao, '') || ')' || ' - ' ||"
    " case when conta_tipo not in ('R','E') then 'Credito' else 'Debito' end");
// Ends inside the where clause, so callers can append only further "and" conditions and an order
// by.
const QString kCondicaoContaVale = QStringLiteral(
    " from conta left join grupo_conta on gc_id = conta_gc_id where conta_status <> 'I' and contaclassif in ('DESPESA_VENDA','FUNCIONARIO')"
    " and conta_tipo not in ('R','E')");
const QString kColunasCobrancaVale = QStringLiteral(
    "select tccod as \"Codigo\", tcdes as \"Descricao\", case when tcbaidoc = 'S' then 'BAIXA AUTOMATICA' else '-' end as \"Baixa\","
    " case when tclancx = 'S' then 'LANC NO CAIXA' else '-' end as \"Caixa\" from tc where tcdes like :0");

} // namespace

// The inner join requires the party to be in the group's register, so a valid party code of
// another group gives no row.
QString SQLDescricaoParceiroVale(int grupo)
{
    const QString t = TabelaGrupoVale(grupo);
    return QStringLiteral("select pardes from par join ") + t + QStringLiteral(" on ") + t + QStringLiteral("parcod = parcod where parsit = 'A' and parcod = :0");
}

QString SQLListaParceiroVale(int grupo)
{
    const QString t = TabelaGrupoVale(grupo);
    return QStringLiteral("select parcod as \"Codigo\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJCPF\" from par join ") + t +
           QStringLiteral(" on ") + t + QStringLiteral("parcod = parcod where parsit = 'A' and pardes like :0 order by pardes");
}

// Has no parsit condition, so inactive parties can still be used to filter older advances.
QString SQLDescricaoParceiroFiltroVale() { return QStringLiteral("select pardes, parfan from par where parcod = :0"); }

QString SQLListaParceiroFiltroVale()
{
    return QStringLiteral("select parcod as \"Codigo\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJCPF\" from par"
                          " where pardes like :0 order by pardes");
}

QString SQLDescricaoContaVale() { return QStringLiteral("select ") + kDescricaoContaVale + kCondicaoContaVale + QStringLiteral(" and conta_id = :0"); }

QString SQLListaContaVale()
{
    return QStringLiteral("select conta_id as \"ID\", ") + kDescricaoContaVale + QStringLiteral(" as \"Descricao\", conta_codigo, gc_descricao, gc_codigo") +
           kCondicaoContaVale + QStringLiteral(" and conta_descricao like :0 order by conta_descricao");
}

QString SQLDescricaoCobrancaVale(bool somenteVale)
{
    return QStringLiteral("select tcdes from tc where tccod = :0") + (somenteVale ? QStringLiteral(" and tctdoc = 'VL'") : QString());
}

QString SQLListaCobrancaVale(bool somenteVale)
{
    return kColunasCobrancaVale + (somenteVale ? QStringLiteral(" and tctdoc = 'VL'") : QString()) + QStringLiteral(" order by tcdes");
}

QString SQLDescricaoCaixaVale() { return QStringLiteral("select cxdes from cx where cxcod = :0"); }

QString SQLListaCaixaVale() { return QStringLiteral("select cxcod as \"Codigo\", cxdes as \"Descricao\" from cx where cxdes like :0 order by cxdes"); }

// Needs both parameters bound: a code that exists on another level gives no row.
QString SQLDescricaoCentroCustoVale() { return QStringLiteral("select cc_descricao from centro_custo where cc_id = :0 and cc_nivel = :1"); }

QString SQLListaCentroCustoVale()
{
    return QStringLiteral("select cc_id, cc_descricao, cc_codigo from centro_custo where cc_descricao like :0 and cc_nivel = :1 order by cc_descricao");
}

// The exists keeps a title with several instalments to a single row, where a join would repeat it.
// The code is compared as text, so "12%" finds 12, 120 and 1250. The limit keeps the lowest codes,
// and valor comes back as formatted text, not as a number.
QString SQLPesquisaVale()
{
    return QStringLiteral(
        "select cprcod, cprempparcod, cprdocnum, cprdocserie, cprdlan, cprparcod, pardes, parfan as fantasia,"
        " to_char(cprvt, '9G999G990D99') as valor, cprobs, cpr_notafiscal from cpr join par on parcod = cprparcod"
        " where cast(cprcod as varchar(254)) like :0 and cprempparcod = :1 and cprtipo = 'CRV' and exists (select 1 from cprpg"
        " join tc on tccod = cprpgtccod where cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and tctdoc = 'VL')"
        " order by cprcod limit 200");
}
