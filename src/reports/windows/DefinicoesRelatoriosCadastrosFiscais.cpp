/*
 * Defines the windows of the registration and tax reports and registers them as routines. Small
 * local helpers build lookup pairs and switch single filter settings, so that a definition can be
 * written as one nested list. Most windows need nothing beyond their definition and are registered
 * from the common list; the customer list has a form class of its own, which turns its filter
 * values into text for the print manager. That class and the PIS/COFINS form are registered by
 * type, and the loop then leaves the customer list out.
 */
#include "reports/windows/DefinicoesRelatoriosCadastrosFiscais.h"

#include "framework/forms/Mensagem.h"
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/FormLFApPISCOFINS.h"
#include "reports/windows/JanelasRelatorios.h"
#include "reports/windows/LookupsVendas.h"
#include "reports/windows/TextosGerenciadorVendas.h"
#include "shell/RegistroRotinas.h"

namespace {

using ConstrucaoFiltros::TSQLLookup;

// Shortens the writing of a lookup pair. The order matters: first the statement that describes one
// code, then the one that lists. The texts are decoded as UTF-8 because aliases such as Descrição
// contain accents, which a Latin-1 reading would garble.
TSQLLookup L(const char *descricao, const char *lista) { return {QString::fromUtf8(descricao), QString::fromUtf8(lista)}; }

// Like the two helpers below, it takes the filter by value, sets one field and returns the copy,
// so it can wrap a Lookup call right inside a filter list with no named variable. In this file
// only the customer list uses it, the window whose values are written out as text for the print
// manager.
TFiltroRelatorio Inteiro(TFiltroRelatorio f)
{
    f.inteiro = true;
    return f;
}

// For lookups whose code is not a number: P_UF takes a state abbreviation such as SP, which a
// digits-only field would refuse. Both windows that use UFLista wrap it in this.
TFiltroRelatorio Letras(TFiltroRelatorio f)
{
    f.somenteNumeros = false;
    return f;
}

// Sets the starting state of a check box. It is applied to the "Qualquer Data" boxes of the
// customer and supplier lists, so those windows open with any date chosen rather than a period.
TFiltroRelatorio Marcada(TFiltroRelatorio f)
{
    f.inicial = true;
    return f;
}

// The key is the abbreviation, not a number: SP in :0 of the first statement gives the state's
// name. A window using this pair therefore has to wrap the lookup in Letras.
TSQLLookup UFLista()
{
    return L("select ufdes from uf where ufsigla =:0 ",
             "select ufsigla,ufdes as Descrição from uf where cast(ufdes as varchar(254)) like :0 order by ufdes");
}

// The list adds the state abbreviation as a third column, since towns in different states can
// share a name and the user could not otherwise tell two rows with the same mundes apart.
TSQLLookup MunicipioLista()
{
    return L("select mundes from mun where muncod=:0", "select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes;");
}

} // namespace

