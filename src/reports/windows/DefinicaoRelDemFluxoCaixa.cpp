/*
 * Builds the definition of the cash flow window, a short one with a period, a company and the step
 * by which the flow is presented.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório Demonstrativo de Fluxo de Caixa": per day, month or year of a period.
TDefinicaoJanelaRelatorio DefinicaoRelDemFluxoCaixa()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelDemFluxoCaixa");
    d.titulo = QStringLiteral("Relatório Demonstrativo de Fluxo de Caixa");
    d.versao = QStringLiteral("v16.10.31.1");
    d.chave = QStringLiteral("formreldemfluxocaixa");
    d.relatorios = {QStringLiteral("zb_demonstrativo_fluxo_caixa")};
    const QString periodo = QStringLiteral("Período");
    // There is no "any date" filter, so the period is given by the two dates alone. The offset of
    // 1 sends Por Dia as 1, Por Mês as 2 and Por Ano as 3; without it the values would start at 0.
    d.filtros = {
        Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Opcoes(QStringLiteral("Apresentação:"), "P_APR", {QStringLiteral("Por Dia"), QStringLiteral("Por Mês"), QStringLiteral("Por Ano")}, 1),
    };
    return d;
}
