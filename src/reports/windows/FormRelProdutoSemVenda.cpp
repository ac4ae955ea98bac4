/*
 * Builds the definitions of two report windows, one for products without sales and one for product
 * cuts, as plain data, and leaves the controls, the reading of parameters and the printing to
 * TFormRelatorioParametros. Each constructor hands its definition to the base, which has created
 * the controls by the time the constructor's own body runs, and the classification filters are
 * tied together there. The first window also resets one choice when it is shown. Each definition
 * names a single report.
 */
#include "reports/windows/FormRelProdutoSemVenda.h"

#include "reports/windows/ClassificacaoRelatorio.h"
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/LookupsVendas.h"

#include <QComboBox>

TDefinicaoJanelaRelatorio DefinicaoRelProdutoSemVenda()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelProdutoSemVenda");
    d.titulo = QStringLiteral("Relatório Produto Sem Venda");
    d.versao = QStringLiteral("v23.02.17.1");
    // The version stands both here and in versao. The base shows this text as it is and joins
    // title and version only when cabecalho is empty, so a new version has to be written in both
    // places.
    d.cabecalho = QStringLiteral("RELATÓRIO PRODUTO SEM VENDA [v23.02.17.1]");
    d.chave = QStringLiteral("formrelprodutosemvenda");
    d.relatorios = {QStringLiteral("zb_produto_sem_venda")};
    TFiltroRelatorio semEstoque = Filtro(QStringLiteral("Estoque"), TTipoFiltro::Marcado, "P_EST", QStringLiteral("Produtos s/ Estoque"));
    // The values run opposite to a usual check box: ticked stands for "0" and clear for "1".
    semEstoque.marcado = QStringLiteral("0");
    semEstoque.desmarcado = QStringLiteral("1");
    d.filtros = {
        Filtro(QStringLiteral("Ultima entrada até:"), TTipoFiltro::Data, "P_DTATE"),
        Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorAtivo()),
        Lookup(QStringLiteral("Área de Venda"), "P_AV", AreaVendaCodigo()),
        Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoClienteCodigo()),
        Lookup(QStringLiteral("Localidade"), "P_LOC", LocalidadeSimples()),
        Filtro(QStringLiteral("Dias Sem Venda:"), TTipoFiltro::Texto, "P_DIA"),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("Fornecedor"), "P_FORN", FornecedorCompleto()),
    };
    d.filtros << FiltrosClassificacao(QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"), QStringLiteral("Subcategoria"));
    // "Agrupamento" stands on the command row beside "Formato"
    TFiltroRelatorio agrupamento =
        Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP", {QStringLiteral("Clientes"), QStringLiteral("Grupo de Clientes"), QStringLiteral("Produtos")});
    agrupamento.linhaComando = true;
    d.filtros << agrupamento << semEstoque;
    // the customer's filters, then the sale's (the date heads the sale's)
    for (int i = 0; i < d.filtros.size(); ++i) {
        const QString &p = d.filtros.at(i).parametro;
        const bool cliente = p == QLatin1String("P_RCA") || p == QLatin1String("P_AV") || p == QLatin1String("P_GRUPOCLI") || p == QLatin1String("P_LOC");
        // The loop runs after the last filter is added, so the classification and stock filters
        // get a section too. On P_AGRUP it has no visible effect, because criarFiltros draws no
        // section title for a filter of the command row.
        d.filtros[i].secao = cliente ? QStringLiteral("Parâmetros para seleção de Cliente") : QStringLiteral("Parâmetros para seleção de Venda");
    }
    return d;
}

TFormRelProdutoSemVenda::TFormRelProdutoSemVenda(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelProdutoSemVenda(), pai)
{
    setObjectName(QStringLiteral("TFormRelProdutoSemVenda"));
    // The definition does not set cascataClassificacao, so the levels are tied here, where the
    // edits already exist.
    VincularClassificacao(this);
}

void TFormRelProdutoSemVenda::showEvent(QShowEvent *evento)
{
    // There is no test for shows that come from the window system, so restoring a minimised window
    // also drops the user's choice.
    if (auto *agrupamento = Controle<QComboBox>(QStringLiteral("P_AGRUP"))) agrupamento->setCurrentIndex(0);
    TFormRelatorioParametros::showEvent(evento);
}

TDefinicaoJanelaRelatorio DefinicaoRelCorteProduto()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCorteProduto");
    d.titulo = QStringLiteral("Relatório de Corte de Produto");
    d.versao = QStringLiteral("v16.10.18.1");
    d.cabecalho = QStringLiteral("RELATÓRIO DE CORTE DE PRODUTO [v16.10.18.1]");
    d.chave = QStringLiteral("formrelcorteproduto");
    d.relatorios = {QStringLiteral("zb_corte_produto")};
    // criarFiltros keeps neighbouring filters of one caption in one row, so the shared text puts
    // "De" and "Até" side by side.
    const QString periodo = QStringLiteral("Período");
    d.filtros = {
        Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("Supervisor"), "P_SUP", LookupsVendas::Supervisor()),
        Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorAtivo()),
        Lookup(QStringLiteral("Fornecedor"), "P_FORN", FornecedorCompleto()),
    };
    d.filtros << FiltrosClassificacao(QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"), QStringLiteral("SubCategoria"));
    d.filtros << Lookup(QStringLiteral("Marcas"), "P_MARCA", Marca()) << Lookup(QStringLiteral("Família"), "P_FAM", Familia())
              << Opcoes(QStringLiteral("Ordenar por:"), "P_ORDEM", {QStringLiteral("Produto"), QStringLiteral("Vl. Falta"), QStringLiteral("Vl. Corte")}, 1);
    return d;
}

TFormRelCorteProduto::TFormRelCorteProduto(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelCorteProduto(), pai)
{
    setObjectName(QStringLiteral("TFormRelCorteProduto"));
    VincularClassificacao(this);
}