// The one definition in this file that sets operacao and leaves relatorios empty. Its window is
// TFormRelListaCliente, so this function feeds both that constructor and the common list below; a
// filter added here reaches the printed parameters through TextoImpressao without further code.
TDefinicaoJanelaRelatorio DefinicaoRelListaCliente()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelListaCliente");
    d.titulo = QStringLiteral("Relatório Lista de Clientes");
    d.versao = QStringLiteral("v24.06.24.1");
    d.cabecalho = QStringLiteral("RELATÓRIO LISTA DE CLIENTES [v24.06.24.1]");
    d.chave = QStringLiteral("formrellistacliente");
    d.operacao = QStringLiteral("RELATORIO_CLIENTE");   // the format is chosen in the print manager
    const QString cadastro = QStringLiteral("Dt. Cadastro"), compra = QStringLiteral("Compra");
    // The supplier statements test parsit='A' in both halves, so a supplier with another status
    // can be neither listed nor found by its code. The supplier window below omits that test. For
    // the representative, the join with rca means that a partner code that is not a
    // representative's returns no description. Registration and purchase dates are two independent
    // periods, each with its own box and its own pair of parameters.
    d.filtros = {
        Inteiro(Lookup(QStringLiteral("Vendedor"), "P_RCA",
                       L("select pardes from par join rca on parcod=:0 and rcaparcod=parcod",
                         "select rcaparcod,pardes as Descrição from par join rca on pardes like :0 and rcaparcod=parcod order by pardes"))),
        Inteiro(Lookup(QStringLiteral("Localidade"), "P_LOC", LookupsVendas::LocalidadeSimples())),
        Letras(Lookup(QStringLiteral("UF"), "P_UF", UFLista())),
        Inteiro(Lookup(QStringLiteral("Município"), "P_MUN", MunicipioLista())),
        Inteiro(Lookup(QStringLiteral("Rota"), "P_ROTA",
                       L("Select RotaDes as Descricao from rota where Rotacod =:0 ",
                         "Select Rotacod,RotaDes as Descricao from Rota where RotaDes Like :0 Order By Descricao "))),
        Inteiro(Lookup(QStringLiteral("Ramo de Atividade"), "P_RA", LookupsVendas::RamoAtividade())),
        Inteiro(Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente())),
        Inteiro(Lookup(QStringLiteral("Área de Venda"), "P_AV", LookupsVendas::AreaVendaCodigo())),
        Opcoes(QStringLiteral("Status do Cliente"), "P_CLIBLOQ", {QStringLiteral("Todos"), QStringLiteral("Ativos"), QStringLiteral("Inativos")}),
        Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP",
               {QStringLiteral("Geral"), QStringLiteral("Localidade"), QStringLiteral("UF-Município"), QStringLiteral("Dia da semana")}, 1),
        Opcoes(QStringLiteral("Ordenar por"), "P_ORDEM", {QStringLiteral("Razão Social"), QStringLiteral("Fantasia")}, 1),
        Marcada(Filtro(cadastro, TTipoFiltro::QualquerData, "P_DTCAD", QStringLiteral("Qualquer Data"))),
        Filtro(cadastro, TTipoFiltro::Data, "P_DTCADDE", QStringLiteral("De")),
        Filtro(cadastro, TTipoFiltro::Data, "P_DTCADATE", QStringLiteral("Até")),
        Marcada(Filtro(compra, TTipoFiltro::QualquerData, "P_DTCOMP", QStringLiteral("Qualquer Data"))),
        Filtro(compra, TTipoFiltro::Data, "P_DTCOMPDE", QStringLiteral("De")),
        Filtro(compra, TTipoFiltro::Data, "P_DTCOMPATE", QStringLiteral("Até")),
        Inteiro(Lookup(QStringLiteral("Fornecedor"), "P_FORN",
                       L("select pardes from par join forn on parcod=:0 and parsit='A' and forparcod=parcod",
                         "select forparcod,pardes as Descrição,parcnpjcpf as cnpj from par join forn on pardes like :0 and parsit='A' "
                         "and forparcod=parcod order by pardes"))),
        Inteiro(Lookup(QStringLiteral("Produto"), "P_PRO",
                       L("select prodes from pro where procod =:0", "select procod,prodes as Descrição from pro where prodes like :0 order by prodes"))),
    };
    return d;
}

// Hands the base class a freshly built definition, so the form holds its own copy of the filters.
// The object name repeats the classe text of that definition; the two should be changed together.
TFormRelListaCliente::TFormRelListaCliente(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelListaCliente(), pai)
{
    setObjectName(QStringLiteral("TFormRelListaCliente"));
}

// Builds the text in two steps: the current field values are matched with the filters of the
// form's own definition and converted for the print manager, then the resulting pairs are joined
// into one string. Filters and values must come from the same form, or values would end up under
// the wrong parameter names. Being const, it reads the form and changes nothing.
QString TFormRelListaCliente::TextoImpressao() const
{
    return TextoParesUnidos(ParametrosFiltros(Definicao().filtros, ValoresFiltros(), TDestinoParametros::Gerenciador));
}

// Shows a failure as a warning with the exception's own text. what() is read as UTF-8, so whoever
// throws must supply UTF-8 for accents to come out right.
void TFormRelListaCliente::MostrarFalha(const std::exception &e) { MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia); }

