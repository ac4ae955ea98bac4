/*
 * Defines the accumulated sales window and, for a user who may not see the sales of others, ties
 * it to his own code. The definition gives the base its filters; the constructor then links the
 * classification levels and applies the restriction, kept in m_restrito, where 0 means none. On
 * print the base calls TextoImpressao, which gets its pairs from ParametrosImpressao, and so from
 * the filter values together with m_restrito.
 */
#include "reports/windows/FormRelVenAcum.h"

#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "reports/windows/CadeiaClassificacao.h"
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/LookupsVendas.h"
#include "reports/windows/TextosGerenciadorVendas.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QAbstractButton>
#include <QLineEdit>


TDefinicaoJanelaRelatorio DefinicaoRelVenAcum()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelVenAcum");
    d.titulo = QStringLiteral("Relatório de Vendas Acumuladas");
    d.versao = QStringLiteral("v25.07.18.1");
    d.cabecalho = QStringLiteral("RELATÓRIO DE VENDAS ACUMULADAS [v25.07.18.1]");
    d.chave = QStringLiteral("formrelvenacum");
    // A filled operacao makes imprimir open the print manager with TextoImpressao, so the
    // definition lists no viewer report.
    d.operacao = QStringLiteral("VENDA_ACUMULADA");
    const QString periodo = QStringLiteral("Período");
    // ValoresFiltros returns its values in this same order, so filters and values match index by
    // index. The section, product category and subcategory lookups each name the column that ties
    // them to the level above, such as secpdeppcod for the section.
    d.filtros = {
        Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("Supervisor"), "P_SUP", LookupsVendas::Supervisor()),
        Lookup(QStringLiteral("Cat.Vendedor"), "P_CATRCA", CategoriaVendedor()),
        Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorQualquer(), true),
        Lookup(QStringLiteral("Fornecedor"), "P_FORN", FornecedorProduto()),
        Lookup(QStringLiteral("Cliente"), "P_CLI", ClienteFantasia()),
        Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente()),
        Lookup(QStringLiteral("Área de Venda"), "P_AV", AreaVenda()),
        Lookup(QStringLiteral("Localidade"), "P_LOC", Localidade()),
        Lookup(QStringLiteral("Departamento"), "P_DEPP", LookupsVendas::Departamento()),
        Lookup(QStringLiteral("Seção"), "P_SECP", NivelRestritoPeloPai("secp", "secpcod", "secpdes", "secpdeppcod")),
        Lookup(QStringLiteral("Cat.Produto"), "P_CAT", NivelRestritoPeloPai("cat", "catcod", "catdes", "catsecpcod")),
        Lookup(QStringLiteral("Sub Categoria"), "P_SCAT", NivelRestritoPeloPai("scat", "scatcod", "scatdes", "scatcatcod")),
        Lookup(QStringLiteral("Marca"), "P_MARCA", Marca()),
        Lookup(QStringLiteral("Família"), "P_FAM", FamiliaComProdutos()),
        Lookup(QStringLiteral("Produto"), "P_PRO", Produto()),
        Lookup(QStringLiteral("Aplicação"), "P_APP", Aplicacao()),
        Opcoes(QStringLiteral("Apresentação"), "P_APR",
               {QStringLiteral("Categoria"), QStringLiteral("Cliente"), QStringLiteral("Cobrança"), QStringLiteral("Data"),
                QStringLiteral("Departamento"), QStringLiteral("Família"), QStringLiteral("Fornecedor"), QStringLiteral("Grupo de Cliente"),
                QStringLiteral("Localidade"), QStringLiteral("Marca"), QStringLiteral("Mês"), QStringLiteral("Operação de Venda"),
                QStringLiteral("Pl.Pagamento"), QStringLiteral("Produto"), QStringLiteral("Seção"), QStringLiteral("SubCategoria"),
                QStringLiteral("Supervisor"), QStringLiteral("Vendedor"), QStringLiteral("Área de Venda"), QStringLiteral("Ramo de Atividade"),
                QStringLiteral("PDV"), QStringLiteral("UF"), QStringLiteral("OPNF"), QStringLiteral("Hora")},
               1),
        Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF", {QStringLiteral("Data"), QStringLiteral("Valor Bruto"), QStringLiteral("Valor Líquido")}, 1),
        Lookup(QStringLiteral("PDV"), "P_PDV", PDV()),
        Lookup(QStringLiteral("Promotor"), "P_PROMOTOR", Promotor()),
    };
    return d;
}

TFormRelVenAcum::TFormRelVenAcum(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelVenAcum(), pai)
{
    setObjectName(QStringLiteral("TFormRelVenAcum"));
    EncadearNiveisPeloPai(this);
    // decided once, now: a representative without the privilege sees only his own sales
    if (!ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) {
        // The code is copied at opening, and the window does not read the session's code again.
        m_restrito = ParceiroUsuarioLogado;
        // One index serves the edit, its lookup and its button. IndiceFiltro gives -1 for an
        // unknown name and the edit is used without a null test, so P_RCA must stay in the
        // definition as a filter with a line edit.
        const int i = IndiceFiltro(QStringLiteral("P_RCA"));
        auto *rca = qobject_cast<QLineEdit *>(ControleFiltro(i));
        rca->setText(QString::number(m_restrito));
        if (TCriadorLookup *l = LookupFiltro(i)) l->Pesquisar(rca);
        rca->setReadOnly(true);
        // Read only covers just the typing. The list button is a separate widget, so it has to be
        // disabled on its own.
        if (QAbstractButton *b = BotaoFiltro(i)) b->setEnabled(false);
    }
}

TParametros TFormRelVenAcum::ParametrosImpressao() const
{
    // The base's Parametros takes no part in this window's text, so a change there would not reach
    // the print manager.
    return ParametrosVendasAcumuladas(Definicao().filtros, ValoresFiltros(), m_restrito);
}

QString TFormRelVenAcum::TextoImpressao() const { return TextoParesTerminados(ParametrosImpressao()); }
