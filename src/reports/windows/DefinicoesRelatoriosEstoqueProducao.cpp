/*
 * Builds the definitions of ten stock, production and purchase report windows. Janela fills the
 * identity fields and the single report name, DeAte gives the two period dates and Classificacao
 * the product classification levels; each function then appends its own lookups and option lists
 * in the order the report reads them. The three production windows go one step further and share
 * their whole filter list through Producao. All results are returned by value with no shared
 * state, so call order between the functions does not matter, but within a function the first
 * assignment to d.filtros must precede the appends.
 */
#include "reports/windows/CadeiaClassificacao.h"
#include "reports/windows/ClassificacaoRelatorio.h"
#include "reports/windows/DefinicoesRelatoriosEstoque.h"
#include "reports/windows/LookupsEstoque.h"
#include "reports/windows/LookupsVendas.h"

namespace {

// Fixes the first three level labels and leaves only the fourth open to the caller; the calls in
// this code all use the default. Every definition that appends this list also sets
// cascataClassificacao, so keep the two together when adding a window.
QList<TFiltroRelatorio> Classificacao(const QString &subCategoria = QStringLiteral("Sub-Categoria"))
{
    return FiltrosClassificacao(QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"), subCategoria);
}

// Returns exactly two filters, P_DTDE then P_DTATE, under one label. A window that also offers
// "Qualquer data" adds that filter itself, as DefinicaoRelProConvert does.
QList<TFiltroRelatorio> DeAte()
{
    using namespace ConstrucaoFiltros;
    const QString periodo = QStringLiteral("Período");
    return {Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")), Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até"))};
}

// Leaves filtros empty and does not set versao: for these windows the version is written only
// inside the cabecalho text. The const char pointers are converted to QString here, so they need
// to live only for the call.
TDefinicaoJanelaRelatorio Janela(const char *classe, const char *titulo, const char *cabecalho, const char *chave, const char *relatorio)
{
    TDefinicaoJanelaRelatorio d;
    d.classe = QString::fromLatin1(classe);
    // Caption and header hold accented letters, which take two bytes each in UTF-8; reading them
    // as Latin-1 would show "Ç" as two wrong characters. Class, key and report names are plain
    // ASCII, where both decodings agree.
    d.titulo = QString::fromUtf8(titulo);
    d.cabecalho = QString::fromUtf8(cabecalho);
    d.chave = QString::fromLatin1(chave);
    d.relatorios = {QString::fromLatin1(relatorio)};
    return d;
}

// The three production reports share their filters.
TDefinicaoJanelaRelatorio Producao(const char *classe, const char *titulo, const char *cabecalho, const char *chave, const char *relatorio)
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d = Janela(classe, titulo, cabecalho, chave, relatorio);
    d.cascataClassificacao = true;
    // Assignment starts the list with the dates; everything after it appends.
    d.filtros = DeAte();
    d.filtros << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true)
              << Lookup(QStringLiteral("Fornecedor"), "P_FORN", LookupsVendas::FornecedorCompleto());
    // Appending a QList to a QList adds its elements one by one, so the levels land flat between
    // "Fornecedor" and "Marca" and not as a nested list.
    d.filtros << Classificacao();
    d.filtros << Lookup(QStringLiteral("Marca"), "P_MARCA", LookupsVendas::Marca()) << Lookup(QStringLiteral("Família"), "P_FAM", LookupsVendas::Familia())
              << Opcoes(QStringLiteral("Ordenar por:"), "P_CLASSIF", {QStringLiteral("Produto"), QStringLiteral("Quantidade"), QStringLiteral("Custo")});
    return d;
}

} // namespace