// Shares the state and town lookups with the customer list but names its report directly, so it
// needs no form class of its own.
TDefinicaoJanelaRelatorio DefinicaoRelListaForn()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelListaForn");
    d.titulo = QStringLiteral("Lista de Fornecedor");
    d.versao = QStringLiteral("v24.06.24.1");
    d.cabecalho = QStringLiteral("RELATÓRIO LISTA DE FORNECEDOR [v24.06.24.1]");
    d.chave = QStringLiteral("formrellistaforn");
    d.relatorios = {QStringLiteral("zb_lista_fornecedor")};
    const QString cadastro = QStringLiteral("Dt. Cadastro");
    // The supplier lookup has no status test, so inactive suppliers can be picked too, which fits
    // a window whose P_FORNBLOQ offers "Inativos". Here P_RA carries the supplier type from tforn,
    // whereas in the customer list the same name carries the line of business.
    d.filtros = {
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Letras(Lookup(QStringLiteral("UF"), "P_UF", UFLista())),
        Lookup(QStringLiteral("Município"), "P_MUN", MunicipioLista()),
        Opcoes(QStringLiteral("Status do Fornecedor"), "P_FORNBLOQ", {QStringLiteral("Todos"), QStringLiteral("Ativos"), QStringLiteral("Inativos")}),
        Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP", {QStringLiteral("Geral"), QStringLiteral("UF-Município")}),
        Opcoes(QStringLiteral("Ordenar por"), "P_ORDEM", {QStringLiteral("Razão Social"), QStringLiteral("Fantasia")}),
        Marcada(Filtro(cadastro, TTipoFiltro::QualquerData, "P_DTQD", QStringLiteral("Qualquer Data"))),
        Filtro(cadastro, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(cadastro, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Fornecedor"), "P_FORN",
               L("select pardes from par join forn on parcod=:0 and forparcod=parcod",
                 "select forparcod,pardes as Descrição,parcnpjcpf as cnpj from par join forn on pardes like :0 and forparcod=parcod order by pardes")),
        Lookup(QStringLiteral("Tipo de Fornecedor"), "P_RA",
               L("select tfordes from tforn where tforcod =:0",
                 "select tforcod as Codigo, tfordes as Descrição from tforn where tfordes like :0 order by tfordes")),
    };
    return d;
}

// Lets the user narrow the access report by company, user, environment and routine, and group it
// by user or by routine.
TDefinicaoJanelaRelatorio DefinicaoRelControleAcesso()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelControleAcesso");
    d.titulo = QStringLiteral("Relatório Controle de Acesso");
    d.versao = QStringLiteral("v16.09.08.1");
    d.cabecalho = QStringLiteral("RELATÓRIO CONTROLE DE ACESSO [v16.09.08.1]");
    d.chave = QStringLiteral("formrelcontroleacesso");
    d.relatorios = {QStringLiteral("zb_controle_acesso")};
    // P_FUNCOD carries the partner code behind a user, not an identifier of the login: both
    // statements join usu to par through usufunparcod and test or return parcod. A user row that
    // matches no partner is therefore not listed. Environments and routines both come from the
    // menu table; the former are sorted by code, the latter by name.
    d.filtros = {
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("Usuário"), "P_FUNCOD",
               L("select pardes as Descrição from usu join par on parcod = usufunparcod where parcod =:0 ",
                 "select parcod as Código, pardes as Descrição from usu join par on parcod = usufunparcod "
                 "where cast(pardes as varchar(254)) like :0 order by pardes")),
        Lookup(QStringLiteral("Ambiente"), "P_AMB",
               L("select menudes as Descrição from menu where  menuform = '' and menucod=:0",
                 "select menucod as Código, menudes as Descrição from menu where menuform = '' "
                 "and cast(menudes as varchar(254)) like :0 order by menucod")),
        Lookup(QStringLiteral("Rotina"), "P_ROT",
               L("select menudes as Descrição from menu where menuform is not null and menucod=:0",
                 "select menucod as Código, menudes as Descrição from menu where menuform is not null "
                 "and cast(menudes as varchar(254)) like :0 order by menudes")),
        Opcoes(QStringLiteral("Agrupamento"), "P_GRUPO", {QStringLiteral("Usuário"), QStringLiteral("Rotina")}, 1),
    };
    return d;
}

// Defines the detailed ICMS report, whose P_APR sets the level of detail: product, NCM or date.
TDefinicaoJanelaRelatorio DefinicaoRelApuracaoICMSAnalitico()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelApuracaoICMSAnalitico");
    d.titulo = QStringLiteral("Relatório Apuração de ICMS Analítico");
    d.versao = QStringLiteral("v16.11.18.1");
    d.cabecalho = QStringLiteral("RELATÓRIO APURAÇÃO DE ICMS ANALÍTICO [v16.11.18.1]");
    d.chave = QStringLiteral("formrelapuracaoicmsanalitico");
    d.relatorios = {QStringLiteral("zb_apuracao_icms_analitico")};
    const QString data = QStringLiteral("Data");
    // The date type stands between the parts of the period in this list but has its own caption,
    // "Tipo de Data"; the any-date box and the two dates share "Data".
    d.filtros = {
        Filtro(data, TTipoFiltro::QualquerData, "P_DTQD"),
        Opcoes(QStringLiteral("Tipo de Data"), "P_TPDT", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Lançamento")}, 1),
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Opcoes(QStringLiteral("Apresentação"), "P_APR", {QStringLiteral("Produto"), QStringLiteral("NCM"), QStringLiteral("Data")}, 1),
    };
    return d;
}

