/*
 * Builds the definition of the open receivables window for collection, which serves two reports
 * from one set of filters. The chosen output format decides between them, and a filter can be tied
 * to one of the two by naming that report. As in the plain open receivables window, two periods
 * are joined first and the remaining filters are appended in order.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório de Contas a Receber em Aberto - Cobrança": "Excel(XLS)" asks the spreadsheet
// report, which takes no "Situação".
TDefinicaoJanelaRelatorio DefinicaoRelCRecebAbertoCob()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCRecebAbertoCob");
    d.titulo = QStringLiteral("Relatório de Contas a Receber em Aberto - Cobrança");
    d.versao = QStringLiteral("v26.07.08.1");
    // The version is written out again inside this heading, so it has to be changed together with
    // d.versao.
    d.cabecalho = QStringLiteral("RELATÓRIO DE CONTAS A RECEBER EM ABERTO - COBRANÇA  [v26.07.08.1]");
    d.chave = QStringLiteral("formrelcrecebabertocob");
    // Held in a constant because the same name is needed twice: in d.relatorios and in the
    // restriction of "Situação". The two must stay equal for the restriction to find its report.
    const QString relatorio = QStringLiteral("zb_creceb_aberto_cob");
    d.relatorios = {relatorio, QStringLiteral("zb_creceb_aberto_cob_excel")};
    d.formatoVariante = 2;
    // Maps the chosen format item to a format number: 0 and 1 stay as they are and anything higher
    // becomes 2, so items 2 and 3 both give 2. That is also the number in formatoVariante, so they
    // all lead to the second report.
    d.formato = [](int item) { return item <= 1 ? item : 2; };
    TFiltroRelatorio situacao =
        Opcoes(QStringLiteral("Situação"), "P_SIT", {QStringLiteral("Todas"), QStringLiteral("Vencidas"), QStringLiteral("A Vencer")});
    // Ties P_SIT to the first report, since the spreadsheet report does not take it.
    situacao.somenteRelatorios = {relatorio};
    d.filtros = Periodo(QStringLiteral("Dt.Emissão"), "P_DTQD1", "P_DTDE1", "P_DTATE1")
                + Periodo(QStringLiteral("Dt.Vencimento"), "P_DTQD2", "P_DTDE2", "P_DTATE2");
    d.filtros << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true)
              << Lookup(QStringLiteral("Cliente"), "P_CLI", Cliente())
              << Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente())
              << Lookup(QStringLiteral("Vendedor"), "P_RCA", Vendedor())
              << Lookup(QStringLiteral("Localidade"), "P_LOC", Localidade())
              << Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF")
              << Filtro(QStringLiteral("Doc/Cheque"), TTipoFiltro::Texto, "P_DOCNUM")
              << Filtro(QStringLiteral("Nosso Número"), TTipoFiltro::Texto, "P_NNUM")
              << Lookup(QStringLiteral("Carteira de Clientes"), "P_CARTCLI", CarteiraClientes(), true);
    // The group text differs from the default of IncluirContas by its leading space.
    d.filtros << IncluirContas(QStringLiteral(" Incluir Contas de:"));
    // The join with supervisor limits the choice to partners that have a row there. Under
    // "Agrupamento" and "Ordenação" the items keep the indexes they have in the plain open
    // receivables window, for example Cobrança 5 and Filial 4; that window just has one more item
    // at the end of each list.
    d.filtros << Lookup(QStringLiteral("Supervisor"), "P_SUP",
                        {QStringLiteral("select pardes as Descrição from supervisor join par on parcod = supparcod where parcod =:0 "),
                         QStringLiteral("select parcod as Código, pardes as Descrição from supervisor join par on parcod = supparcod "
                                        "where cast(pardes as varchar(254)) like :0 order by pardes ")})
              << TipoCobrancaBanco()
              << situacao
              << Lookup(QStringLiteral("Cobrança"), "P_COB", Cobranca(), true)
              << Lookup(QStringLiteral("Carteira Financeira"), "P_CART", CarteiraFinanceira(), true)
              << StatusRecebimento()
              << Opcoes(QStringLiteral("Status Cliente"), "P_STACLI", {QStringLiteral("Todos"), QStringLiteral("Ativo"), QStringLiteral("Inativo")})
              << Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
                        {QStringLiteral("Geral"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Cliente"), QStringLiteral("Grupo de Cliente"),
                         QStringLiteral("Vendedor"), QStringLiteral("Cobrança")})
              << Opcoes(QStringLiteral("Ordenação"), "P_CLASSIF",
                        {QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Emissão"), QStringLiteral("Nº Documento"), QStringLiteral("Cliente"),
                         QStringLiteral("Filial")});
    return d;
}
