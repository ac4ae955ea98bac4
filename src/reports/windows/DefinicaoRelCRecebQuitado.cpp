/*
 * Builds the definition of the settled receivables window, where a check box switches between two
 * reports that receive the same parameters. Its filters start with two date groups, one for the
 * title's dates and one for payment or settlement, followed by the account boxes and the remaining
 * lookups, texts and options. The date types and the value are completed as locals before they are
 * copied into the list.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório de Contas a Receber Quitadas": the accounting report when "Emitir relatório
// Contábil" is checked, with the same parameters; "Tipo de Cobrança" sent as its index.
TDefinicaoJanelaRelatorio DefinicaoRelCRecebQuitado()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCRecebQuitado");
    d.titulo = QStringLiteral("Relatório de Contas a Receber Quitadas");
    d.versao = QStringLiteral("v26.07.31.1");
    d.chave = QStringLiteral("formrelcrecebquitado");
    // The order matters: the normal report comes first and the accounting one, used when the box
    // named in d.variante is checked, second.
    d.relatorios = {QStringLiteral("zb_creceb_quitada"), QStringLiteral("zb_creceb_quitada_contabil")};
    d.variante = QStringLiteral("Emitir relatório Contábil");
    const QString data1 = QStringLiteral("Data"), data2 = QStringLiteral("Pagamento");
    // Starts at 1: Dt.Emissão is sent as 1 and Dt.Vencimento as 2. The settled payables window
    // sends its P_TPDT1 from 0, so the two definitions cannot share this filter as it stands.
    TFiltroRelatorio tipo1 = Opcoes(data1, "P_TPDT1", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Vencimento")}, 1);
    tipo1.rotulo = QStringLiteral("Tipo de Data");
    // Also starts at 1: Dt.Pagamento 1, Dt.Baixa 2.
    TFiltroRelatorio tipo2 = Opcoes(data2, "P_TPDT2", {QStringLiteral("Dt.Pagamento"), QStringLiteral("Dt.Baixa")}, 1);
    tipo2.rotulo = QStringLiteral("Tipo de Data");
    TFiltroRelatorio valor = Filtro(QStringLiteral("Valor (R$)"), TTipoFiltro::Texto, "P_VALOR");
    // A typed 12,50 goes as 12.50; the parameter is P_VALOR here, not P_VL.
    valor.virgulaParaPonto = true;
    d.filtros = {
        Filtro(data1, TTipoFiltro::QualquerData, "P_DTQD1"),
        tipo1,
        Filtro(data1, TTipoFiltro::Data, "P_DTDE1", QStringLiteral("De")),
        Filtro(data1, TTipoFiltro::Data, "P_DTATE1", QStringLiteral("Até")),
        Filtro(data2, TTipoFiltro::QualquerData, "P_DTQD2"),
        tipo2,
        Filtro(data2, TTipoFiltro::Data, "P_DTDE2", QStringLiteral("De")),
        Filtro(data2, TTipoFiltro::Data, "P_DTATE2", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true),
    };
    d.filtros << IncluirContas();
    d.filtros << Lookup(QStringLiteral("Parceiro"), "P_CLI", ParceiroQualquer())
              << Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente())
              << Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorQualquer())
              << Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF")
              << Filtro(QStringLiteral("Doc/Cheque"), TTipoFiltro::Texto, "P_DOCNUM")
              << Filtro(QStringLiteral("Nosso Número"), TTipoFiltro::Texto, "P_NNUM")
              << Opcoes(QStringLiteral("Tipo de Cobrança"), "P_TCTDOC", QStringList{QStringLiteral("Todos")} + TiposCobranca())
              << Filtro(QStringLiteral("Carregamento"), TTipoFiltro::Texto, "P_CARCOD")
              << Lookup(QStringLiteral("Funcionário da Baixa"), "P_FUNCBAI", Funcionario())
              << Lookup(QStringLiteral("Conta Gerencial"), "P_CONTA", Conta(), true)
              << Lookup(QStringLiteral("Cobrança"), "P_TC", Cobranca(), true)
              << Lookup(QStringLiteral("Centro de Custo"), "P_CC", CentroCusto())
              << Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
                        {QStringLiteral("Geral"), QStringLiteral("Dt.Pag"), QStringLiteral("Dt.Venc"), QStringLiteral("Dt.Emissão"),
                         QStringLiteral("Dt.Baixa"), QStringLiteral("Cobrança"), QStringLiteral("Cliente")})
              << Codigos(QStringLiteral("Status"), "P_STA", {QStringLiteral("Todos os Títulos"), QStringLiteral("Antecipados")},
                         {QStringLiteral("0"), QStringLiteral("AN")})
              << Opcoes(QStringLiteral("Ordenação"), "P_CLASSIF",
                        {QStringLiteral("Nota Fiscal"), QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Pagamento"),
                         QStringLiteral("Dt.Baixa"), QStringLiteral("Cliente")})
              << valor
              << Lookup(QStringLiteral("Caixa"), "P_CAIXA", Caixa());
    return d;
}