// "Relatório Valor de Estoque": its period opens on the server date.
TDefinicaoJanelaRelatorio DefinicaoRelValorEstoque()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d = Janela("TFormRelValorEstoque", "Relatório Valor de Estoque", "RELATÓRIO VALOR DE ESTOQUE [v26.08.04.1]",
                                         "formrelvalorestoque", "zb_valor_estoque");
    d.cascataClassificacao = true;
    // Held in a local because its opening item is changed before it is copied into the list at the
    // end.
    TFiltroRelatorio ordem = Opcoes(QStringLiteral("Ordem"), "P_ORDEM",
                                    {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Custo"), QStringLiteral("Maior Participação")}, 1);
    // Counting from 0, position 3 is "Maior Participação", the last of the four labels. Inserting
    // a label before it would silently change which one the window opens on.
    ordem.itemInicial = 3;
    d.filtros = DeAte();
    d.filtros << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()) << Lookup(QStringLiteral("Fornecedor"), "P_FORN", LookupsVendas::FornecedorCompleto());
    d.filtros << Classificacao();
    // "Apresentação" goes as P_AGRUP and starts at "Fornecedor", with no "Geral" entry. The
    // storage windows send the same parameter from a list that does start with "Geral", so the
    // lists are not interchangeable even though the labels look alike.
    d.filtros << Lookup(QStringLiteral("Marca"), "P_MARCA", LookupsVendas::Marca()) << Lookup(QStringLiteral("Família"), "P_FAM", LookupsVendas::Familia())
              << Lookup(QStringLiteral("Aplicação"), "P_APP", LookupsEstoque::Aplicacao())
              << Opcoes(QStringLiteral("Apresentação"), "P_AGRUP",
                        {QStringLiteral("Fornecedor"), QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"),
                         QStringLiteral("Subcategoria"), QStringLiteral("Marca"), QStringLiteral("Família")},
                        1)
              << ordem;
    return d;
}

// Has no period: "Qt. Dias" is a typed text filter that takes the place of the two dates, so DeAte
// is not used and the list starts from the company.
TDefinicaoJanelaRelatorio DefinicaoRelControleArmaz()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d = Janela("TFormRelControleArmaz", "Relatório Controle de Armazenagem",
                                         "RELATÓRIO CONTROLE DE ARMAZENAGEM [v17.03.27.1]", "formrelcontrolearmaz", "zb_controle_armazenagem");
    d.cascataClassificacao = true;
    d.filtros = {Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()), Filtro(QStringLiteral("Qt. Dias"), TTipoFiltro::Texto, "P_QTDIAS"),
                 Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF"),
                 Lookup(QStringLiteral("Fornecedor"), "P_FORN", LookupsVendas::FornecedorCompleto())};
    d.filtros << Classificacao();
    // "Geral" holds position 0 in "Agrupamento", which moves "Fornecedor" to position 1 and
    // "Marca" to 6. Keep it first when adding a grouping.
    d.filtros << Lookup(QStringLiteral("Marca"), "P_MARCA", LookupsVendas::Marca()) << Lookup(QStringLiteral("Família"), "P_FAM", LookupsVendas::Familia())
              << Lookup(QStringLiteral("Aplicação"), "P_APP", LookupsEstoque::Aplicacao())
              << Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
                        {QStringLiteral("Geral"), QStringLiteral("Fornecedor"), QStringLiteral("Departamento"), QStringLiteral("Seção"),
                         QStringLiteral("Categoria"), QStringLiteral("Subcategoria"), QStringLiteral("Marca")});
    return d;
}

// Has no product classification, so cascataClassificacao stays as the new definition has it.
TDefinicaoJanelaRelatorio DefinicaoRelProConvert()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d = Janela("TFormRelProConvert", "Relatório de Conversão de Estoque", "RELATÓRIO DE CONVERSÃO DE ESTOQUE [v21.06.15.1]",
                                         "formrelproconvert", "zb_conversao_estoque");
    d.filtros = DeAte();
    // The check box shares the label "Período" with the two dates before it. Its parameter is
    // P_QDT and its type Marcado, unlike the QualquerData filter sent as P_DTQD by the storage
    // balance window.
    d.filtros << Filtro(QStringLiteral("Período"), TTipoFiltro::Marcado, "P_QDT", QStringLiteral("Qualquer data"))
              << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()) << Lookup(QStringLiteral("OP"), "P_OPCOD", LookupsEstoque::OrdemProducao());
    return d;
}

// The smallest filter list here: two dates, company and product. The product goes as P_MOVPROCOD,
// while the stock turnover and accumulated purchases windows use P_PRO.
TDefinicaoJanelaRelatorio DefinicaoRelMovProduto()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d = Janela("TFormRelMovProduto", "Relatório Movimentação de Produto", "RELATÓRIO MOVIMENTAÇÃO DE PRODUTO [v16.11.07.1]",
                                         "formrelmovproduto", "zb_mov_produto");
    d.filtros = DeAte();
    d.filtros << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()) << Lookup(QStringLiteral("Produto"), "P_MOVPROCOD", LookupsVendas::ProdutoSimples());
    return d;
}

