/*
 * Builds one report window as plain data: the function fills a definition with its identity texts,
 * its report name and an ordered list of filters, then returns it by value. Each filter ties a
 * caption to the P_ name of its parameter. The SQL written here is only stored as text, in pairs:
 * the first statement finds the description for a code in :0, the second lists codes with
 * descriptions for a text in :0.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório de Frete": freight bills; the suppliers are the carriers of freight bills and the
// operations those of the freight-bill type "CT".
TDefinicaoJanelaRelatorio DefinicaoRelFrete()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelFrete");
    d.titulo = QStringLiteral("Relatório de Frete");
    d.versao = QStringLiteral("v25.07.15.1");
    d.chave = QStringLiteral("formrelfrete");
    d.relatorios = {QStringLiteral("zb_relacao_frete")};
    const QString data = QStringLiteral("Data");
    // One expression serves three places: the description for a code, the description in the list
    // and the list's like test. The search therefore runs on the very text the user sees: opnfdes
    // 'FRETE' with opnfsta 'A' is shown, and matched, as 'FRETE - A'.
    const QString operacao = QStringLiteral("Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254))");
    // In the supplier statements the group by folds the join with cfrete: a carrier with five
    // freight bills comes back as one row, not five. pardes must stay in the group by because it
    // is selected without an aggregate.
    d.filtros = {
        Filtro(data, TTipoFiltro::QualquerData, "P_DTQD", QStringLiteral("Qualquer Data")),
        Opcoes(data, "P_TPDT", {QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Vencimento")}),
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true),
        Lookup(QStringLiteral("Fornecedor"), "P_FORN",
               {QStringLiteral("select pardes as Descrição from par join cfrete on parcod = cfrete_fornecedor_cod where cfrete_fornecedor_cod = :0 "
                               "group by cfrete_fornecedor_cod,pardes"),
                QStringLiteral("select cfrete_fornecedor_cod as Código, pardes as Descrição from par join cfrete on parcod = cfrete_fornecedor_cod "
                               "where cast(pardes as varchar(254)) like :0 group by cfrete_fornecedor_cod,pardes order by pardes")}),
        Lookup(QStringLiteral("Cobrança"), "P_COB", Cobranca()),
        Lookup(QStringLiteral("Operação"), "P_OPNF",
               {QStringLiteral("select ") + operacao + QStringLiteral(" as Descrição from opnf where opnfcod=:0 and opnftopnfcod = 'CT' "),
                QStringLiteral("select opnfcod,") + operacao + QStringLiteral(" as Descrição from opnf where ") + operacao +
                    QStringLiteral(" like :0 and opnftopnfcod = 'CT' order by Descrição")}),
        Opcoes(QStringLiteral("Tipo de Frete"), "P_TFRETE", {QStringLiteral("Todos"), QStringLiteral("CIF"), QStringLiteral("FOB")}),
    };
    return d;
}
