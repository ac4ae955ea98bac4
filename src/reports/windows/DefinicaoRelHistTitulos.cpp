/*
 * Fills a single window definition and returns it by value: identity texts first, then a period,
 * three lookups and four plain text filters. It runs no query itself; the lookups carry their SQL
 * as text, to be run later with :0 bound.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Histórico de Títulos": the occurrence history of titles. A click on the filters' blank area
// does nothing (the dates stay as the user set them).
TDefinicaoJanelaRelatorio DefinicaoRelHistTitulos()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelHistTitulos");
    d.titulo = QStringLiteral("Histórico de Títulos");
    d.versao = QStringLiteral("v23.02.20.1");
    // The version is written out here a second time, apart from versao, so a new version has to be
    // entered in both lines or the heading will disagree with it.
    d.cabecalho = QStringLiteral("RELATÓRIO DE HISTÓRICO DE OCORRÊNCIA DE TÍTULOS [v23.02.20.1]");
    d.chave = QStringLiteral("formrelhisttitulos");
    d.relatorios = {QStringLiteral("zb_historico_titulos")};
    const QString periodo = QStringLiteral("Período");
    // The like tests add no % of their own, so wildcards must already be in the value bound to :0;
    // without one, only a whole name matches. In the partner list, distinct works on code, name
    // and trade name together, and "order by cliente" sorts by the alias given to pardes.
    d.filtros = {
        Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Filtro(periodo, TTipoFiltro::QualquerData, "P_DTQD"),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("Parceiro"), "P_CLI",
               {QStringLiteral("select pardes as Cliente from par where parcod =:0 "),
                QStringLiteral("select distinct parcod as Codigo,pardes as cliente, parfan as Fantasia from par "
                               "where cast(pardes as varchar(254)) like :0 order by cliente ")}),
        Lookup(QStringLiteral("Cobrança"), "P_TC",
               {QStringLiteral("select tcdes as Descrição from tc where tccod =:0 "),
                QStringLiteral("select tccod as Código, tcdes as Descrição  from tc where cast(tcdes as varchar(254)) like :0 order by tcdes ")}),
        Filtro(QStringLiteral("Doc"), TTipoFiltro::Texto, "P_DOC"),
        Filtro(QStringLiteral("Nosso Num"), TTipoFiltro::Texto, "P_NOSSONUM"),
        Filtro(QStringLiteral("N° Titulo"), TTipoFiltro::Texto, "P_TITULO"),
        Filtro(QStringLiteral("Parcela"), TTipoFiltro::Texto, "P_PARC"),
    };
    return d;
}
