/*
 * Defines two sales map windows that differ in their identity texts, their report and one lookup.
 * Both public functions fill a definition and take their filters from one local builder, to which
 * they hand the department SQL. A filter added or changed in that builder therefore reaches both
 * windows, and both reports must be able to take its parameter.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/LookupsVendas.h"

namespace {

// The two sales maps share their filters; only the department lookup's SQL differs. "Situação
// da NF" and "Tipo de Frota" are editable lists: a typed text that is no item sends P_STA 0 and
// no P_TIPOFROTA.
QList<TFiltroRelatorio> FiltrosMapa(const ConstrucaoFiltros::TSQLLookup &departamento)
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    const QString data = QStringLiteral("Data");
    TFiltroRelatorio veiculo = Lookup(QStringLiteral("Veículo"), "P_PLACA", VeiculoPlaca());
    // The key of this lookup is the plate, which contains letters, so the digits-only setting has
    // to be off; with it on, a plate such as ABC1D23 could not be entered.
    veiculo.somenteNumeros = false;
    // No codes are given with these texts, so what P_STA sends depends on an item's position and
    // reordering the list changes its meaning. "Todas" comes last here but first in the "Relação
    // de Vendas" window, so the two lists can't be swapped.
    TFiltroRelatorio situacao = Opcoes(QStringLiteral("Situação da NF"), "P_STA",
                                       {QStringLiteral("Faturadas"), QStringLiteral("Canceladas"), QStringLiteral("Todas")}, 1);
    situacao.itemInicial = 2;
    situacao.editavel = true;
    // Texts and codes are two parallel lists matched by position: "Terceirizada" is third and so
    // goes out as T. An item added to one list needs its code at the same place in the other.
    TFiltroRelatorio frota = Codigos(QStringLiteral("Tipo de Frota"), "P_TIPOFROTA",
                                     {QStringLiteral("Todas"), QStringLiteral("Particular"), QStringLiteral("Terceirizada")},
                                     {QStringLiteral("0"), QStringLiteral("P"), QStringLiteral("T")});
    frota.editavel = true;
    // The list takes copies of veiculo, situacao and frota, so their settings must be complete
    // before this line; a later change to those variables would not reach the window.
    return {
        Opcoes(QStringLiteral("Tipo data"), "P_TPDT", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Saída")}, 1),
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true),
        Lookup(QStringLiteral("Cliente"), "P_CLI", Cliente()),
        Lookup(QStringLiteral("Localidade"), "P_LOC", Localidade()),
        Lookup(QStringLiteral("Vendedor"), "P_RCA", VendedorQualquer()),
        Lookup(QStringLiteral("Motorista"), "P_MOT", Motorista()),
        veiculo,
        Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente()),
        situacao,
        Lookup(QStringLiteral("Departamento"), "P_DEPP", departamento, true),
        frota,
        Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF", {QStringLiteral("Descrição do Departamento"), QStringLiteral("Código do Departamento")}),
    };
}

} // namespace

// "Relatório Mapa de Vendas": invoices by company, customer, locality, representative, driver,
// vehicle and department.
TDefinicaoJanelaRelatorio DefinicaoRelMapaVenda()
{
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelMapaVenda");
    d.titulo = QStringLiteral("Relatório Mapa de Vendas");
    d.versao = QStringLiteral("v17.05.04.1");
    d.cabecalho = QStringLiteral("MAPA DE VENDAS [v17.05.04.1]");
    d.chave = QStringLiteral("formrelmapavenda");
    d.relatorios = {QStringLiteral("zb_mapa_venda")};
    d.filtros = FiltrosMapa(LookupsVendas::DepartamentoMapa());
    return d;
}

// "Relatório Mapa de Vendas Por Filial".
TDefinicaoJanelaRelatorio DefinicaoRelMapaVendaFilial()
{
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelMapaVendaFilial");
    d.titulo = QStringLiteral("Relatório Mapa de Vendas Por Filial");
    d.versao = QStringLiteral("v17.06.07.1");
    d.cabecalho = QStringLiteral("MAPA DE VENDAS POR FILIAL [v17.06.07.1]");
    // The key is the class name without its T and in lower case: TFormRelMapaVendaFilial gives
    // formrelmapavendafilial. It must differ from the key of the other map, or the two windows
    // could not be told apart.
    d.chave = QStringLiteral("formrelmapavendafilial");
    d.relatorios = {QStringLiteral("zb_mapa_venda_filial")};
    d.filtros = FiltrosMapa(LookupsVendas::Departamento());
    return d;
}
