/*
 * Builds the definition of the open receivables window. The filter list is put together in stages:
 * two complete periods are joined, then single filters and the group of account boxes are appended
 * in the order wanted. Unlike the payables windows there is no date type to choose, since emission
 * and due date each have their own period and can be combined.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório de Contas a Receber em Aberto": "Tipo de Cobrança" from the charge types of the
// database, the value as typed with a point for the comma.
TDefinicaoJanelaRelatorio DefinicaoRelCRecebAberto()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCRecebAberto");
    d.titulo = QStringLiteral("Relatório de Contas a Receber em Aberto");
    d.versao = QStringLiteral("v25.10.01.1");
    d.chave = QStringLiteral("formrelcrecebaberto");
    d.relatorios = {QStringLiteral("zb_creceb_aberto")};
    // The kind is Texto, where the payables windows use Padrao for P_VL, so the value is not sent
    // as a pattern. A typed 12,50 goes as 12.50. The field is set before the filter is copied into
    // the list near the end of the function.
    TFiltroRelatorio valor = Filtro(QStringLiteral("Valor (R$)"), TTipoFiltro::Texto, "P_VL");
    valor.virgulaParaPonto = true;
    TFiltroRelatorio renegociado = Filtro(QStringLiteral("Renegociado"), TTipoFiltro::Marcado, "P_RENE", QStringLiteral("Renegociado"));
    // Each Periodo call returns three filters, so the list starts with six. Suffix 1 belongs to
    // the emission date and suffix 2 to the due date; exchanging the names would make the report
    // filter by the wrong date.
    d.filtros = Periodo(QStringLiteral("Dt.Emissão"), "P_DTQD1", "P_DTDE1", "P_DTATE1")
                + Periodo(QStringLiteral("Dt.Vencimento"), "P_DTQD2", "P_DTDE2", "P_DTATE2");
    // ParceiroQualquer() and VendedorQualquer() do not limit the choice to active records, so open
    // titles of a partner or representative who is no longer active can still be found. The
    // "Cobrança" receivables window uses the narrower Cliente() and Vendedor().
    d.filtros << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true)
              << Lookup(QStringLiteral("Parceiro"), "P_CLI", ParceiroQualquer())
              << Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente())
              << Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorQualquer())
              << Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF")
              << Filtro(QStringLiteral("Doc/Cheque"), TTipoFiltro::Texto, "P_DOCNUM")
              << Filtro(QStringLiteral("Nosso Número"), TTipoFiltro::Texto, "P_NNUM")
              << Opcoes(QStringLiteral("Posição"), "P_POSICAO", {QStringLiteral("Todas"), QStringLiteral("Efetivadas"), QStringLiteral("Em Trânsito")})
              << TipoCobrancaBanco()
              << Filtro(QStringLiteral("Carregamento"), TTipoFiltro::Texto, "P_CARCOD")
              << Lookup(QStringLiteral("Conta Gerencial"), "P_CONTAG", Conta())
              << Lookup(QStringLiteral("Carteira de Clientes"), "P_CARTCLI", CarteiraClientes(), true);
    // IncluirContas returns a list, and appending a list adds its elements one by one, so the
    // boxes stand between "Carteira de Clientes" and "Cobrança".
    d.filtros << IncluirContas();
    // The option lists here are sent as their index from 0, with the unrestricted choice first.
    // For "Antecipação", Antecipados is 1, Não Antecipados 2, Antecipáveis 3 and Não Antecipáveis
    // 4; for "Periodo de Antecipação", Entre 31 e 60 dias is 3. Inserting an item in the middle
    // would renumber those after it, so additions go at the end.
    d.filtros << Lookup(QStringLiteral("Cobrança"), "P_COB", Cobranca(), true)
              << Lookup(QStringLiteral("Carteira Financeira"), "P_CART", CarteiraFinanceira(), true)
              << Opcoes(QStringLiteral("Situação"), "P_SIT", {QStringLiteral("Todas"), QStringLiteral("Vencidas"), QStringLiteral("A Vencer")})
              << Opcoes(QStringLiteral("Custódia"), "P_CUSTODIA", {QStringLiteral("Todos"), QStringLiteral("Custodiados"), QStringLiteral("Não Custodiados")})
              << Opcoes(QStringLiteral("Depósito"), "P_DEPOSITAR", {QStringLiteral("Todos"), QStringLiteral("Depositados"), QStringLiteral("Não Depositados")})
              << Opcoes(QStringLiteral("Antecipação"), "P_ANTECIPAR",
                        {QStringLiteral("Todos"), QStringLiteral("Antecipados"), QStringLiteral("Não Antecipados"), QStringLiteral("Antecipáveis"),
                         QStringLiteral("Não Antecipáveis")})
              << Opcoes(QStringLiteral("Periodo de Antecipação"), "P_ANTECIPARPERIODO",
                        {QStringLiteral("Todos"), QStringLiteral("Até 15 dias"), QStringLiteral("Entre 16 e 30 dias"), QStringLiteral("Entre 31 e 60 dias"),
                         QStringLiteral("Acima de 60 dias")})
              << Lookup(QStringLiteral("Centro de Custo"), "P_CC", CentroCusto())
              << Opcoes(QStringLiteral("Avalista"), "P_AVALISTA", {QStringLiteral("Todos"), QStringLiteral("Com Avalista"), QStringLiteral("Sem Avalista")})
              << Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
                        {QStringLiteral("Geral"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Cliente"), QStringLiteral("Grupo de Cliente"),
                         QStringLiteral("Vendedor"), QStringLiteral("Cobrança"), QStringLiteral("Localidade")})
              << Opcoes(QStringLiteral("Ordenação"), "P_CLASSIF",
                        {QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Emissão"), QStringLiteral("Nº Documento"), QStringLiteral("Cliente"),
                         QStringLiteral("Filial"), QStringLiteral("Nota Fiscal")})
              << Lookup(QStringLiteral("Area de venda"), "P_AV", AreaVenda())
              << Lookup(QStringLiteral("Localidade"), "P_LOC", Localidade())
              << valor
              << renegociado;
    return d;
}
