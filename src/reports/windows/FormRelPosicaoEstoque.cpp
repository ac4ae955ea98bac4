/*
 * Describes the stock position window, which prints in two ways from the same filters. The usual
 * path sends TextoImpressao to the print manager, while three extra buttons open variant reports
 * in the viewer. Each button calls ImprimirVariante, which collects the filter values, has
 * ParametrosVariantePosicaoEstoque reshape them into a fixed list, and shows the report that
 * RelatorioVariantePosicaoEstoque names.
 */
#include "reports/windows/FormRelPosicaoEstoque.h"

#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "reports/windows/ClassificacaoRelatorio.h"
#include "reports/windows/DefinicoesRelatoriosEstoque.h"
#include "reports/windows/LookupsEstoque.h"
#include "reports/windows/LookupsVendas.h"
#include "reports/windows/TextosGerenciadorVendas.h"

#include <QHBoxLayout>
#include <QPushButton>

TDefinicaoJanelaRelatorio DefinicaoRelPosicaoEstoque()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelPosicaoEstoque");
    d.titulo = QStringLiteral("Relatório Posição de Estoque");
    d.cabecalho = QStringLiteral("RELATÓRIO POSIÇÃO DE ESTOQUE");
    d.chave = QStringLiteral("formrelposicaoestoque");
    d.operacao = QStringLiteral("POSICAO_ESTOQUE");
    d.cascataClassificacao = true;
    // A second filter under the name P_FORN. It has no queries of its own and refers through
    // controleDe to the control of the first one, which must therefore remain in the list.
    TFiltroRelatorio fornecedorDeNovo = Filtro(QStringLiteral("Fornecedor"), TTipoFiltro::Lookup, "P_FORN");
    fornecedorDeNovo.controleDe = QStringLiteral("P_FORN");
    TFiltroRelatorio tipoFornecedor = Opcoes(QStringLiteral("Tipo de Fornecedor"), "P_TIPOFORN",
                                             {QStringLiteral("Todos"), QStringLiteral("Principal"), QStringLiteral("Alternativo")});
    tipoFornecedor.itemInicial = 1;
    d.filtros = {
        Lookup(QStringLiteral("Fornecedor"), "P_FORN", LookupsVendas::FornecedorCompleto()),
        Filtro(QStringLiteral("Estoque do dia"), TTipoFiltro::Data, "P_DTDE"),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
    };
    // The classification levels come from a helper and are appended here to keep them between
    // Empresa and Marca; the order of the list is the order of the filters.
    d.filtros << FiltrosClassificacao(QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"), QStringLiteral("Sub-Categoria"));
    d.filtros << Lookup(QStringLiteral("Marca"), "P_MARCA", LookupsEstoque::MarcaEmLinha())
              << Lookup(QStringLiteral("Família"), "P_FAM", LookupsVendas::Familia())
              << Lookup(QStringLiteral("Produto"), "P_PRO", LookupsEstoque::ProdutoReferencia())
              << Lookup(QStringLiteral("Aplicação"), "P_APP", LookupsEstoque::Aplicacao())
              << fornecedorDeNovo
              << Opcoes(QStringLiteral("Embalagem"), "P_UVE", {QStringLiteral("Todos"), QStringLiteral("Principal"), QStringLiteral("Alternativa")})
              << Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
                        {QStringLiteral("Geral"), QStringLiteral("Fornecedor"), QStringLiteral("Departamento"), QStringLiteral("Seção"),
                         QStringLiteral("Categoria"), QStringLiteral("Subcategoria"), QStringLiteral("Marca"), QStringLiteral("CST"), QStringLiteral("NCM")})
              << Opcoes(QStringLiteral("Ordem"), "P_ORDEM", {QStringLiteral("Descrição Produto"), QStringLiteral("Cód. Produto")}, 1)
              << tipoFornecedor
              << Opcoes(QStringLiteral("Fora de Linha"), "P_FORADELINHA", {QStringLiteral("Todos"), QStringLiteral("Sim"), QStringLiteral("Não")})
              << Opcoes(QStringLiteral("Condição"), "P_SITEST",
                        {QStringLiteral("Todos"), QStringLiteral("Estoque Positivo"), QStringLiteral("Estoque Zero/Negativo")}, 0, true);
    return d;
}

