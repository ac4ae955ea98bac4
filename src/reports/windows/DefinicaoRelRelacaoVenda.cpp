/*
 * Defines two sales windows, the sales listing and the representatives' debit and credit report,
 * each as a definition returned by value. The listing first prepares the filters that need extra
 * settings as local variables and then places them in one list, whose order is the sending order.
 * The debit and credit window starts from a ready-made period group and appends its own filters.
 * Neither function touches the database; the lookups only carry SQL.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/LookupsVendas.h"

// "Relação de Vendas": the "Visão" chooses the financial or the loading report; the operations
// go as the quoted codes of the checked boxes; the value with "," turned into "."; the vehicle
// is its plate.
TDefinicaoJanelaRelatorio DefinicaoRelRelacaoVenda()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelRelacaoVenda");
    d.titulo = QStringLiteral("Relação de Vendas");
    d.versao = QStringLiteral("v25.09.25.1");
    d.cabecalho = QStringLiteral("RELAÇÃO DE VENDAS [v25.09.25.1]");
    d.chave = QStringLiteral("formrelrelacaovenda");
    // The reports and the items of the choice below are matched by position: "Financeiro" is first
    // and stands for zb_relacao_venda_financeiro, "Carregamento" second for
    // zb_relacao_venda_carregamento. Both lists must keep the same length and order, or a view
    // would open the wrong report.
    d.relatorios = {QStringLiteral("zb_relacao_venda_financeiro"), QStringLiteral("zb_relacao_venda_carregamento")};
    d.escolhaRelatorio = QStringLiteral("Visão");
    d.itensEscolha = {QStringLiteral("Financeiro"), QStringLiteral("Carregamento")};
    const QString data = QStringLiteral("Data"), data2 = QStringLiteral("Data 2");
    // each date on one row: its type, "De", "Até" and "Qualquer data", though both "Qualquer
    // data" boxes are sent first
    TFiltroRelatorio tipoData = Opcoes(data, "P_TPDT", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Saída"), QStringLiteral("Dt.Pedido")}, 1);
    // The filter keeps the caption "Data", which it shares with the dates of its row, and gets its
    // own label on top. Changing the caption instead would take it out of that row.
    tipoData.rotulo = QStringLiteral("Tipo data");
    tipoData.itemInicial = 2;
    TFiltroRelatorio tipoData2 = Opcoes(data2, "P_TPDT2", {QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Pagamento")}, 1);
    tipoData2.rotulo = QStringLiteral("Tipo data 2");
    TFiltroRelatorio qualquerData = Filtro(data, TTipoFiltro::QualquerData, "P_DTQD");
    // Separates the place on screen from the place in the sending order: the box is first in the
    // list but is shown after the filter whose parameter is P_DTATE. The text must match that
    // filter's parameter name exactly, so renaming one means renaming both.
    qualquerData.aposFiltro = QStringLiteral("P_DTATE");
    TFiltroRelatorio qualquerData2 = Filtro(data2, TTipoFiltro::QualquerData, "P_DTQD2");
    qualquerData2.aposFiltro = QStringLiteral("P_DTATE2");
    TFiltroRelatorio veiculo = Lookup(QStringLiteral("Veículo"), "P_PLACA", VeiculoPlaca());
    // Plates mix letters and digits, so the digits-only setting is turned off for this lookup.
    veiculo.somenteNumeros = false;
    TFiltroRelatorio operacoes = Filtro(QStringLiteral("Operação"), TTipoFiltro::Operacoes, "P_OPNF");
    operacoes.itens = {QStringLiteral("Venda"), QStringLiteral("Bonificação"), QStringLiteral("Troca"), QStringLiteral("Devolução")};
    // Parallel to itens above: the fourth box, "Devolução", stands for DC. Checking "Venda" and
    // "Troca" sends the quoted codes VE and TR. A new operation needs an entry at the same
    // position in both lists.
    operacoes.codigos = {QStringLiteral("VE"), QStringLiteral("BO"), QStringLiteral("TR"), QStringLiteral("DC")};
    TFiltroRelatorio valor = Filtro(QStringLiteral("Valor (R$)"), TTipoFiltro::Texto, "P_VL");
    // A typed 12,50 goes out as 12.50, the decimal form SQL expects.
    valor.virgulaParaPonto = true;
    // Moving an entry in this list changes the order in which parameters are sent, while the boxes
    // with aposFiltro still follow the filter they name. The prepared filters are copied in, so
    // their settings have to be finished by now.
    d.filtros = {
        qualquerData,
        qualquerData2,
        tipoData,
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        tipoData2,
        Filtro(data2, TTipoFiltro::Data, "P_DTDE2", QStringLiteral("De")),
        Filtro(data2, TTipoFiltro::Data, "P_DTATE2", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true),
        Lookup(QStringLiteral("Cliente"), "P_CLI", Cliente()),
        Lookup(QStringLiteral("Localidade"), "P_LOC", Localidade()),
        Lookup(QStringLiteral("Departamento"), "P_DEPP", LookupsVendas::Departamento()),
        Lookup(QStringLiteral("Produto"), "P_PRO", Produto()),
        Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorQualquer()),
        Lookup(QStringLiteral("Motorista"), "P_MOT", Motorista()),
        veiculo,
        Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente()),
        Opcoes(QStringLiteral("Situação da NF"), "P_STA", {QStringLiteral("Todas"), QStringLiteral("Faturadas"), QStringLiteral("Canceladas")}),
        Opcoes(QStringLiteral("Status da NF"), "P_STANF", {QStringLiteral("Todos"), QStringLiteral("Baixados"), QStringLiteral("Abertos")}),
        operacoes,
        Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
               {QStringLiteral("Geral"), QStringLiteral("Cliente"), QStringLiteral("Grupo de Cliente"), QStringLiteral("Produto"),
                QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"), QStringLiteral("Subcategoria")}),
        Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF",
               {QStringLiteral("Nota Fiscal"), QStringLiteral("Data"), QStringLiteral("Cliente"), QStringLiteral("Produto")}, 1),
        valor,
    };
    return d;
}

// "Relatório de Débito/Crédito" of the representatives; its period opens on the server date.
TDefinicaoJanelaRelatorio DefinicaoRelDebCred()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelDebCred");
    d.titulo = QStringLiteral("Relatório de Débito/Crédito");
    d.versao = QStringLiteral("v17.06.01.1");
    d.cabecalho = QStringLiteral("RELATÓRIO DE DÉBITO/CRÉDITO [v17.06.01.1]");
    d.chave = QStringLiteral("formreldebcred");
    d.relatorios = {QStringLiteral("zb_debito_credito")};
    // This assignment replaces the whole list, so it must come before the lines that append to it;
    // placed after them, it would drop the supervisor, representative and sorting filters. Periodo
    // receives the three parameter names in the order any date, from, until.
    d.filtros = Periodo(QStringLiteral("Dt.Emissão"), "P_DTQD", "P_DTDE", "P_DTATE");
    d.filtros << Lookup(QStringLiteral("Supervisor"), "P_SUP", LookupsVendas::Supervisor())
              << Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorQualquer())
              << Opcoes(QStringLiteral("Ordenar por:"), "P_CLASSIF", {QStringLiteral("Dt.Base"), QStringLiteral("Vendedor"), QStringLiteral("Saldo")}, 1);
    return d;
}
