/*
 * Builds the definition of the settled payables window, whose filters hold two independent date
 * groups told apart by the suffixes 1 and 2 of their parameters. Each group has its own "any date"
 * filter, date type, start and end, so a report can be limited by both at once. The date types and
 * the value are prepared as locals first, because their extra fields have to be set before they
 * are copied into d.filtros.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório de Contas a Pagar Quitado": two periods (emission, due or entry date; payment or
// settlement date), the value as a pattern with a point for the comma.
TDefinicaoJanelaRelatorio DefinicaoRelCPagQuitado()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCPagQuitado");
    d.titulo = QStringLiteral("Relatório de Contas a Pagar Quitado");
    d.versao = QStringLiteral("v25.09.01.1");
    d.chave = QStringLiteral("formrelcpagquitado");
    d.relatorios = {QStringLiteral("zb_conta_pag_quitada")};
    const QString data1 = QStringLiteral("Data"), data2 = QStringLiteral("Pagamento");
    // Sent from 0: Dt.Emissão 0, Dt.Vencimento 1, Dt.Lançamento 2.
    TFiltroRelatorio tipo1 = Opcoes(data1, "P_TPDT1", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Lançamento")});
    tipo1.rotulo = QStringLiteral("Tipo de Data");
    // The offset of 1 makes this one start at 1, unlike P_TPDT1: Dt.Pagamento is sent as 1 and
    // Dt.Baixa as 2. Dropping the offset would send 0 and 1 and shift the meaning of both choices.
    TFiltroRelatorio tipo2 = Opcoes(data2, "P_TPDT2", {QStringLiteral("Dt.Pagamento"), QStringLiteral("Dt.Baixa")}, 1);
    tipo2.rotulo = QStringLiteral("Tipo de Data");
    TFiltroRelatorio valor = Filtro(QStringLiteral("Valor"), TTipoFiltro::Padrao, "P_VL");
    // A typed 12,50 goes as 12.50.
    valor.virgulaParaPonto = true;
    // P_NF and P_DOCNUM go without the "X" prefix that the open payables window puts before them,
    // and the charge lookup is named P_TC here, not P_COB. The index lists start at 0, so under
    // "Agrupamento" Geral is 0 and Centro de Custo is 8; a new item belongs at the end, where it
    // leaves the existing numbers alone. The two "Notas Entre:" filters share one group text and
    // form a range, the second labelled "e".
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
        Lookup(QStringLiteral("Parceiro"), "P_PAR", ParceiroAtivo(), true),
        Lookup(QStringLiteral("Cobrança"), "P_TC", Cobranca()),
        Lookup(QStringLiteral("Funcionário da Baixa"), "P_FUNCBAI", Funcionario()),
        Lookup(QStringLiteral("Caixa da Baixa"), "P_CXB", Caixa(), true),
        Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
               {QStringLiteral("Geral"), QStringLiteral("Dt.Pagamento"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Emissão"),
                QStringLiteral("Cobrança"), QStringLiteral("Fornecedor"), QStringLiteral("Conta Gerencial"), QStringLiteral("Grupo Conta"),
                QStringLiteral("Centro de Custo")}),
        Lookup(QStringLiteral("Conta Gerencial"), "P_CONTA", Conta(), true),
        Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF"),
        Filtro(QStringLiteral("Doc/Cheque"), TTipoFiltro::Texto, "P_DOCNUM"),
        valor,
        Filtro(QStringLiteral("Observação"), TTipoFiltro::Padrao, "P_OBS"),
        Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF",
               {QStringLiteral("N.Fiscal"), QStringLiteral("Dt.Emi"), QStringLiteral("Dt.Venc"), QStringLiteral("Dt.Pag"), QStringLiteral("Dt.Bai"),
                QStringLiteral("Cliente")}),
        Filtro(QStringLiteral("Ordenar por"), TTipoFiltro::Crescente, "P_CLASSIFORDEM"),
        Lookup(QStringLiteral("Centro de Custo"), "P_CC", CentroCustoPagar()),
        Filtro(QStringLiteral("Notas Entre:"), TTipoFiltro::Texto, "P_NOTAINI"),
        Filtro(QStringLiteral("Notas Entre:"), TTipoFiltro::Texto, "P_NOTAFIM", QStringLiteral("e")),
        Lookup(QStringLiteral("Grupo de Clientes"), "P_GRUPOCLI", GrupoCliente()),
        Lookup(QStringLiteral("Grupo de Conta"), "P_GRUPOCONTA", GrupoConta(), true),
    };
    return d;
}
