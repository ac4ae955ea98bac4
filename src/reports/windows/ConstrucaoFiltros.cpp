/*
 * Builds filter descriptions for report windows and holds the SELECT pairs their lookups share.
 * Filtro fills the common fields and the other builders add what their filter type needs. Each
 * TSQLLookup holds first a SELECT that finds a description by code, then one that lists rows by
 * description; both take their value as ":0". The two should apply the same restrictions, so that
 * a typed code and a chosen row are accepted alike.
 */
#include "reports/windows/ConstrucaoFiltros.h"

namespace ConstrucaoFiltros {

// The base of the other builders: fields not set here keep the defaults of TFiltroRelatorio.
TFiltroRelatorio Filtro(const QString &grupo, TTipoFiltro tipo, const char *parametro, const QString &rotulo)
{
    TFiltroRelatorio f;
    f.grupo = grupo;
    f.rotulo = rotulo;
    f.tipo = tipo;
    f.parametro = QString::fromLatin1(parametro);
    return f;
}

// One pair of SELECTs serves both forms; `varios` changes only the filter type.
TFiltroRelatorio Lookup(const QString &grupo, const char *parametro, const TSQLLookup &sql, bool varios)
{
    TFiltroRelatorio f = Filtro(grupo, varios ? TTipoFiltro::LookupVarios : TTipoFiltro::Lookup, parametro);
    f.sqlDescricao = sql.descricao;
    f.sqlLista = sql.lista;
    return f;
}

TFiltroRelatorio Opcoes(const QString &grupo, const char *parametro, const QStringList &itens, int deslocamento, bool radio)
{
    TFiltroRelatorio f = Filtro(grupo, TTipoFiltro::Indice, parametro);
    f.itens = itens;
    f.deslocamento = deslocamento;
    f.radio = radio;
    return f;
}

// The two lists go together by position, so they need the same length and order; nothing here
// checks it.
TFiltroRelatorio Codigos(const QString &grupo, const char *parametro, const QStringList &itens, const QStringList &codigos)
{
    TFiltroRelatorio f = Filtro(grupo, TTipoFiltro::Codigos, parametro);
    f.itens = itens;
    f.codigos = codigos;
    return f;
}

// The box starts ticked. Ticked stands for `codigo` and unticked for "0": P_CRFORN, for example,
// is either "CRO" or "0".
TFiltroRelatorio Incluir(const QString &rotulo, const char *parametro, const char *codigo, const QString &grupo)
{
    TFiltroRelatorio f = Filtro(grupo, TTipoFiltro::Marcado, parametro, rotulo);
    f.marcado = QString::fromLatin1(codigo);
    f.desmarcado = QStringLiteral("0");
    f.inicial = true;
    return f;
}

// Returns the filters in a fixed order: any date, start, end. The caller chooses the parameter
// names, so one window can hold several periods as long as the names differ.
QList<TFiltroRelatorio> Periodo(const QString &grupo, const char *qualquer, const char *de, const char *ate)
{
    return {Filtro(grupo, TTipoFiltro::QualquerData, qualquer), Filtro(grupo, TTipoFiltro::Data, de, QStringLiteral("De")),
            Filtro(grupo, TTipoFiltro::Data, ate, QStringLiteral("Até"))};
}

// Each kind has a parameter of its own, so they combine freely, and all three start ticked.
QList<TFiltroRelatorio> IncluirContas(const QString &grupo)
{
    return {Incluir(QStringLiteral("Fornecedor"), "P_CRFORN", "CRO", grupo), Incluir(QStringLiteral("Vales"), "P_CRVALE", "CRV", grupo),
            Incluir(QStringLiteral("Cliente"), "P_CRCLI", "CRC", grupo)};
}

TFiltroRelatorio StatusRecebimento()
{
    return Codigos(QStringLiteral("Status"), "P_STA",
                   {QStringLiteral("Todos"), QStringLiteral("Aguard. Baixa"), QStringLiteral("Aguard. Compen."), QStringLiteral("Antecipados"),
                    QStringLiteral("Devolvidos Reapre."), QStringLiteral("Em Custódia")},
                   {QStringLiteral("0"), QStringLiteral("LA"), QStringLiteral("AC"), QStringLiteral("AN"), QStringLiteral("DR"), QStringLiteral("CS")});
}

// The choices are the distinct types present in `tc`, so they follow the data, unlike the fixed
// list of TiposCobranca.
TFiltroRelatorio TipoCobrancaBanco()
{
    TFiltroRelatorio f = Filtro(QStringLiteral("Tipo de Cobrança"), TTipoFiltro::ListaBanco, "P_TCTDOC");
    f.sqlValores = QStringLiteral("select distinct tctdoc from tc order by tctdoc");
    return f;
}

// A fixed list in alphabetical order; a type newly added to `tc` does not appear here until it is
// written in.
QStringList TiposCobranca()
{
    return {QStringLiteral("AC"),  QStringLiteral("AF"),  QStringLiteral("AP"),   QStringLiteral("AR"), QStringLiteral("BO"),   QStringLiteral("BON"),
            QStringLiteral("CART"), QStringLiteral("CH"), QStringLiteral("CHPR"), QStringLiteral("CRED"), QStringLiteral("DC"), QStringLiteral("DEB"),
            QStringLiteral("DF"),  QStringLiteral("DH"),  QStringLiteral("DP"),   QStringLiteral("VL")};
}

// The inner join limits partners to those with an `emp` row, while code and name come from `par`.
// As in the other lists, the SELECT adds no wildcard to the `like`, so a partial search needs them
// in the bound value.
TSQLLookup Empresa()
{
    return {QStringLiteral("select pardes as Descrição from emp join par on parcod = empparcod where parcod =:0 "),
            QStringLiteral("select parcod as Código, pardes as Descrição from emp join par on parcod = empparcod "
                           "where cast(pardes as varchar(254)) like :0 order by pardes")};
}

// The same shape as Empresa, with `cli` deciding which partners count. `parsit` is not tested, so
// inactive clients are found too.
TSQLLookup Cliente()
{
    return {QStringLiteral("select pardes as Descrição from cli join par on parcod = cliparcod where parcod =:0 "),
            QStringLiteral("select parcod as Código, pardes as Descrição from cli join par on parcod = cliparcod "
                           "where cast(pardes as varchar(254)) like :0 order by pardes ")};
}

TSQLLookup GrupoCliente()
{
    return {QStringLiteral("select cg_descricao as Descrição from cliente_grupo where cg_codigo =:0 "),
            QStringLiteral("select cg_codigo as Código, cg_descricao as Descrição from cliente_grupo "
                           "where cast(cg_descricao as varchar(254)) like :0 order by cg_descricao ")};
}

// Both SELECTs require `parsit` = 'A', so the code of an inactive seller yields no description,
// just as that seller is absent from the list. In an inner join this condition works as it would
// in the where clause.
TSQLLookup Vendedor()
{
    return {QStringLiteral("select pardes as Descrição from rca join par on parcod = rcaparcod and parsit = 'A' where parcod =:0 "),
            QStringLiteral("select parcod as Código, pardes as Descrição from rca join par on parcod = rcaparcod and parsit = 'A' "
                           "where cast(pardes as varchar(254)) like :0 order by pardes")};
}

// Vendedor without the test on `parsit`, for reports that must still reach inactive sellers.
TSQLLookup VendedorQualquer()
{
    return {QStringLiteral("select pardes as Descrição from rca join par on parcod = rcaparcod where parcod =:0 "),
            QStringLiteral("select parcod as Código, pardes as Descrição from rca join par on parcod = rcaparcod "
                           "where cast(pardes as varchar(254)) like :0 order by pardes")};
}

// Picks one row of `tc` by its code, whereas TipoCobrancaBanco offers the values of `tctdoc` from
// the same table.
TSQLLookup Cobranca()
{
    return {QStringLiteral("select tcdes as Descrição from tc where tccod=:0 "),
            QStringLiteral("select tccod as Código,tcdes as Descrição from tc where cast(tcdes as varchar(254)) like :0 order by tcdes")};
}

// Reads `carteiras`, while CarteiraClientes reads `clicart`; the codes of one mean nothing in the
// other.
TSQLLookup CarteiraFinanceira()
{
    return {QStringLiteral("select cartdes from carteiras where cartcod=:0"),
            QStringLiteral("select cartcod as Código, cartdes as Descrição from carteiras where cartdes like :0 order by Descrição")};
}

TSQLLookup CarteiraClientes()
{
    return {QStringLiteral("select clicartdes from clicart where clicartcod=:0"),
            QStringLiteral("select clicartcod as Código, clicartdes as Descrição from clicart where clicartdes like :0 order by clicartdes")};
}

// Accepts active partners that hold at least one of five roles. The left joins keep a partner
// without a given role, and coalesce turns the missing key into 0, so one with just a `forn` row
// passes through the second test and one with no role is dropped.
TSQLLookup ParceiroAtivo()
{
    // The joins and the condition are written once and used in both SELECTs, so they cannot drift
    // apart. The pieces are simply concatenated, so the blanks at their ends are needed.
    const QString de = QStringLiteral(
        "from par left join cli on cliparcod = parcod left join forn on forparcod = parcod left join rca on rcaparcod = parcod "
        "left join fun on funparcod = parcod left join prom on promparcod = parcod ");
    const QString papel = QStringLiteral(
        "parsit = 'A' and (coalesce(cliparcod, 0) > 0 or coalesce(forparcod, 0) > 0 or coalesce(rcaparcod, 0) > 0 "
        "or coalesce(funparcod, 0) > 0 or coalesce(promparcod, 0) > 0)");
    return {QStringLiteral("select pardes as Razão, parfan as Fantasia, parcnpjcpf as CNPJCPF, parsit ") + de + QStringLiteral("where parcod = :0 and ") + papel,
            QStringLiteral("select parcod as Codigo, pardes as Razão, parfan as Fantasia, parcnpjcpf as CNPJCPF, parsit ") + de +
                QStringLiteral("where cast(pardes as varchar(254)) like :0 and ") + papel + QStringLiteral(" order by pardes")};
}

// No role or situation is tested: any row of `par` is accepted.
TSQLLookup ParceiroQualquer()
{
    return {QStringLiteral("select pardes as Descrição from par where parcod =:0 "),
            QStringLiteral("select parcod as Código, pardes as Descrição, parfan as Fantasia from par "
                           "where cast(pardes as varchar(254)) like :0 order by pardes")};
}

// Using exists instead of a join lists a partner once even when several `usu` rows point to it.
TSQLLookup FuncionarioUsuario()
{
    return {QStringLiteral("select pardes as Descrição from par where parcod = :0 and exists (select 1 from usu where usufunparcod = parcod)"),
            QStringLiteral("select parcod as Código, pardes as Descrição from par where cast(pardes as varchar(254)) like :0 "
                           "and exists (select 1 from usu where usufunparcod = parcod) order by pardes")};
}

// Takes partners with a `fun` row, whether or not they have a user. The code test sits in the join
// condition, which for an inner join selects the same rows as a where clause.
TSQLLookup Funcionario()
{
    return {QStringLiteral("select pardes as Nome from fun join par on funparcod =:0 and funparcod=parcod"),
            QStringLiteral("select funparcod as Código, pardes as Descrição from fun join par on funparcod = parcod "
                           "where cast(pardes as varchar(254)) like :0 order by Descrição")};
}

TSQLLookup Caixa()
{
    return {QStringLiteral("select cxdes from cx where cxcod = :0"),
            QStringLiteral("select cxcod as Código, cxdes as Descrição from cx where cast(cxdes as varchar(254)) like :0 order by cxdes")};
}

// Accounts of any status; ContaAtiva and ContaGerencial are the restricted forms.
TSQLLookup Conta()
{
    return {QStringLiteral("select conta_descricao from conta where conta_id = :0"),
            QStringLiteral("select conta_id as Código, conta_descricao as Descrição from conta "
                           "where cast(conta_descricao as varchar(254)) like :0 order by conta_descricao")};
}

// Leaves out accounts with status 'I'. A null status is left out too, because comparing null with
// <> is not true. The list joins `grupo_conta` to show the group's description beside the account.
TSQLLookup ContaAtiva()
{
    return {QStringLiteral("select conta_descricao from conta where conta_id=:0 and conta_status<>'I'"),
            QStringLiteral("select conta_id,conta_codigo,conta_descricao,gc_descricao from conta join grupo_conta on conta_gc_id=gc_id "
                           "where conta_descricao like :0 and conta_status<>'I' order by conta_descricao")};
}

// The same status rule as ContaAtiva, but with a list of just code and description, read from
// `conta` alone.
TSQLLookup ContaGerencial()
{
    return {QStringLiteral("select conta_descricao from conta where conta_id = :0 and conta_status <> 'I'"),
            QStringLiteral("select conta_id as Código, conta_descricao as Descrição from conta "
                           "where cast(conta_descricao as varchar(254)) like :0 and conta_status <> 'I' order by conta_descricao")};
}

TSQLLookup GrupoConta()
{
    return {QStringLiteral("select gc_descricao as descricao from grupo_conta where gc_id =:0 "),
            QStringLiteral("select gc_id as codigo, gc_descricao as descricao from grupo_conta where gc_descricao like :0 order by gc_descricao ")};
}

// Cost centres of every level, active or not; CentroCustoPagar is the restricted form.
TSQLLookup CentroCusto()
{
    return {QStringLiteral("select cc_descricao as Descrição from centro_custo where cc_id = :0"),
            QStringLiteral("select cc_id as Código, cc_descricao as Descrição from centro_custo "
                           "where cast(cc_descricao as varchar(254)) like :0 order by cc_descricao")};
}

// Both SELECTs ask for level 2 or 3 and an active centre. An active centre of level 1 therefore
// shows no description when its code is typed and is missing from the list.
TSQLLookup CentroCustoPagar()
{
    return {QStringLiteral("select cc_descricao as Descrição from centro_custo where cc_id = :0 and cc_nivel in (2,3) and cc_ativo = 'S'"),
            QStringLiteral("select cc_id as Código, cc_descricao as Descrição from centro_custo "
                           "where cast(cc_descricao as varchar(254)) like :0 and cc_nivel in (2,3) and cc_ativo = 'S' order by cc_descricao")};
}

TSQLLookup AreaVenda()
{
    return {QStringLiteral("select av_descricao as Descrição from area_venda where av_codigo = :0"),
            QStringLiteral("select av_codigo as Código, av_descricao as Descrição from area_venda "
                           "where cast(av_descricao as varchar(254)) like :0 order by av_descricao")};
}

TSQLLookup Localidade()
{
    return {QStringLiteral("select locdes as Descrição from loc where loccod =:0 "),
            QStringLiteral("select loccod as Código, locdes as Descrição from loc where cast(locdes as varchar(254)) like :0 order by locdes")};
}

} // namespace ConstrucaoFiltros