// The period goes out as P_DTINI and P_DTFIM, while the ICMS, product movement and mining windows
// use P_DTDE and P_DTATE. Filter lines copied between them need their parameter names adjusted, or
// the report would not receive its dates under the names given here.
TDefinicaoJanelaRelatorio DefinicaoRelApuracaoIPI()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelApuracaoIPI");
    d.titulo = QStringLiteral("Relatório Apuração de IPI");
    d.versao = QStringLiteral("v16.11.18.1");
    d.cabecalho = QStringLiteral("RELATÓRIO APURAÇÃO DE IPI [v16.11.18.1]");
    d.chave = QStringLiteral("formrelapuracaoipi");
    d.relatorios = {QStringLiteral("zb_apuracao_ipi")};
    const QString periodo = QStringLiteral("Período");
    d.filtros = {
        Filtro(periodo, TTipoFiltro::Data, "P_DTINI", QStringLiteral("De")),
        Filtro(periodo, TTipoFiltro::Data, "P_DTFIM", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
    };
    return d;
}

// Has no any-date box, so the two dates alone set the period. P_APR chooses how far the products
// are grouped, from the single product through department and section to category and subcategory;
// the position in the list decides what is sent, so new levels belong at the end.
TDefinicaoJanelaRelatorio DefinicaoRelEntrSaiProduto()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelEntrSaiProduto");
    d.titulo = QStringLiteral("Relatório Entrada/Saida por Produto");
    d.versao = QStringLiteral("v16.11.01.1");
    d.cabecalho = QStringLiteral("RELATÓRIO ENTRADA/SAÍDA POR PRODUTO [v16.11.01.1]");
    d.chave = QStringLiteral("formrelentrsaiproduto");
    d.relatorios = {QStringLiteral("zb_fiscal_entradasaida_produto")};
    const QString periodo = QStringLiteral("Período");
    d.filtros = {
        Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Opcoes(QStringLiteral("Apresentação"), "P_APR",
               {QStringLiteral("Produto"), QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"),
                QStringLiteral("Subcategoria")},
               1),
    };
    return d;
}

// Defines the annual mining report with a period, a customer and a company.
TDefinicaoJanelaRelatorio DefinicaoRelAnualLavra()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelAnualLavra");
    d.titulo = QStringLiteral("Relatório Anual de Lavra");
    d.versao = QStringLiteral("v26.03.06.1");
    d.cabecalho = QStringLiteral("RELATÓRIO ANUAL DE LAVRA (RAL) [v26.03.06.1]");
    d.chave = QStringLiteral("formrelanuallavra");
    d.relatorios = {QStringLiteral("zb_anual_lavra")};
    const QString periodo = QStringLiteral("Período");
    // Both customer statements join cli to par, so only partners registered as customers are
    // found: the code of a partner that is merely a supplier gives no description and does not
    // appear in the list.
    d.filtros = {
        Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Cliente"), "P_CLI",
               L("select pardes as Descrição from cli join par on parcod = cliparcod where parcod =:0 ",
                 "select parcod as Código, pardes as Descrição from cli join par on parcod = cliparcod "
                 "where cast(pardes as varchar(254)) like :0 order by pardes ")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa(), true),
    };
    return d;
}

// Builds the definitions anew on each call and returns them by value. A window defined above but
// not added here would not be registered by the function below. The customer list is included
// although it is registered in another way, so code that walks this list has to allow for it.
QList<TDefinicaoJanelaRelatorio> DefinicoesRelatoriosCadastrosFiscais()
{
    return {DefinicaoRelListaCliente(),        DefinicaoRelListaForn(),      DefinicaoRelControleAcesso(), DefinicaoRelApuracaoICMSAnalitico(),
            DefinicaoRelApuracaoIPI(),         DefinicaoRelEntrSaiProduto(), DefinicaoRelAnualLavra()};
}

// Registers two windows by their form class and the rest from their definitions. Of the seven
// definitions in the list, six pass through the loop.
void RegistrarJanelasRelatoriosCadastrosFiscais()
{
    // The key repeats the chave of DefinicaoRelListaCliente and must stay equal to it, or the
    // routine and its definition would go by different names.
    RegistrarRotina<TFormRelListaCliente>(QStringLiteral("formrellistacliente"));
    RegistrarRotina<TFormLFApPISCOFINS>(QStringLiteral("formlfappiscofins"));
    // Skips the customer list because it is already registered above with its own class; the
    // generic window would lack TextoImpressao. The test compares the classe text, so changing
    // that text in the definition without changing it here would register the key
    // formrellistacliente a second time.
    for (const TDefinicaoJanelaRelatorio &d : DefinicoesRelatoriosCadastrosFiscais())
        if (d.classe != QLatin1String("TFormRelListaCliente")) RegistrarJanelaRelatorio(d);
}