TDefinicaoJanelaRelatorio DefinicaoRelGiroEstoque()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d =
        Janela("TFormRelGiroEstoque", "Relatório Giro de Estoque", "RELATÓRIO GIRO DE ESTOQUE [v25.10.10.1]", "formrelgiroestoque", "zb_giro_estoque");
    d.cascataClassificacao = true;
    // The product lookup and the daEmpresa flag belong together: the lookup is the one for a
    // company's products, and the flag marks the filter as depending on the company. Replacing one
    // without the other would leave them out of step.
    TFiltroRelatorio produto = Lookup(QStringLiteral("Produto"), "P_PRO", LookupsEstoque::ProdutoDaEmpresa());
    produto.daEmpresa = true;
    // No period is asked for; the company comes first and so stands ahead of the product filter
    // that is tied to it.
    d.filtros = {Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true), Lookup(QStringLiteral("Fornecedor"), "P_FORN", LookupsVendas::FornecedorCompleto())};
    d.filtros << Classificacao();
    d.filtros << Lookup(QStringLiteral("Marca"), "P_MARCA", LookupsVendas::Marca()) << Lookup(QStringLiteral("Família"), "P_FAM", LookupsVendas::Familia())
              << produto << Lookup(QStringLiteral("Aplicação"), "P_APP", LookupsEstoque::Aplicacao())
              << Opcoes(QStringLiteral("Condição"), "P_CONDICAO",
                        {QStringLiteral("Todos"), QStringLiteral("Somente produtos com sugestão de compra"), QStringLiteral("Somente protudos com excesso")})
              << Opcoes(QStringLiteral("Ordenar por"), "P_ORDEM", {QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Quantidade")});
    return d;
}

// "Relatório Saldo Armazenagem": its "Qualquer data" goes as P_DTQD after the other pairs.
TDefinicaoJanelaRelatorio DefinicaoRelSaldoProdArmaz()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d = Janela("TFormRelSaldoProdArmaz", "Relatório Saldo Armazenagem", "RELATÓRIO SALDO ARMAZENAGEM [v17.03.27.1]",
                                         "formrelsaldoprodarmaz", "zb_saldo_prod_armaz");
    d.cascataClassificacao = true;
    TFiltroRelatorio saldo = Filtro(QStringLiteral("Saldo"), TTipoFiltro::Marcado, "P_SALDOPOSITIVO", QStringLiteral("Somente com Saldo Positivo"));
    // The box opens checked, so the first print is limited to positive balances unless the user
    // clears it.
    saldo.inicial = true;
    const QString periodo = QStringLiteral("Período");
    // The dates are written out instead of taken from DeAte because "Tipo", which says whether
    // they mean entry or exit, has to come before them.
    d.filtros = {Opcoes(QStringLiteral("Tipo"), "P_TPDT", {QStringLiteral("Entrada"), QStringLiteral("Saída")}, 1),
                 Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")), Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
                 Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()), Lookup(QStringLiteral("Fornecedor"), "P_FORN", LookupsVendas::FornecedorCompleto())};
    d.filtros << Classificacao();
    // The last filter reuses the periodo label, so it still belongs by name to the dates near the
    // top although it is far from them in the list.
    d.filtros << Lookup(QStringLiteral("Marca"), "P_MARCA", LookupsVendas::Marca()) << Lookup(QStringLiteral("Família"), "P_FAM", LookupsVendas::Familia())
              << Lookup(QStringLiteral("Aplicação"), "P_APP", LookupsEstoque::Aplicacao())
              << Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
                        {QStringLiteral("Geral"), QStringLiteral("Fornecedor"), QStringLiteral("Departamento"), QStringLiteral("Seção"),
                         QStringLiteral("Categoria"), QStringLiteral("Subcategoria"), QStringLiteral("Marca")})
              << Opcoes(QStringLiteral("Ordem"), "P_ORDEM",
                        {QStringLiteral("Produto"), QStringLiteral("Qt. Entrada"), QStringLiteral("Vl. Entrada"), QStringLiteral("Qt. Saída"),
                         QStringLiteral("Vl.Saída")},
                        1)
              << saldo << Filtro(periodo, TTipoFiltro::QualquerData, "P_DTQD");
    return d;
}

// Only the texts differ from the next two windows; Producao decides the filters and their order.
TDefinicaoJanelaRelatorio DefinicaoRelRelacaoPerdas()
{
    return Producao("TFormRelRelacaoPerdas", "Relatório Relação de Perdas - Produção", "RELAÇÃO DE PERDAS - PRODUÇÃO [v17.04.26.1]",
                    "formrelrelacaoperdas", "zb_relacao_perdas");
}

