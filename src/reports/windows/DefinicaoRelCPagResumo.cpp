/*
 * Builds the definition of the payables summary window, with one date group whose type list also
 * covers payment and settlement, so open and settled dates are chosen through a single parameter.
 * The presentation choice decides how the report sums. The supplier lookup is written out in
 * place, while the others come from the shared lookups.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório de Contas a Pagar Resumo": payables summed by the chosen presentation.
TDefinicaoJanelaRelatorio DefinicaoRelCPagResumo()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCPagResumo");
    d.titulo = QStringLiteral("Relatório de Contas a Pagar Resumo");
    d.versao = QStringLiteral("v25.07.30.1");
    d.chave = QStringLiteral("formrelcpagresumo");
    d.relatorios = {QStringLiteral("zb_cpag_resumo")};
    const QString data = QStringLiteral("Data");
    // The index is sent without an offset: Dt.Emissão 0, Dt.Vencimento 1, Dt.Lançamento 2,
    // Dt.Pagamento 3, Dt.Baixa 4.
    TFiltroRelatorio tipoData = Opcoes(data, "P_TPDT",
                                       {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Lançamento"),
                                        QStringLiteral("Dt.Pagamento"), QStringLiteral("Dt.Baixa")});
    tipoData.rotulo = QStringLiteral("Tipo de Data");
    // The inner join with forn restricts "Parceiro" to partners that have a row there, both when
    // listing and when describing a code. "Conta" uses ContaAtiva(), so an inactive account cannot
    // be looked up here, while the open and settled payables windows use Conta(). "Apresentação"
    // has an offset of 1, so Dt.Venc is sent as 1, Mês as 3 and Centro de Custo as 7.
    d.filtros = {
        Filtro(data, TTipoFiltro::QualquerData, "P_DTQD"),
        tipoData,
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Opcoes(QStringLiteral("Situação"), "P_SIT", {QStringLiteral("Todas"), QStringLiteral("Vencidas"), QStringLiteral("A Vencer")}),
        Lookup(QStringLiteral("Parceiro"), "P_FORN",
               {QStringLiteral("Select pardes from par join forn on parcod = :0 and parcod = forparcod Order By pardes"),
                QStringLiteral("Select parcod,pardes as Descrição,parcnpjcpf as CNPJ from par join forn on pardes like :0 and parcod = forparcod "
                               "Order By pardes")},
               true),
        Lookup(QStringLiteral("Grupo Conta"), "P_GCONTA", GrupoConta()),
        Lookup(QStringLiteral("Conta"), "P_CONTA", ContaAtiva()),
        Opcoes(QStringLiteral("Apresentação"), "P_APR",
               {QStringLiteral("Dt.Venc"), QStringLiteral("Mês/Semana"), QStringLiteral("Mês"), QStringLiteral("Fornecedor"), QStringLiteral("Conta"),
                QStringLiteral("Grupo de Conta"), QStringLiteral("Centro de Custo")},
               1),
    };
    return d;
}
