/*
 * Builds the SQL behind the lookup cells that resolve a charge type, bank, account or cost centre
 * code. One function picks the statement by code type and request kind, a second supplies the
 * values bound after the code, and the third ties both to a grid column. Statement and values must
 * agree: only the cost centre text contains ":1", so only that type has an extra value.
 */
#include "finance/cash/PesquisaCodigosEfetivacao.h"

#include "framework/grid/CriadorLookupGrid.h"
#include "framework/session/Sessao.h"

QString SQLPesquisaCodigoEfetivacao(TCodigoEfetivacao codigo, int tipo)
{
    // Kind 1 describes; any other number, not just 2, gets the list statement.
    const bool descreve = tipo == 1;
    switch (codigo) {
    case CodigoCobranca:
        // Listing casts the code to text so that like can match part of it: the pattern 12% finds
        // 12, 120 and 1205.
        return descreve ? QStringLiteral("select tcdes from tc where tccod = :0")
                        : QStringLiteral("select tccod as \"Código\", tcdes as \"Descrição\" from tc where cast(tccod as varchar(20)) like :0 order by tccod");
    case CodigoBanco:
        return descreve ? QStringLiteral("select bandes from ban where bancod = :0")
                        : QStringLiteral("select bancod as \"Código\", bandes as \"Descrição\" from ban where cast(bancod as varchar(20)) like :0 order by bancod");
    // An account whose conta_status is null also fails the <> test, so it is neither described nor
    // listed.
    case CodigoConta:
        return descreve ? QStringLiteral("select conta_descricao from conta where conta_id = :0 and conta_status <> 'I'")
                        : QStringLiteral("select conta_id as \"Código\", conta_descricao as \"Descrição\", gc_descricao from conta"
                                         " left join grupo_conta on gc_id = conta_gc_id where cast(conta_id as varchar(20)) like :0"
                                         " and conta_status <> 'I' order by conta_id");
    case CodigoCentroCusto: {
        // the company is bound as ":1" (ParametrosPesquisaCodigoEfetivacao)
        const QString nivel = QStringLiteral("cc_nivel = (select conf_nivel_maximo_cc from conf where confempparcod = :1)");
        // Both statements share the level condition, so a code that is not listed cannot be
        // described by typing it either.
        return descreve ? QStringLiteral("select cc_descricao from centro_custo where cc_id = :0 and ") + nivel
                        : QStringLiteral("select cc_id as \"Código\", cc_descricao as \"Descrição\" from centro_custo where cast(cc_id as varchar(20)) like :0"
                                         " and ") +
                              nivel + QStringLiteral(" order by cc_descricao");
    }
    }
    return {};
}

QVariantList ParametrosPesquisaCodigoEfetivacao(TCodigoEfetivacao codigo)
{
    if (codigo == CodigoCentroCusto) return {EmpresaAtual};
    return {};
}

void AdicionarPesquisaCodigoEfetivacao(TCriadorLookupGrid &lookup, int coluna, TCampo &destino, TCodigoEfetivacao codigo)
{
    // The company value is read once, when the column is added, not at each lookup. For another
    // column the callback leaves sql untouched.
    lookup.AdicionarColuna(coluna, {&destino}, [coluna, codigo](QTableView *, int c, int tipo, QString &sql) {
        if (c == coluna) sql = SQLPesquisaCodigoEfetivacao(codigo, tipo);
    }).ParametrosAdicionais = ParametrosPesquisaCodigoEfetivacao(codigo);
}