// The class name, menu key and report must stay distinct from those of its neighbours, since the
// rest of the definition is identical.
TDefinicaoJanelaRelatorio DefinicaoRelConsumoMateriaPrima()
{
    return Producao("TFormRelConsumoMateriaPrima", "Relatório Consumo de Matéria Prima", "RELATÓRIO CONSUMO MATÉRIA PRIMA [v17.04.26.1]",
                    "formrelconsumomateriaprima", "zb_consumo_materia_prima");
}

// A filter wanted for this window alone would have to be appended to the value Producao returns,
// not added inside it.
TDefinicaoJanelaRelatorio DefinicaoRelEntradaProducao()
{
    return Producao("TFormRelEntradaProducao", "Relatório Entrada de Produção", "RELATÓRIO ENTRADA DE PRODUÇÃO [v17.04.25.1]",
                    "formrelentradaproducao", "zb_entrada_producao");
}

// "Relatório de Compras Acumuladas": "Apresentação" opens with no item chosen (-1 is sent).
TDefinicaoJanelaRelatorio DefinicaoRelCompAcum()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d = Janela("TFormRelCompAcum", "Relatório de Compras Acumuladas", "RELATÓRIO DE COMPRAS ACUMULADAS [v19.06.06.1]",
                                         "formrelcompacum", "zb_compra_acumulada");
    // Fifteen labels in no sorted order: counting from 0, "Categoria" is 0, "Produto" is 10 and
    // "Hora" is 14. Sorting them or inserting one in the middle would change the position of those
    // after it.
    TFiltroRelatorio apresentacao = Opcoes(QStringLiteral("Apresentação"), "P_APR",
                                           {QStringLiteral("Categoria"), QStringLiteral("Fornecedor"), QStringLiteral("Cobrança"), QStringLiteral("Data"),
                                            QStringLiteral("Departamento"), QStringLiteral("Família"), QStringLiteral("Marca"), QStringLiteral("Mês"),
                                            QStringLiteral("Operação de Venda"), QStringLiteral("Pl.Pagamento"), QStringLiteral("Produto"),
                                            QStringLiteral("Seção"), QStringLiteral("SubCategoria"), QStringLiteral("OPNF"), QStringLiteral("Hora")});
    // -1 lies outside positions 0 to 14, so it cannot be mistaken for "Categoria", the first
    // label.
    apresentacao.itemInicial = -1;
    d.filtros = DeAte();
    // The levels are separate lookups here, not Classificacao(), and cascataClassificacao is not
    // set. Each NivelRestritoPeloPai call names a table, its code and description, and the column
    // that leads to the level above: scatcatcod leads from scat to cat, catsecpcod from cat to
    // secp, secpdeppcod from secp to the department. The department, having no parent, uses a
    // plain lookup.
    d.filtros << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()) << Lookup(QStringLiteral("Fornecedor"), "P_FORN", LookupsEstoque::FornecedorPrincipal())
              << Lookup(QStringLiteral("Departamento"), "P_DEPP", LookupsEstoque::DepartamentoCodigo())
              << Lookup(QStringLiteral("Seção"), "P_SECP", NivelRestritoPeloPai("secp", "secpcod", "secpdes", "secpdeppcod", "Codigo"))
              << Lookup(QStringLiteral("Cat.Produto"), "P_CAT", NivelRestritoPeloPai("cat", "catcod", "catdes", "catsecpcod", "Codigo"))
              << Lookup(QStringLiteral("Sub Categoria"), "P_SCAT", NivelRestritoPeloPai("scat", "scatcod", "scatdes", "scatcatcod", "Codigo"))
              << Lookup(QStringLiteral("Marca"), "P_MARCA", LookupsEstoque::MarcaCodigo())
              << Lookup(QStringLiteral("Família"), "P_FAM", LookupsEstoque::FamiliaDeProdutos())
              << Lookup(QStringLiteral("Produto"), "P_PRO", LookupsVendas::Produto())
              << Lookup(QStringLiteral("Aplicação"), "P_APP", LookupsEstoque::Aplicacao()) << apresentacao
              << Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF", {QStringLiteral("Data"), QStringLiteral("Valor Bruto"), QStringLiteral("Valor Líquido")});
    return d;
}
