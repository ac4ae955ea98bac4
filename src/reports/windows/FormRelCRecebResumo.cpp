#include "reports/windows/FormRelCRecebResumo.h"

#include "reports/windows/ConstrucaoFiltros.h"

TDefinicaoJanelaRelatorio DefinicaoRelCRecebResumo()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.titulo = QStringLiteral("Relatório de Contas a Receber Resumo");
    d.versao = QStringLiteral("v26.08.13.1");
    d.chave = QStringLiteral("formrelcrecebresumo");
    d.relatorios = {QStringLiteral("zb_creceb_resumo")};
    d.formato = [](int item) { return item <= 1 ? item : 2; };
    TFiltroRelatorio antecipaveis = Filtro(QStringLiteral("Antecipáveis"), TTipoFiltro::Marcado, "P_ANTECIPACAO", QStringLiteral("Antecipáveis"));
    antecipaveis.marcado = QStringLiteral("1");
    antecipaveis.desmarcado = QStringLiteral("0");
    d.filtros = Periodo(QStringLiteral("Dt.Emissão"), "P_DTQD1", "P_DTDE1", "P_DTATE1")
                + Periodo(QStringLiteral("Dt.Vencimento"), "P_DTQD2", "P_DTDE2", "P_DTATE2");
    d.filtros << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true)
              << Lookup(QStringLiteral("Cliente"), "P_CLI", Cliente())
              << Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente())
              << Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorQualquer())
              << Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF")
              << Filtro(QStringLiteral("Doc/Cheque"), TTipoFiltro::Texto, "P_DOCNUM")
              << Filtro(QStringLiteral("Nosso Número"), TTipoFiltro::Texto, "P_NNUM")
              << Opcoes(QStringLiteral("Posição"), "P_POSICAO", {QStringLiteral("Todas"), QStringLiteral("Efetivadas"), QStringLiteral("Em Trânsito")})
              << TipoCobrancaBanco()
              << Filtro(QStringLiteral("Carregamento"), TTipoFiltro::Texto, "P_CARCOD")
              << Lookup(QStringLiteral("Carteira de Clientes"), "P_CARTCLI", CarteiraClientes(), true);
    d.filtros << IncluirContas();
    d.filtros << Lookup(QStringLiteral("Cobrança"), "P_COB", Cobranca(), true)
              << Lookup(QStringLiteral("Carteira Financeira"), "P_CART", CarteiraFinanceira(), true)
              << Opcoes(QStringLiteral("Situação"), "P_SIT", {QStringLiteral("Todas"), QStringLiteral("Vencidas"), QStringLiteral("A Vencer")})
              << StatusRecebimento()
              << Opcoes(QStringLiteral("Apresentação"), "P_APR",
                        {QStringLiteral("Área de Venda"), QStringLiteral("Cliente"), QStringLiteral("Cobrança"), QStringLiteral("Dt.Venc"),
                         QStringLiteral("Grupo de Cliente"), QStringLiteral("Mês"), QStringLiteral("Supervisor"), QStringLiteral("Vendedor"),
                         QStringLiteral("Localidade")},
                        1)
              << Opcoes(QStringLiteral("Custódia"), "P_CUSTODIA", {QStringLiteral("Todos"), QStringLiteral("Custodiados"), QStringLiteral("Não Custodiados")})
              << Opcoes(QStringLiteral("Antecipação"), "P_ANTECIPAR",
                        {QStringLiteral("Todos"), QStringLiteral("Não Antecipáveis"), QStringLiteral("Antecipáveis")}, 0, true)
              << Opcoes(QStringLiteral("Depósito"), "P_DEPOSITAR", {QStringLiteral("Todos"), QStringLiteral("Depositados"), QStringLiteral("Não Depositados")})
              << antecipaveis;
    return d;
}

TFormRelCRecebResumo::TFormRelCRecebResumo(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelCRecebResumo(), pai) {}
