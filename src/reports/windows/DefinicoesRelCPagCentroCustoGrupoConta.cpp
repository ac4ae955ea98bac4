/*
 * Produces two payables windows from one filter builder steered by a bool. The public functions
 * set only identity texts and the report name, then call the builder with false for cost centres
 * or true for account groups. The builder grows a single list in stages, so the place of an append
 * decides where its filter stands. A change to the common part reaches both reports.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// Payables by cost centre and by account group: one set of filters with two periods; the
// first adds the apportioned cost-centre range at the end, the second its "Agrupamento" after
// the cash box. "Valor" goes as a pattern with the comma as typed.
namespace {

// Builds the list in the order of its appends: the common start, the grouping if grupoConta is
// true, the common rest, and the apportionment range if it is false. Exactly one of the two
// optional parts is added on each call.
QList<TFiltroRelatorio> FiltrosPagarClassificados(bool grupoConta)
{
    using namespace ConstrucaoFiltros;
    const QString data1 = QStringLiteral("Período"), data2 = QStringLiteral("Pagamento");
    TFiltroRelatorio tipo1 = Opcoes(data1, "P_TPDT1", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Lançamento")});
    // Both date types carry the same label but sit under different captions, "Período" and
    // "Pagamento"; the captions keep the two rows apart, and the parameter suffixes 1 and 2 keep
    // their values apart.
    tipo1.rotulo = QStringLiteral("Tipo de Data");
    TFiltroRelatorio tipo2 = Opcoes(data2, "P_TPDT2", {QStringLiteral("Dt.Pagamento"), QStringLiteral("Dt.Baixa")}, 1);
    tipo2.rotulo = QStringLiteral("Tipo de Data");
    // The numbering of the parameters ties each period together: P_DTQD1, P_TPDT1, P_DTDE1 and
    // P_DTATE1 describe one, the names ending in 2 the other. A filter copied between the groups
    // needs both its caption and its suffix changed.
    QList<TFiltroRelatorio> f = {
        Filtro(data1, TTipoFiltro::QualquerData, "P_DTQD1"),
        tipo1,
        Filtro(data1, TTipoFiltro::Data, "P_DTDE1", QStringLiteral("De")),
        Filtro(data1, TTipoFiltro::Data, "P_DTATE1", QStringLiteral("Até")),
        Filtro(data2, TTipoFiltro::QualquerData, "P_DTQD2"),
        tipo2,
        Filtro(data2, TTipoFiltro::Data, "P_DTDE2", QStringLiteral("De")),
        Filtro(data2, TTipoFiltro::Data, "P_DTATE2", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true),
        Lookup(QStringLiteral("Parceiro"), "P_PAR", ParceiroAtivo()),
        Lookup(QStringLiteral("Cobrança"), "P_TC",
               {QStringLiteral("select tcdes as Descrição from tc where tccod = :0"),
                QStringLiteral("select tccod as Código, tcdes as Descrição from tc where cast(tcdes as varchar(254)) like :0 order by tcdes")}),
        Lookup(QStringLiteral("Funcionário do Lançamento"), "P_FUNCBAI", Funcionario()),
        Lookup(QStringLiteral("Caixa da Baixa"), "P_CXB", Caixa(), true),
    };
    // This has to run between the two common parts, because << only appends at the end; moved
    // below the next statement, the grouping would land after the last common filter.
    if (grupoConta)
        f << Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
                    {QStringLiteral("Centro Custo"), QStringLiteral("Centro Custo nv1"), QStringLiteral("Centro Custo nv2")});
    // Filters with the same caption work as pairs here. "Ordenar por" joins the sort column,
    // P_CLASSIF, with its direction, P_CLASSIFORDEM. "Notas Entre:" joins two text fields, the
    // second labelled "e", so that it reads as a range: from 100 "e" 200 gives P_NOTAINI 100 and
    // P_NOTAFIM 200.
    f << Lookup(QStringLiteral("Conta Gerencial"), "P_CONTA", ContaGerencial(), true)
      << Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF")
      << Filtro(QStringLiteral("Doc/Cheque"), TTipoFiltro::Texto, "P_DOCNUM")
      << Filtro(QStringLiteral("Valor"), TTipoFiltro::Padrao, "P_VL")
      << Filtro(QStringLiteral("Observação"), TTipoFiltro::Padrao, "P_OBS")
      << Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF",
                {QStringLiteral("N.Fiscal"), QStringLiteral("Dt.Emi"), QStringLiteral("Dt.Venc"), QStringLiteral("Dt.Pag"), QStringLiteral("Dt.Bai"),
                 QStringLiteral("Cliente")})
      << Filtro(QStringLiteral("Ordenar por"), TTipoFiltro::Crescente, "P_CLASSIFORDEM")
      << Lookup(QStringLiteral("Centro de Custo"), "P_CC", CentroCustoPagar())
      << Filtro(QStringLiteral("Notas Entre:"), TTipoFiltro::Texto, "P_NOTAINI")
      << Filtro(QStringLiteral("Notas Entre:"), TTipoFiltro::Texto, "P_NOTAFIM", QStringLiteral("e"))
      << Opcoes(QStringLiteral("Contas a Pagar"), "P_SITCONTA", {QStringLiteral("Todas"), QStringLiteral("Aprovadas"), QStringLiteral("Pendentes")}, 0,
                true);
    // The same range pattern as for the invoices, with P_CCRINI as the start and P_CCRFIM as the
    // end. It is separate from P_CC, the cost centre picked by lookup, which both windows have.
    if (!grupoConta)
        f << Filtro(QStringLiteral("Centro de Custo do Rateio"), TTipoFiltro::Texto, "P_CCRINI")
          << Filtro(QStringLiteral("Centro de Custo do Rateio"), TTipoFiltro::Texto, "P_CCRFIM", QStringLiteral("e"));
    return f;
}

} // namespace

// Passing false leaves out P_AGRUP and adds P_CCRINI and P_CCRFIM, so zb_conta_pag_centro_custo
// must not count on a grouping parameter from this window.
TDefinicaoJanelaRelatorio DefinicaoRelCPagCentroCusto()
{
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCPagCentroCusto");
    d.titulo = QStringLiteral("Relatório de Contas a Pagar por Centro de Custo");
    d.versao = QStringLiteral("v22.07.01.1");
    d.chave = QStringLiteral("formrelcpagcentrocusto");
    d.relatorios = {QStringLiteral("zb_conta_pag_centro_custo")};
    d.filtros = FiltrosPagarClassificados(false);
    return d;
}

// Passing true gives this window P_AGRUP and no apportionment range; the flag has to agree with
// the report named here, since nothing checks one against the other.
TDefinicaoJanelaRelatorio DefinicaoRelCPagGrupoConta()
{
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCPagGrupoConta");
    d.titulo = QStringLiteral("Relatório de Contas a Pagar por Grupo de Contas");
    d.versao = QStringLiteral("v19.08.19.1");
    d.chave = QStringLiteral("formrelcpaggrupoconta");
    d.relatorios = {QStringLiteral("zb_conta_pag_grupo_conta")};
    d.filtros = FiltrosPagarClassificados(true);
    return d;
}
