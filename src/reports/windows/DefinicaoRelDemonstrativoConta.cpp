/*
 * Builds the definition of the management account statement window, with a period, a company, an
 * account group, an account and the way of presenting them.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório Demonstrativo de Conta": the statement of management accounts in a period.
TDefinicaoJanelaRelatorio DefinicaoRelDemonstrativoConta()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelDemonstrativoConta");
    d.titulo = QStringLiteral("Relatório Demonstrativo de Conta");
    d.versao = QStringLiteral("v21.04.30.1");
    // Repeats the version from d.versao, so both texts change together.
    d.cabecalho = QStringLiteral("RELATÓRIO DEMONSTRATIVO DE CONTA[v21.04.30.1]");
    d.chave = QStringLiteral("formreldemonstrativoconta");
    d.relatorios = {QStringLiteral("zb_demonstrativo_conta")};
    const QString periodo = QStringLiteral("Período");
    // As in the cash flow window, no "any date" filter stands beside the two dates. The account
    // group's SELECTs are written in place: one finds the description for a gc_id, the other lists
    // the id first and then the description. "Apresentação" has no offset here, so Grupo de Conta
    // is sent as 0 and Classificação de Conta as 1.
    d.filtros = {
        Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("Grupo Conta"), "P_GRUPOCONTA",
               {QStringLiteral("select gc_descricao from grupo_conta where gc_id=:0 "),
                QStringLiteral("select gc_id,gc_descricao from grupo_conta where gc_descricao like :0  order by gc_descricao")}),
        Lookup(QStringLiteral("Conta"), "P_CONTA", ContaAtiva()),
        Opcoes(QStringLiteral("Apresentação"), "P_APR", {QStringLiteral("Grupo de Conta"), QStringLiteral("Classificação de Conta")}),
    };
    return d;
}
