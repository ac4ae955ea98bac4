/*
 * Builds the definition of the open payables window and returns it by value: its texts, its key,
 * one report name and the ordered list of filters. Filters that need more than the helpers'
 * arguments are first held in locals, get their extra fields set there, and are then copied into
 * the list. A change to such a local must therefore come before d.filtros is assigned, or the list
 * keeps the earlier state.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório de Contas a Pagar em Aberto": the invoice and the document go as "X" + the text,
// the value as a pattern with a point for the comma, "Tipo de Cobrança" as its code ("Todos" 0).
TDefinicaoJanelaRelatorio DefinicaoRelCPagAberto()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelCPagAberto");
    d.titulo = QStringLiteral("Relatório de Contas a Pagar em Aberto");
    d.versao = QStringLiteral("v26.07.21.1");
    d.chave = QStringLiteral("formrelcpagaberto");
    d.relatorios = {QStringLiteral("zb_conta_pag_aberto")};
    const QString data = QStringLiteral("Data");
    TFiltroRelatorio nf = Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF");
    // Typing 123 sends X123. P_DOCNUM below gets the same prefix, so the report has to expect the
    // X in both parameters.
    nf.prefixo = QStringLiteral("X");
    TFiltroRelatorio doc = Filtro(QStringLiteral("Doc/Cheque"), TTipoFiltro::Texto, "P_DOCNUM");
    doc.prefixo = QStringLiteral("X");
    TFiltroRelatorio valor = Filtro(QStringLiteral("Valor"), TTipoFiltro::Padrao, "P_VL");
    valor.virgulaParaPonto = true;
    // No offset is passed, so the plain index is sent: Dt.Emissão 0, Dt.Vencimento 1,
    // Dt.Lançamento 2. Reordering the items changes what the report receives.
    TFiltroRelatorio tipoData =
        Opcoes(data, "P_TPDT", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Lançamento")});
    // Opcoes has no argument for the label, so it is set on the result.
    tipoData.rotulo = QStringLiteral("Tipo de Data");
    d.filtros = {
        Filtro(data, TTipoFiltro::QualquerData, "P_DTQD"),
        tipoData,
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true),
        Lookup(QStringLiteral("Parceiro"), "P_PAR", ParceiroAtivo(), true),
        Lookup(QStringLiteral("Usuário de Lançamento"), "P_USUFUN", FuncionarioUsuario()),
        Opcoes(QStringLiteral("Situação"), "P_SIT", {QStringLiteral("Todas"), QStringLiteral("Vencidas"), QStringLiteral("A Vencer")}),
        Lookup(QStringLiteral("Conta Gerencial"), "P_CONTA", Conta(), true),
        Lookup(QStringLiteral("Cobrança"), "P_COB", Cobranca()),
        nf,
        doc,
        valor,
        Filtro(QStringLiteral("Observação"), TTipoFiltro::Padrao, "P_OBS"),
        Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP", {QStringLiteral("Geral"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Fornecedor")}),
        Opcoes(QStringLiteral("Ordenar por"), "P_CLASSIF",
               {QStringLiteral("N.Fiscal"), QStringLiteral("Dt.Emi"), QStringLiteral("Dt.Venc"), QStringLiteral("Fornecedor")}),
        Filtro(QStringLiteral("Ordenar por"), TTipoFiltro::Crescente, "P_CLASSIFORDEM"),
        Opcoes(QStringLiteral("Contas a Pagar"), "P_SITCONTA", {QStringLiteral("Todas"), QStringLiteral("Aprovadas"), QStringLiteral("Pendentes")}),
        Lookup(QStringLiteral("Centro de Custo"), "P_CC", CentroCustoPagar()),
        Lookup(QStringLiteral("Grupo de Clientes"), "P_GRUPOCLI", GrupoCliente()),
        Codigos(QStringLiteral("Tipo de Cobrança"), "P_TCTDOC", QStringList{QStringLiteral("Todos")} + TiposCobranca(),
                QStringList{QStringLiteral("0")} + TiposCobranca()),
    };
    return d;
}
