/*
 * Supplies the SQL texts behind the finance look-ups, without running them. Each look-up pairs a
 * SELECT that turns a code into its description with one that searches by description and sorts by
 * it. The quoted aliases in the list SELECTs become the column names of the result. The last
 * function is separate: it hands the framework captions for columns that are selected without an
 * alias.
 */
#include "finance/titles/registers/LookupsFinanceiros.h"

#include "framework/search/ColunasPesquisa.h"

TLookupFinanceiro LookupFinanTipoCobranca()
{
    // The flags are shown as words; a value other than 'S', null included, gives an empty text.
    return {QStringLiteral("select tcdes from tc where tccod = :0"),
            QStringLiteral("select tccod as \"Código\", tcdes as \"Descrição\", tctdoc as \"Tipo\", "
                           "case when tcbaidoc = 'S' then 'BAIXA AUTOMATICA' else '' end as \"Baixa\", "
                           "case when tclancx = 'S' then 'LANC NO CAIXA' else '' end as \"Caixa\" from tc where tcdes like :0 order by tcdes")};
}

TLookupFinanceiro LookupFinanCaixa()
{
    // Both SELECTs need the company as :1. Only the list asks for cxsta = 'A', so a box with
    // another status is not offered, yet its code still gets a description.
    return {QStringLiteral("select cxdes from cx where cxcod = :0 and cxempparcod = :1"),
            QStringLiteral("select cxcod as \"Código\", cxdes as \"Descrição\", cxtipo as \"Tipo\" from cx "
                           "where cxdes like :0 and cxempparcod = :1 and cxsta = 'A' order by cxdes")};
}

TLookupFinanceiro LookupFinanConta()
{
    // Shared by both SELECTs so that a chosen account reads the same in the list and beside its
    // code. Types 'R' and 'E' give "ALUGUEL - Credito"; any other type gives "ALUGUEL - Debito".
    // The search itself uses the bare conta_descricao, without the suffix.
    const QString nome = QStringLiteral("conta_descricao || case when conta_tipo in ('R', 'E') then ' - Credito' else ' - Debito' end");
    return {QStringLiteral("select ") + nome + QStringLiteral(" from conta where conta_id = :0 and conta_status <> 'I'"),
            QStringLiteral("select conta_id as \"Código\", ") + nome + QStringLiteral(" as \"Descrição\", conta_codigo as \"Conta\", gc_descricao as \"Grupo\" "
                                                                                   "from conta left join grupo_conta on gc_id = conta_gc_id "
                                                                                   "where conta_descricao like :0 and conta_status <> 'I' order by conta_descricao")};
}

TLookupFinanceiro LookupFinanGrupoConta()
{
    return {QStringLiteral("select gc_descricao from grupo_conta where gc_id = :0"),
            QStringLiteral("select gc_id as \"Código\", gc_descricao as \"Descrição\", gc_codigo as \"Grupo\" from grupo_conta "
                           "where gc_descricao like :0 order by gc_descricao")};
}

TLookupFinanceiro LookupFinanCentroCustoTitulos(int nivelMaximo)
{
    // The level is written into the SQL as a number, leaving :0 as the only parameter; 2 gives
    // "cc_nivel = 2", an exact match and not an upper limit.
    const QString nivel = QString::number(nivelMaximo);
    return {QStringLiteral("select cc_descricao from centro_custo where cc_id = :0 and cc_nivel = ") + nivel,
            QStringLiteral("select cc_id as \"Código\", cc_descricao as \"Descrição\", cc_codigo as \"Centro\" from centro_custo "
                           "where cc_descricao like :0 and cc_nivel = ") + nivel + QStringLiteral(" and cc_ativo = 'S' order by cc_descricao")};
}

TLookupFinanceiro LookupFinanCarteira()
{
    return {QStringLiteral("select cartdes from carteiras where cartcod = :0"),
            QStringLiteral("select cartcod as \"Código\", cartdes as \"Descrição\" from carteiras where cartdes like :0 order by cartdes")};
}

TLookupFinanceiro LookupFinanContaBalancoGerencial()
{
    return {QStringLiteral("select contabalgerencdescricao from contabalgerenc where contabalgerenccod = :0"),
            QStringLiteral("select contabalgerenccod as \"Código\", contabalgerencdescricao as \"Descrição\" from contabalgerenc "
                           "where contabalgerencdescricao like :0 order by contabalgerencdescricao")};
}

void RegistrarTitulosColunasFinanceiros()
{
    struct Titulo {
        const char *coluna, *titulo;
    };
    static const Titulo titulos[] = {
        {"cxcheque", "N.Cheque"}, {"cxag", "Agência"},       {"cxcc", "C.Corr"},
        {"conta_id", "ID"},       {"conta_codigo", "Código"}, {"gc_descricao", "Grupo de Contas"},
    };
    // The captions are decoded as UTF-8 because some have accents, such as "Agência"; the column
    // names are plain ASCII.
    for (const Titulo &t : titulos) RegistrarTituloColuna(QString::fromLatin1(t.coluna), QString::fromUtf8(t.titulo));
}
