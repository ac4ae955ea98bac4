/*
 * Builds the definitions of three logistics report windows: loading position, commission per trip
 * and outgoing CTe. Each function fills a new definition field by field and returns it by value,
 * sharing only the small helper that makes the two period dates. The CTe window writes its dates
 * out itself because other filters must come before and between them. Filters that may send
 * nothing are marked with omitirVazio before they are copied into the list.
 */
#include "reports/windows/DefinicoesRelatoriosEstoque.h"
#include "reports/windows/LookupsEstoque.h"
#include "reports/windows/LookupsVendas.h"

namespace {

// Being in an unnamed namespace, this helper is private to this code, so it can change without
// touching the period of the stock windows.
QList<TFiltroRelatorio> PeriodoLogistica()
{
    using namespace ConstrucaoFiltros;
    const QString periodo = QStringLiteral("Período");
    return {Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")), Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até"))};
}

} // namespace

// "Relatório Posição de Carregamento": each status box checked sends its pair with "1"; an
// unchecked one sends nothing.
TDefinicaoJanelaRelatorio DefinicaoRelPosicaoCarreg()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelPosicaoCarreg");
    d.titulo = QStringLiteral("Relatório Posição de Carregamento");
    d.cabecalho = QStringLiteral("RELATÓRIO POSIÇÃO DE CARREGAMENTO [v16.11.29.1]");
    d.chave = QStringLiteral("formrelposicaocarreg");
    d.relatorios = {QStringLiteral("zb_posicao_carregamento")};
    // The assignment replaces the whole list, so it has to come before the appends and the status
    // loop.
    d.filtros = PeriodoLogistica();
    d.filtros << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()) << Lookup(QStringLiteral("Motorista"), "P_MOT", LookupsEstoque::MotoristaAtivo());
    // One row per check box: visible text, then parameter. A new status needs only a new row, and
    // row order is the order in which the parameters are sent.
    const std::pair<const char *, const char *> status[] = {
        {"MT - Montado", "P_SIT_MT"}, {"MP - Mapeado", "P_SIT_MP"}, {"Pendente", "P_SIT_PEND"}, {"Efetivado", "P_SIT_EFET"}, {"EX - Excluído", "P_SIT_EX"}};
    for (const auto &[rotulo, parametro] : status) {
        // The five filters share the label "Status"; the row's text becomes the caption of the
        // box. It is decoded as UTF-8 for the accent in "Excluído".
        TFiltroRelatorio f = Filtro(QStringLiteral("Status"), TTipoFiltro::Marcado, parametro, QString::fromUtf8(rotulo));
        f.marcado = QStringLiteral("1");
        // An empty unchecked value works together with omitirVazio below: with only "Pendente"
        // checked, P_SIT_PEND goes as "1" and the other four parameters are absent. Without
        // omitirVazio they would be sent empty.
        f.desmarcado.clear();
        // All five boxes open checked, so an untouched window asks for every status listed.
        f.inicial = true;
        f.omitirVazio = true;
        d.filtros << f;
    }
    d.filtros << Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF", {QStringLiteral("Carregamento"), QStringLiteral("Dt.Emissão "), QStringLiteral("Motorista")});
    return d;
}

TDefinicaoJanelaRelatorio DefinicaoRelComissaoViag()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelComissaoViag");
    d.titulo = QStringLiteral("Relatório Comissão Por Viagem");
    d.cabecalho = QStringLiteral("RELATÓRIO COMISSÃO POR VIAGEM [v17.04.11.1]");
    d.chave = QStringLiteral("formrelcomissaoviag");
    d.relatorios = {QStringLiteral("zb_comissao_motorista")};
    d.filtros = PeriodoLogistica();
    // Uses the general driver lookup, whereas the loading window above uses MotoristaAtivo; the
    // two are not the same source.
    d.filtros << Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()) << Lookup(QStringLiteral("Motorista"), "P_MOT", LookupsVendas::Motorista())
              << Opcoes(QStringLiteral("Ordenar por:"), "P_CLASSIF",
                        {QStringLiteral("Motorista"), QStringLiteral("Cliente"), QStringLiteral("Filial"), QStringLiteral("Dt.Emissão"),
                         QStringLiteral("Nota Fiscal"), QStringLiteral("Carregamento")},
                        1);
    return d;
}

// "Relatório - Listagem de CTe de Saída": "Situação" "Todos" sends no P_STA.
TDefinicaoJanelaRelatorio DefinicaoRelCTeSaida()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCTeSaida");
    d.titulo = QStringLiteral("Relatório - Listagem de CTe de Saída");
    d.cabecalho = QStringLiteral("RELATÓRIO LISTAGEM DE CTE DE SAÍDA [v16.6.30.1]");
    d.chave = QStringLiteral("formrelctesaida");
    d.relatorios = {QStringLiteral("zb_cte_saida")};
    const QString data = QStringLiteral("Data");
    TFiltroRelatorio situacao = Codigos(QStringLiteral("Situação"), "P_STA",
                                        {QStringLiteral("Todos"), QStringLiteral("AUTORIZADO"), QStringLiteral("CANCELADO"), QStringLiteral("INUTILIZADO"),
                                         QStringLiteral("DENEGADO")},
                                        {QString(), QStringLiteral("AUTORIZADO"), QStringLiteral("CANCELADO"), QStringLiteral("INUTILIZADO"),
                                         QStringLiteral("DENEGADO")});
    situacao.omitirVazio = true;
    // "Qualquer data" and the date type lead the list, ahead of the two dates they govern, which
    // is why PeriodoLogistica is not used here.
    d.filtros = {Filtro(data, TTipoFiltro::QualquerData, "P_DTQD"),
                 Opcoes(QStringLiteral("Tipo de Data"), "P_TPDT", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Vencimento")}, 1),
                 Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
                 Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
                 Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
                 Lookup(QStringLiteral("Cliente"), "P_CLI", Cliente()),
                 Opcoes(QStringLiteral("Ordenar por"), "P_ORDEM", {QStringLiteral("Nº CTE"), QStringLiteral("Dt.Emissão")}, 1),
                 situacao};
    return d;
}
