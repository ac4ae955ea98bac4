/*
 * Builds the definition of the window that compares invoices with their finance titles. Most of
 * its lookups carry their own SELECTs, and those needing further settings are prepared as locals
 * before being copied into d.filtros. Two filters work as a pair on the operation type: one sends
 * the chosen codes, the other tells the report whether there are any. The order of the list
 * counts, since the loading has to be sent last.
 */
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"

// "Relatório - Faturado X Financeiro": invoices against their finance titles. The companies are
// the active ones the logged user may access; the operation types go as quoted codes
// ("P_TOPNFA" S while none is chosen); the loading goes last as "P_CARCOD".
TDefinicaoJanelaRelatorio DefinicaoRelFatXFinanceiro()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelFatXFinanceiro");
    d.titulo = QStringLiteral("Relatório - Faturado X Financeiro");
    d.versao = QStringLiteral("v24.06.28.01");
    // Holds the version a second time, so it has to follow d.versao.
    d.cabecalho = QStringLiteral("RELATÓRIO - RELAÇÃO DE FATURADO VS FINANCEIRO [v24.06.28.01]");
    // The key does not follow the class name, as it does in the other definitions here, so it
    // cannot be derived from d.classe.
    d.chave = QStringLiteral("formrelrelacaofinanceiroxfaturado");
    d.relatorios = {QStringLiteral("zb_consulta_faturado_x_financeiro")};
    const QString data = QStringLiteral("Data");
    // Both SELECTs join usuemp and take a second value, :1, besides the code or pattern in :0. A
    // code typed by hand is thus held to the same companies as the list: active, and linked to the
    // user.
    TFiltroRelatorio empresa = Lookup(
        QStringLiteral("Empresa"), "P_EMP",
        {QStringLiteral("select pardes from emp join par on empparcod=parcod and parsit='A' "
                        "join usuemp on empparcod=usuempempparcod where parcod=:0 and usuempfunparcod=:1"),
         QStringLiteral("select parcod,pardes as Descrição,parcnpjcpf as CNPJ,parfan as Fantasia  from emp join par on empparcod=parcod and parsit='A' "
                        "join usuemp on empparcod=usuempempparcod where pardes like :0 and usuempfunparcod=:1 order by pardes;")},
        true);
    // Marks the lookup as depending on the logged user, whose code is what :1 stands for. The flag
    // and the :1 in the SELECTs belong together.
    empresa.doUsuario = true;
    // Joins description and opnfsta into one text, so "VENDA" with 1 reads "VENDA - 1". It is kept
    // as a string because the "Operação" lookup repeats it: as the shown column and again in the
    // WHERE, where SQL does not accept the column's alias. Searching by the same expression lets
    // the user match what the list displays.
    const QString operacao = QStringLiteral("Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254))");
    TFiltroRelatorio tipoVazio = Filtro(QStringLiteral("Tipo Operação"), TTipoFiltro::LookupVazio, "P_TOPNFA");
    // Names the filter whose choice is watched; it must equal the parameter of tipos below.
    tipoVazio.controleDe = QStringLiteral("P_TOPNF");
    // Filtro takes no SELECTs, so the describing and listing ones are set by hand.
    TFiltroRelatorio tipos = Filtro(QStringLiteral("Tipo Operação"), TTipoFiltro::CodigosSQL, "P_TOPNF");
    tipos.sqlDescricao = QStringLiteral("select topnfdes from topnf where topnfcod = :0");
    tipos.sqlLista = QStringLiteral("select topnfcod as Codigo, topnfdes as Descrição from topnf where topnfdes like :0 order by topnfdes");
    // The operation type codes are not limited to digits, which fits their being sent in quotes.
    tipos.somenteNumeros = false;
    // The list turns two flags into words: tcbaidoc 'S' shows BAIXA AUTOMATICA and tclancx 'S'
    // shows LANC NO CAIXA. Any other value, null included, falls to the ELSE and shows a dash.
    TFiltroRelatorio cobranca = Lookup(
        QStringLiteral("Cobrança"), "P_COB",
        {QStringLiteral("select tcdes from tc where tccod=:0"),
         QStringLiteral("select tccod,tcdes,(case when tcbaidoc='S' then cast('BAIXA AUTOMATICA' as char(20)) else cast('-' as char(20)) end) as tcbaidoc,"
                        "(case when tclancx='S' then cast('LANC NO CAIXA' as char(20)) else cast('-' as char(20)) end) as tclancx "
                        "from tc where tcdes like :0 order by tcdes")});
    cobranca.tamanhoMaximo = 3;
    TFiltroRelatorio plano = Lookup(QStringLiteral("Plano"), "P_PLPG",
                                    {QStringLiteral("select plpgdes from plpg where plpgcod=:0"),
                                     QStringLiteral("select plpgcod,plpgdes from plpg where plpgdes like :0 order by plpgdes")});
    plano.tamanhoMaximo = 3;
    // The join with nf yields one row per invoice, and the GROUP BY brings them back to one per
    // loading; max() is needed because the driver's name is not grouped. Loadings without an
    // invoice are left out, while the left join keeps those without a driver. The pattern is
    // compared with the code as text, and the highest codes come first.
    TFiltroRelatorio carregamento = Lookup(
        QStringLiteral("Carregamento"), "P_CARCOD",
        {QString(), QStringLiteral("select carcod as Carregamento, carempparcod as Empresa, carnum as Numero, max(m.pardes) as Motorista "
                                   "from car join nf on nfcarcod = carcod and nfempparcod = carempparcod "
                                   "left join par m on m.parcod = carmotparcod "
                                   "where cast(carcod as varchar(20)) like :0 group by carcod, carempparcod, carnum order by carcod desc")});
    // No describing SELECT is given for this lookup, so describing is turned off; turning it on
    // would need one that takes the code as :0.
    carregamento.descrever = false;
    carregamento.comDescricao = false;
    // With a single item the index sent is 0, the emission date.
    TFiltroRelatorio tipoData = Opcoes(data, "P_TPDT", {QStringLiteral("Dt. Emissão")});
    TFiltroRelatorio qualquer = Filtro(data, TTipoFiltro::QualquerData, "P_DTQD", QStringLiteral("Qualquer Data"));
    // "Ordenar por" starts at 1, so Data Emissão is 1, Parceiro 2 and Carregamento 3, while
    // "Mostrar" starts at 0 with Não Excluídas. In "Parceiro", parsit<>'I' also drops rows where
    // parsit is null, since that comparison is not true in SQL. New filters go before
    // carregamento, which must stay at the end to be sent last.
    d.filtros = {
        qualquer,
        tipoData,
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        empresa,
        Lookup(QStringLiteral("Fornecedor"), "P_FORN",
               {QStringLiteral("select pardes from par join forn on forparcod = parcod where parcod = :0"),
                QStringLiteral("select parcod as Codigo, pardes as Descricao, parfan as Fantasia from par join forn on forparcod = parcod "
                               "where pardes like :0 order by pardes")}),
        Lookup(QStringLiteral("Grupo Cliente"), "P_GRUPOCLI",
               {QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo = :0"),
                QStringLiteral("select cg_codigo as Codigo, cg_descricao as Descrição from cliente_grupo where cg_descricao like :0 order by cg_descricao")}),
        Opcoes(QStringLiteral("Ordenar por"), "P_ORDEM", {QStringLiteral("Data Emissão"), QStringLiteral("Parceiro"), QStringLiteral("Carregamento")}, 1),
        Lookup(QStringLiteral("Operação"), "P_OPNF",
               {QStringLiteral("select ") + operacao + QStringLiteral(" as Descrição from opnf where opnfcod=:0 "),
                QStringLiteral("select opnfcod,") + operacao + QStringLiteral(" as Descrição from opnf where ") + operacao +
                    QStringLiteral(" like :0 order by Descrição")},
               true),
        tipoVazio,
        tipos,
        Lookup(QStringLiteral("Parceiro"), "P_PAR",
               {QStringLiteral("select pardes from par where parcod=:0 and parsit<>'I'"),
                QStringLiteral("select parcod,pardes as Descrição,parcnpjcpf as CPF,parfan as Fantasia from par where pardes like :0 and parsit<>'I' "
                               "order by pardes;")}),
        cobranca,
        plano,
        Opcoes(QStringLiteral("Mostrar"), "P_NFSTA", {QStringLiteral("Não Excluídas"), QStringLiteral("Excluídas")}),
        Filtro(QStringLiteral("Número"), TTipoFiltro::Texto, "P_NF"),
        Filtro(QStringLiteral("Série"), TTipoFiltro::Texto, "P_SERIE"),
        Filtro(QStringLiteral("Espécie"), TTipoFiltro::Texto, "P_ESPECIE"),
        carregamento,
    };
    return d;
}
