/*
 * Sets up three stock report windows on top of TFormRelatorioParametros. Each brings its own
 * definition and finishes its controls in the constructor, once the base has made them: the
 * server's year is filled in, the session's company is filled in, or the classification levels are
 * linked to their parents. The purchase suggestion also replaces the text for the print manager,
 * while the other two keep the base's printing.
 */
#include "reports/windows/FormRelSugestaoCompra.h"

#include "framework/db/AcessoServidor.h"
#include "framework/session/Sessao.h"
#include "reports/windows/CadeiaClassificacao.h"
#include "reports/windows/ClassificacaoRelatorio.h"
#include "reports/windows/DefinicoesRelatoriosEstoque.h"
#include "reports/windows/LookupsEstoque.h"
#include "reports/windows/LookupsVendas.h"
#include "reports/windows/TextosGerenciadorVendas.h"

#include <QLineEdit>
#include <QSpinBox>

TDefinicaoJanelaRelatorio DefinicaoRelSugestaoCompra()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelSugestaoCompra");
    d.titulo = QStringLiteral("Relatório Sugestão de Compra");
    d.cabecalho = QStringLiteral("RELATÓRIO SUGESTÃO DE COMPRA");
    d.chave = QStringLiteral("formrelsugestaocompra");
    d.operacao = QStringLiteral("SUGESTAO_COMPRA");
    // With this set the base constructor ties the classification levels itself, so the window's
    // own constructor makes no such call.
    d.cascataClassificacao = true;
    TFiltroRelatorio produto = Lookup(QStringLiteral("Produto"), "P_PRO", LookupsEstoque::ProdutoDaEmpresa());
    // Makes criarFiltros give the lookup the session's company as an additional parameter, taken
    // once while the window is built.
    produto.daEmpresa = true;
    TFiltroRelatorio embalagem = Opcoes(QStringLiteral("Embalagem"), "P_EMBALAGEM", {QStringLiteral("Principal"), QStringLiteral("Alternativa")}, 0, true);
    // Items count from 0, so the window opens on "Alternativa".
    embalagem.itemInicial = 1;
    d.filtros = {
        Lookup(QStringLiteral("Fornecedor"), "P_FORN", LookupsVendas::FornecedorCompleto()),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true),
    };
    d.filtros << FiltrosClassificacao(QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"), QStringLiteral("Sub-Categoria"));
    d.filtros << Lookup(QStringLiteral("Marca"), "P_MARCA", LookupsEstoque::MarcaEmLinhaOuSemEstoque())
              << Lookup(QStringLiteral("Família"), "P_FAM", LookupsVendas::Familia()) << produto
              << Lookup(QStringLiteral("Aplicação"), "P_APP", LookupsEstoque::Aplicacao())
              << Opcoes(QStringLiteral("Condição"), "P_CONDICAO",
                        {QStringLiteral("Todos"), QStringLiteral("Somente produtos com sugestão de compra"), QStringLiteral("Somente protudos com excesso")},
                        1)
              << embalagem << Filtro(QStringLiteral("Ano:"), TTipoFiltro::Numero, "P_ANO");
    return d;
}

TFormRelSugestaoCompra::TFormRelSugestaoCompra(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelSugestaoCompra(), pai)
{
    setObjectName(QStringLiteral("TFormRelSugestaoCompra"));
    // Without this the number would open at 0, the spin box's own starting value.
    if (auto *ano = Controle<QSpinBox>(QStringLiteral("P_ANO"))) ano->setValue(DataHoraServidor().date().year());
}

QString TFormRelSugestaoCompra::TextoImpressao() const
{
    // Builds the pairs without going through Parametros, with the print manager as fixed
    // destination and an empty report name.
    return TextoParesUnidos(ParametrosFiltros(Definicao().filtros, ValoresFiltros(), TDestinoParametros::Gerenciador, {}, false));
}

TFormRelGiroEstoque::TFormRelGiroEstoque(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelGiroEstoque(), pai)
{
    setObjectName(QStringLiteral("TFormRelGiroEstoque"));
    if (auto *empresa = Controle<QLineEdit>(QStringLiteral("P_EMP"))) {
        // the code only: its description stays empty until the user leaves the edit
        const QSignalBlocker bloqueio(empresa);
        // The edit's signals come back when bloqueio goes out of scope at the end of this block.
        empresa->setText(QString::number(EmpresaAtual));
    }
}

TFormRelCompAcum::TFormRelCompAcum(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelCompAcum(), pai)
{
    setObjectName(QStringLiteral("TFormRelCompAcum"));
    EncadearNiveisPeloPai(this);
}
