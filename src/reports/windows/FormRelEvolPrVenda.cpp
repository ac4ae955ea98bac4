/*
 * Describes the sale price evolution report and refuses to print it until a product is chosen. The
 * constructor passes the definition to the base window, and ConferirAntesDeImprimir later finds
 * the product control again by its parameter name, P_PRO. The definition and the check therefore
 * depend on the same name.
 */
#include "reports/windows/FormRelEvolPrVenda.h"

#include "framework/forms/Mensagem.h"
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/LookupsVendas.h"

#include <QLineEdit>

TDefinicaoJanelaRelatorio DefinicaoRelEvolPrVenda()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelEvolPrVenda");
    d.titulo = QStringLiteral("Relatório Evolução de Preço de Venda");
    d.versao = QStringLiteral("v17.01.13.1");
    d.cabecalho = QStringLiteral("RELATÓRIO EVOLUÇÃO DE PREÇO DE VENDA [v17.01.13.1]");
    d.chave = QStringLiteral("formrelevolprvenda");
    d.relatorios = {QStringLiteral("zb_evolucao_preco_venda")};
    // Kept in a variable because its starting item has to be set before the filter list below
    // copies it; a change made to the variable after that would not reach the definition.
    TFiltroRelatorio apresentacao = Opcoes(QStringLiteral("Apresentação"), "P_APR",
                                           {QStringLiteral("Área de Venda"), QStringLiteral("Cliente"), QStringLiteral("Grupo de Cliente"),
                                            QStringLiteral("Localidade"), QStringLiteral("Supervisor"), QStringLiteral("Vendedor"),
                                            QStringLiteral("Dia"), QStringLiteral("Ramo de Atividade")},
                                           1);
    apresentacao.itemInicial = 1;
    d.filtros = {
        Filtro(QStringLiteral("Ano"), TTipoFiltro::Ano, "P_ANO"),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("Produto"), "P_PRO", ProdutoSimples()),
        Lookup(QStringLiteral("Supervisor"), "P_SUP", SupervisorAtivo()),
        Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorQualquer()),
        Lookup(QStringLiteral("Área de Venda"), "P_AV", AreaVendaCodigo()),
        Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente()),
        Lookup(QStringLiteral("Cliente"), "P_CLI", Cliente()),
        Lookup(QStringLiteral("Localidade"), "P_LOC", Localidade()),
        Lookup(QStringLiteral("Ramo de Atividade"), "P_RA", RamoAtividade()),
        Opcoes(QStringLiteral("Visão"), "P_VISAO", {QStringLiteral("Preço Unitário"), QStringLiteral("Quantidade")}, 1),
        apresentacao,
        Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF", {QStringLiteral("Descrição"), QStringLiteral("Vl.Total")}),
    };
    return d;
}

TFormRelEvolPrVenda::TFormRelEvolPrVenda(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelEvolPrVenda(), pai)
{
    setObjectName(QStringLiteral("TFormRelEvolPrVenda"));
}

// Returns true to let the printing go on and false, after telling the user, to stop it.
bool TFormRelEvolPrVenda::ConferirAntesDeImprimir()
{
    // The result of the cast is used without a test, so P_PRO must stay in the definition and its
    // control must stay a line edit.
    auto *produto = qobject_cast<QLineEdit *>(ControleFiltro(IndiceFiltro(QStringLiteral("P_PRO"))));
    // The code must be above 0, not merely filled in: "15" passes, while "0" is refused just as a
    // blank field is.
    if (InteiroOuZero(produto->text()) > 0) return true;
    MostrarMensagem(MensagemInformeProdutoEvolucao, tmInformacao);
    return false;
}