QString RelatorioVariantePosicaoEstoque(TVariantePosicaoEstoque variante)
{
    switch (variante) {
    case TVariantePosicaoEstoque::Lote: return QStringLiteral("zb_posicao_estoque_lote");
    case TVariantePosicaoEstoque::Contabil: return QStringLiteral("zb_posicao_estoque_cont");
    case TVariantePosicaoEstoque::Broker: return QStringLiteral("zb_posicao_estoque_broker");
    }
    // Reached only by a value outside the three cases, which gets an empty report name.
    return {};
}

// The result has the same names in the same order whatever the window supplied. P_UVE is not among
// them, so the packaging choice has no effect on the variants.
TParametros ParametrosVariantePosicaoEstoque(const TParametros &pares, TVariantePosicaoEstoque variante)
{
    auto valor = [&pares](const char *nome) {
        // The first pair with the name wins, which matters for P_FORN because the definition lists
        // it twice. A missing name and an empty value both become "0", so the report gets a value
        // for each parameter.
        for (const auto &[n, v] : pares)
            if (n == QLatin1String(nome)) return v.isEmpty() ? QStringLiteral("0") : v;
        return QStringLiteral("0");
    };
    TParametros r;
    for (const char *nome : {"P_DTDE", "P_EMP", "P_FORN", "P_DEPP", "P_SECP", "P_CAT", "P_SCAT", "P_MARCA", "P_FAM", "P_APP", "P_PRO", "P_AGRUP",
                             "P_ORDEM", "P_TIPOFORN", "P_FORADELINHA", "P_SITEST"}) {
        QString v = valor(nome);
        // The accounting variant numbers its groupings one higher than the window does: "0" goes
        // as "1" and "2" as "3". A missing P_AGRUP has already become "0" and so also goes as "1".
        // The other variants take the value unchanged.
        if (variante == TVariantePosicaoEstoque::Contabil && qstrcmp(nome, "P_AGRUP") == 0) v = QString::number(v.toInt() + 1);
        r.append({QString::fromLatin1(nome), v});
    }
    return r;
}

TFormRelPosicaoEstoque::TFormRelPosicaoEstoque(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelPosicaoEstoque(), pai)
{
    setObjectName(QStringLiteral("TFormRelPosicaoEstoque"));
    // Each row joins the member that will hold the button, its caption and its variant, so one
    // loop can create and connect all three.
    const std::pair<QPushButton **, std::pair<const char *, TVariantePosicaoEstoque>> botoes[] = {
        {&bbLote, {"&Lote", TVariantePosicaoEstoque::Lote}},
        {&bbContabil, {"&Contabil", TVariantePosicaoEstoque::Contabil}},
        {&bbBroker, {"&Broker", TVariantePosicaoEstoque::Broker}},
    };
    // Starts at 1 to leave the command already at position 0 in front; the new buttons take
    // positions 1, 2 and 3 in the order of the table. The object name skips the "&" of the
    // caption, so "&Lote" gives bbLote.
    int posicao = 1;
    for (const auto &[botao, dados] : botoes) {
        *botao = new QPushButton(QString::fromLatin1(dados.first), this);
        (*botao)->setObjectName(QStringLiteral("bb") + QString::fromLatin1(dados.first + 1));
        LayoutComando->insertWidget(posicao++, *botao);
        // A copy for the click handler, which runs long after the local table has gone; a
        // reference into the table would no longer be valid then.
        const TVariantePosicaoEstoque variante = dados.second;
        connect(*botao, &QPushButton::clicked, this, [this, variante] { ImprimirVariante(variante); });
    }
}

QString TFormRelPosicaoEstoque::TextoImpressao() const { return TextoParesUnidos(Parametros()); }

// Runs from a button's click, and Qt does not support exceptions leaving a slot, so whatever fails
// while collecting, building or showing the report is caught here and handed to MostrarFalha.
void TFormRelPosicaoEstoque::ImprimirVariante(TVariantePosicaoEstoque variante)
{
    try {
        // Asks for the values in the viewer's form instead of using Parametros(), which feeds the
        // print manager's text in this window.
        const TParametros pares = ParametrosFiltros(Definicao().filtros, ValoresFiltros(), TDestinoParametros::Visualizador);
        TRelatorioVisualizador r(RelatorioVariantePosicaoEstoque(variante));
        for (const auto &[nome, valor] : ParametrosVariantePosicaoEstoque(pares, variante)) r.AdicionarParametro(nome, valor);
        r.Visualizar(Formato());
    } catch (const std::exception &e) {
        MostrarFalha(e);
    }
}
