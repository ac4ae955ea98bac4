/*
 * Builds the definitions of four sales report windows: the salesperson list, sales by address,
 * loan contracts and commission by liquidity. Each function fills a new TDefinicaoJanelaRelatorio
 * and returns it by value, so nothing is shared and the functions can run in any order. Identity
 * fields come first, then d.filtros, built with the ConstrucaoFiltros helpers and, for the
 * searchable filters, lookup sources. A filter that needs more than its helper sets is kept in a
 * local, changed, and only then copied into the list. The order of d.filtros matters, because the
 * report reads its parameters in that order.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/LookupsVendas.h"

// "Relação de Vendedor": supervisor, representative and category go as whole numbers, one code
// each (one row chosen, so what is shown is what is sent); "UF" is "Todas" or the typed text.
TDefinicaoJanelaRelatorio DefinicaoRelRCA()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelRCA");
    d.titulo = QStringLiteral("Relação de Vendedor");
    // The version is written twice, here and in brackets inside cabecalho, and nothing ties the
    // two together; change both at once. The same holds for the other definitions below.
    d.versao = QStringLiteral("v17.05.30.1");
    d.cabecalho = QStringLiteral("RELAÇÃO DE VENDEDOR [v17.05.30.1]");
    d.chave = QStringLiteral("formrelrca");
    d.relatorios = {QStringLiteral("zb_lista_rca")};
    // Takes the filter by value, changes that copy and returns it, so a Lookup result can be
    // wrapped inside the list below without a named local.
    auto inteiro = [](TFiltroRelatorio f) {
        f.inteiro = true;
        return f;
    };
    TFiltroRelatorio uf = Filtro(QStringLiteral("UF"), TTipoFiltro::ListaBanco, "P_UF");
    // "Todas" is kept apart from itens, which therefore holds nothing but the 27 real codes (26
    // states and DF).
    uf.primeiroItem = QStringLiteral("Todas");
    uf.itens = {QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"), QStringLiteral("CE"),
                QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"),
                QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"),
                QStringLiteral("RJ"), QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
                QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};
    // Because the box accepts typing, P_UF may carry text that is not among the 27 codes.
    uf.editavel = true;
    // uf is copied here, so its fields have to be complete before this statement.
    d.filtros = {
        inteiro(Lookup(QStringLiteral("Supervisor"), "P_SUP", SupervisorRCA())),
        inteiro(Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorCodigo())),
        inteiro(Lookup(QStringLiteral("Cat. Vendedor"), "P_CATRCA", CategoriaVendedor())),
        uf,
        Opcoes(QStringLiteral("Situação"), "P_RCABLOQ", {QStringLiteral("Todos"), QStringLiteral("Ativos"), QStringLiteral("Inativos")}),
    };
    return d;
}

// "Lista de Vendas" by address: "Tipo de Relatório" (a fixed list) picks one of three reports;
// the operations go as quoted codes; investor and institution lists with "_" for each blank.
TDefinicaoJanelaRelatorio DefinicaoRelListaVendaEndereco()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelListaVendaEndereco");
    d.titulo = QStringLiteral("Lista de Vendas");
    d.versao = QStringLiteral("v17.12.22.1");
    d.cabecalho = QStringLiteral("LISTA DE VENDAS POR ENDEREÇO [v17.12.22.1]");
    d.chave = QStringLiteral("formrellistavendaendereco");
    // The reports line up by position with itensEscolha below: "Analítico" is the second label and
    // zb_lista_venda_endereco_analitico the second report. Adding or moving an entry in one list
    // means doing the same in the other.
    d.relatorios = {QStringLiteral("zb_lista_venda_endereco"), QStringLiteral("zb_lista_venda_endereco_analitico"),
                    QStringLiteral("zb_lista_venda_endereco_produto")};
    d.escolhaRelatorio = QStringLiteral("Tipo de Relatório");
    d.itensEscolha = {QStringLiteral("Por Nota Fiscal"), QStringLiteral("Analítico"), QStringLiteral("Por Produto")};
    const QString data = QStringLiteral("Data");
    TFiltroRelatorio veiculo = Lookup(QStringLiteral("Veículo"), "P_PLACA", VeiculoPlaca());
    // A plate contains letters, so the code box cannot be limited to digits.
    veiculo.somenteNumeros = false;
    TFiltroRelatorio situacao = Opcoes(QStringLiteral("Situação da NF"), "P_STA",
                                       {QStringLiteral("Faturadas"), QStringLiteral("Canceladas"), QStringLiteral("Todas")}, 1);
    // Positions count from 0, so 2 opens the box on "Todas", the last of the three labels.
    situacao.itemInicial = 2;
    situacao.editavel = true;
    TFiltroRelatorio operacoes = Filtro(QStringLiteral("Operação"), TTipoFiltro::Operacoes, "P_OPNF");
    // Labels and codes pair by position in two separate lists: "Devolução" is fourth here and "DC"
    // is fourth in codigos. An operation added to one list alone would shift or lose the pairing.
    operacoes.itens = {QStringLiteral("Venda"), QStringLiteral("Bonificação"), QStringLiteral("Troca"), QStringLiteral("Devolução")};
    operacoes.codigos = {QStringLiteral("VE"), QStringLiteral("BO"), QStringLiteral("TR"), QStringLiteral("DC")};
    // Builds one editable list whose values come from a column of cliend. The label is decoded as
    // UTF-8 because "Instituição" has accents; the column name is plain ASCII. The column is
    // joined into the SQL as text, since an identifier cannot be a bound parameter, and both calls
    // below pass literals.
    auto lista = [](const char *rotulo, const char *parametro, const char *coluna) {
        TFiltroRelatorio f = Filtro(QString::fromUtf8(rotulo), TTipoFiltro::ListaBanco, parametro);
        const QString c = QString::fromLatin1(coluna);
        // For "cliendinvestidor" this gives: select distinct cliendinvestidor from cliend where
        // cliendinvestidor is not null order by 1. Repeated values appear once, nulls are left
        // out, and "order by 1" sorts by the only selected column.
        f.sqlValores = QStringLiteral("select distinct ") + c + QStringLiteral(" from cliend where ") + c + QStringLiteral(" is not null order by 1");
        f.editavel = true;
        // -1 opens the list with no item chosen, so the first investor or institution is not taken
        // as a filter by accident.
        f.itemInicial = -1;
        f.espacoParaSublinhado = true;
        return f;
    };
    // The two date filters share the label "Data" and differ by their "De" and "Até" captions and
    // their parameters. veiculo, situacao and operacoes are copied in at their places, so later
    // changes to those locals would have no effect.
    d.filtros = {
        Opcoes(QStringLiteral("Tipo data"), "P_TPDT", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Saída")}, 1),
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NFNUM"),
        Filtro(QStringLiteral("Carregamento"), TTipoFiltro::Texto, "P_CARREG"),
        Lookup(QStringLiteral("Cliente"), "P_CLI", Cliente()),
        Lookup(QStringLiteral("Localidade"), "P_LOC", Localidade()),
        Lookup(QStringLiteral("Produto"), "P_PRO", Produto()),
        Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorQualquer()),
        Lookup(QStringLiteral("Motorista"), "P_MOT", Motorista()),
        veiculo,
        Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente()),
        situacao,
        operacoes,
        lista("Investidor", "P_INVESTIDOR", "cliendinvestidor"),
        lista("Instituição", "P_INSTITUICAO", "cliendinstituicao"),
        Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP", {QStringLiteral("Geral"), QStringLiteral("Instituição"), QStringLiteral("Investidor")}),
        Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF",
               {QStringLiteral("Cód.Produto"), QStringLiteral("Descrição Produto"), QStringLiteral("Investidor"), QStringLiteral("Instituição"),
                QStringLiteral("Cliente")},
               1),
    };
    return d;
}

// "Relatório Lista de Clientes" with loan contracts.
TDefinicaoJanelaRelatorio DefinicaoRelListaClienteComodato()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelListaClienteComodato");
    // This caption is also that of the plain customer list, so the class name and the menu key are
    // what tell the two windows apart.
    d.titulo = QStringLiteral("Relatório Lista de Clientes");
    d.versao = QStringLiteral("v18.10.10.1");
    d.cabecalho = QStringLiteral("RELATÓRIO RELAÇÃO  DE CONTRATOS [v18.10.10.1]");
    d.chave = QStringLiteral("formrellistaclientecomodato");
    d.relatorios = {QStringLiteral("zb_lista_contrato_comodato")};
    TFiltroRelatorio uf = Lookup(QStringLiteral("UF"), "P_UF", LookupsVendas::UF());
    // State codes are letters, such as "SP", so the digits-only rule is lifted for this lookup.
    uf.somenteNumeros = false;
    uf.rotuloDescricao = QStringLiteral("Descrição UF");
    // Periodo supplies the opening filters from its three parameter names. This is an assignment,
    // so it must stay ahead of the appends below; placed after them it would discard them.
    d.filtros = Periodo(QStringLiteral("Dt.Contrato"), "P_DTQD", "P_DTDE", "P_DTATE");
    // The product goes as P_PROCOMODCOD here, not as the P_PRO used by the sales list above, so
    // this block cannot be copied between the two windows unchanged.
    d.filtros << Filtro(QStringLiteral("Cód.Comodato"), TTipoFiltro::Texto, "P_COMODCOD")
              << Lookup(QStringLiteral("Cliente"), "P_CLI", ClienteComFantasia())
              << Lookup(QStringLiteral("Produto"), "P_PROCOMODCOD", ProdutoReferencia())
              << Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorAtivo())
              << Lookup(QStringLiteral("Localidade"), "P_LOC", LocalidadeSimples())
              << uf
              << Lookup(QStringLiteral("Município"), "P_MUN", Municipio())
              << Lookup(QStringLiteral("Rota"), "P_ROTA", LookupsVendas::Rota())
              << Lookup(QStringLiteral("Ramo de Atividade"), "P_RA", RamoAtividade())
              << Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente())
              << Lookup(QStringLiteral("Área de Venda"), "P_AV", AreaVendaCodigo())
              << Opcoes(QStringLiteral("Status do Contrato"), "P_COMODSIT", {QStringLiteral("Todos"), QStringLiteral("Ativos"), QStringLiteral("Inativos")})
              << Opcoes(QStringLiteral("Ordenar por"), "P_ORDEM", {QStringLiteral("Razão Social"), QStringLiteral("Fantasia")}, 1);
    return d;
}

// "Relatório de Comissão por Liquidez": "&Imprimir" asks the summary, "&Imprimir Det." the
// detailed report, with the same parameters.
TDefinicaoJanelaRelatorio DefinicaoRelComissaoLiquidez()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TRelComissaoLiquidez");
    d.titulo = QStringLiteral("Relatório de Comissão por Liquidez");
    d.versao = QStringLiteral("v24.02.20.1");
    d.cabecalho = QStringLiteral("RELATÓRIO COMISSÃO POR LIQUIDEZ [v24.02.20.1]");
    d.chave = QStringLiteral("relcomissaoliquidez");
    // Only the summary is listed here; the detailed report is named in relatorioSegundoBotao,
    // outside this list.
    d.relatorios = {QStringLiteral("zb_comissao_vendedor_doc_quitado_resumo")};
    d.segundoBotao = QStringLiteral("&Imprimir Det.");
    d.relatorioSegundoBotao = QStringLiteral("zb_comissao_vendedor_doc_quitado");
    const QString periodo = QStringLiteral("Período");
    // Both buttons send these four parameters, so a filter added, renamed or moved here has to
    // suit the summary and the detailed report alike.
    d.filtros = {
        Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("RCA"), "P_RCA", VendedorQualquer()),
    };
    return d;
}
