/*
 * Runs the order search and the product search of the basket window and keeps their rows in memory
 * for the grid. Each opening builds a new query from a SELECT text, binds the stored values and
 * reads the whole result into a vector. Typing or clicking in a column takes the text of the
 * current query, rewrites its ordering and opens it again, so the ordering lives in the text and
 * the filter values in m_valores. A first opening starts again from the constant text; before it,
 * typing and clicking do nothing.
 */
#include "desk/BuscaPVCB.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/search/PadraoPesquisa.h"
#include "counter/BuscaProBalcao.h"

namespace {

// A customer, seller, loading or invoice of 0 switches its own condition off. Each of these values
// appears under two names, such as :cli and :cli2, and both must be bound to the same value. The
// left joins keep orders that lack a city, locality, charge type, plan or invoice.
const char *const kSQLBuscaPVCB =
    "select pvcod, pvempparcod, par2.pardes as cliente, par2.parfan as fantasia, par1.pardes as rca, pvvltotal, "
    "(select sum(pviqtdeatecar*pvivlven) from pvi where pvipvempparcod = pvempparcod and pvipvcod = pvcod) as pvvltotalate, "
    "case when pvsta='AP' then 'ORÇAMENTO' when pvsta='AA' then 'VENDA' when pvsta='MP' then 'SEPARANDO' when pvsta='MT' then 'NO CAIXA' "
    "when pvsta='FT' then 'FATURADO' else pvsta end as pvsta, "
    "pvcadhorario, locdes as localidade, mundes as cidade, munufsigla as uf, tctdoc as cob, plpgdes as plpg "
    "from pv "
    "join par as par1 on (pvrcaparcod = par1.parcod) "
    "join par as par2 on (pvcliparcod = par2.parcod) "
    "join cli on pvcliparcod = cliparcod "
    "left join mun on muncod = climuncodent "
    "left join loc on cliloccod = loccod "
    "left join tc on pvtccod = tccod "
    "left join plpg on pvplpgcod = plpgcod "
    "left join nf on nfpvcod = pvcod "
    "where cast(pvcod as varchar(254)) like :0 "
    "and pvcanal in ('BL','BR') "
    "and pvempparcod = :emp "
    "and pvsta = any(cast(:status as text[])) "
    "and (cast(:cli as integer) = 0 or pvcliparcod = :cli2) "
    "and (cast(:rca as integer) = 0 or pvrcaparcod = :rca2) "
    "and (cast(:car as integer) = 0 or pvcarcod = :car2) "
    "and (cast(:nota as integer) = 0 or nfnum = :nota2) "
    "order by pvcod desc";

// The products of the book priced for the order; the representative's product list holds him
// when he has one.
const char *const kSQLBuscaProCB =
    "select procod, cast(prodes as varchar(100)) as prodes, uvedes, uveun, uvecod, proembmaster, "
    "trunc((coalesce(estqtde,0)-coalesce(estqtderes,0)-coalesce(estqtdebloq,0)-coalesce(estqtdepend,0)-coalesce(estqtdediverg,0))"
    "/coalesce(nullif(uvemult,0),1)) as estdisp, "
    "round(fprvlven,2) as vlven, round(fprvlven,2)/cast(coalesce(nullif(uvedivunit,0),1) as numeric) as vlvenunit, fprpercdesc as percdesc, "
    "fprpromcod as promocao, "
    "(select brindeibrindecod from brinde join brindei on brindecod = brindeibrindecod "
    "where current_date between date(brindedtini) and date(brindedtfim) and brindeiprocod = procod limit 1) as campanha, "
    "0 as brinde "
    "from pro "
    "join est on procod = estprocod "
    "join uve on procod = uveprocod and uvedispven = 'S' "
    "left join app on estappcod = appcod "
    "join f_preco(:lp, :rca, :cli, :plano, :tc, null, null) as preco on procod = fprprocod and uvecod = fprembcod "
    "where estempparcod = :emp "
    "and (not exists (select 1 from rcapro where rcaprorcaparcod = :rca2) "
    "or exists (select 1 from rcapro where rcaprorcaparcod = :rca3 and rcaproprocod = procod)) "
    "and cast(prodes as varchar(60)) like :0 "
    "order by prodes "
    "limit 100";

// Typing in a column: the column's expression replaces the one compared before (the direction
// stays) and the typed text becomes the pattern of ":0"; a column outside the grid keeps the text.
QString SQLPesquisaColunaCesta(const QString &sql, const std::vector<TColunaBuscaCesta> &colunas, int coluna, const QString &digitado,
                               int &ultimaColuna, QHash<QString, QVariant> &valores)
{
    if (coluna < 0 || coluna >= int(colunas.size())) return sql;
    const QString campo = QLatin1String(colunas[size_t(coluna)].campo);
    QString s = sql;
    // A further key typed in the same column changes just the pattern. On a new column the old
    // direction is carried over: the order list starts as pvcod desc, so the first text typed
    // under "Cliente" sorts by cliente descending.
    if (coluna != ultimaColuna) {
        s = SQLOrdenadoPorCampo(s, campo, PrimeiraOrdemDescendente(s));
        ultimaColuna = coluna;
    }
    // Replaces the pattern stored under "0", so a text typed in one column does not add to the
    // text typed in another.
    valores.insert(QStringLiteral("0"), PadraoPesquisa(digitado, colunas[size_t(coluna)].texto, campo));
    return s;
}

} // namespace

// The position in this list is the column index that PesquisarColuna and OrdenarColuna receive, so
// it must match the grid. The first entry names the field used in the SELECT, and the flag tells
// PadraoPesquisa whether the column holds text.
const std::vector<TColunaBuscaCesta> &ColunasBuscaPVCB()
{
    static const std::vector<TColunaBuscaCesta> c = {
        {"pvcod", "Número", false},        {"pvempparcod", "Filial", false}, {"pvcadhorario", "Dt.Lan", false}, {"cliente", "Cliente", true},
        {"pvvltotal", "Total", false},     {"pvvltotalate", "Vl.Atendido", false}, {"cob", "Cob", true},      {"plpg", "Pl.Pg", true},
        {"pvsta", "Posição", true},        {"fantasia", "Fantasia", true},   {"rca", "Vendedor", true},         {"localidade", "Localidade", true},
        {"cidade", "Cidade", true},        {"uf", "UF", true},
    };
    return c;
}

const std::vector<TColunaBuscaCesta> &ColunasBuscaProCB()
{
    static const std::vector<TColunaBuscaCesta> c = {
        {"procod", "Código", false},  {"prodes", "Produto", true},   {"uvedes", "Embalagem", true}, {"proembmaster", "Master", false},
        {"estdisp", "Estoque", false}, {"vlven", "Pr.Venda", false}, {"vlvenunit", "Pr.Unit", false}, {"percdesc", "%Flex", false},
    };
    return c;
}

TBuscaPVCB::TBuscaPVCB() = default;
// Defined here, where TConsulta is a complete type; the header just forward-declares it and
// unique_ptr could not delete it there.
TBuscaPVCB::~TBuscaPVCB() = default;
QString TBuscaPVCB::sql() const { return m_q ? m_q->sql() : QString(); }

void TBuscaPVCB::Selecionar(const TFiltroBuscaPVCB &f, int rcaFixo)
{
    // A fixed representative replaces the seller chosen in the filter: with rcaFixo 7 and f.rca 12
    // the list is held to 7.
    const int rca = rcaFixo > 0 ? rcaFixo : f.rca;
    // '00' matches no order: nothing ticked lists nothing
    m_valores = {{QStringLiteral("0"), QStringLiteral("%")},
                 {QStringLiteral("emp"), f.empresa},
                 {QStringLiteral("status"), ArrayTextosSQL(QStringList{QStringLiteral("00")} + f.status)},
                 {QStringLiteral("cli"), f.cliente},
                 {QStringLiteral("cli2"), f.cliente},
                 {QStringLiteral("rca"), rca},
                 {QStringLiteral("rca2"), rca},
                 {QStringLiteral("car"), f.carregamento},
                 {QStringLiteral("car2"), f.carregamento},
                 {QStringLiteral("nota"), f.nota},
                 {QStringLiteral("nota2"), f.nota}};
    // No column matches -1, so the first typed text rewrites the statement and the first title
    // click sorts ascending.
    UltimaColunaPesquisa = -1;
    Abrir(QString::fromUtf8(kSQLBuscaPVCB));
}

void TBuscaPVCB::Abrir(const QString &sql)
{
    m_q = std::make_unique<TConsulta>(sql);
    VincularParametrosBusca(*m_q, m_valores);
    m_q->abrir();
    // Cleared after the open, so an open that throws leaves the earlier rows in place.
    m_linhas.clear();
    for (m_q->primeiro(); !m_q->eof(); m_q->proximo()) m_linhas.push_back(LerLinhaBuscaPV(*m_q));
}

void TBuscaPVCB::PesquisarColuna(int coluna, const QString &digitado)
{
    // The arguments are evaluated before Abrir runs, so the new pattern and column are already
    // stored when it binds m_valores. The rewritten text is a string of its own and survives the
    // replacement of the query it came from.
    if (m_q) Abrir(SQLPesquisaColunaCesta(m_q->sql(), ColunasBuscaPVCB(), coluna, digitado, UltimaColunaPesquisa, m_valores));
}

namespace {

// The SELECT ordered by the clicked column: descending on a second click while ascending.
QString SQLOrdenadoPorTitulo(const QString &sql, const std::vector<TColunaBuscaCesta> &colunas, int coluna, int &ultimaColuna,
                             QHash<QString, QVariant> &valores)
{
    // The index is used unchecked; both callers test it first.
    const QString campo = QLatin1String(colunas[size_t(coluna)].campo);
    // Clicks on one column go ascending, descending, ascending. After Selecionar a first click on
    // "Número" sorts ascending although the list was opened as pvcod desc, because the column
    // remembered is -1.
    const bool descendente = coluna == ultimaColuna && !OrdenadoDescendentePor(sql, campo);
    // A title click drops the typed text, so the list is sorted without the column filter.
    valores.insert(QStringLiteral("0"), QStringLiteral("%"));
    ultimaColuna = coluna;
    return SQLOrdenadoPorCampo(sql, campo, descendente);
}

} // namespace

void TBuscaPVCB::OrdenarColuna(int coluna)
{
    if (!m_q || coluna < 0 || coluna >= int(ColunasBuscaPVCB().size())) return;
    Abrir(SQLOrdenadoPorTitulo(m_q->sql(), ColunasBuscaPVCB(), coluna, UltimaColunaPesquisa, m_valores));
}

int CorLinhaBuscaProCB(const TLinhaBuscaProCB &l)
{
    // estdisp counts whole packages and is cut, not rounded: 25 free units with uvemult 12 give 2,
    // and 5 units give 0 and this colour. Stock comes before the other tests, so a promotion
    // without stock is still maroon.
    if (l.estdisp <= Decimal()) return 0x800000;
    if (l.promocao > 0) return 0x008000;
    if (l.campanha > 0) return 0x008080;
    if (l.brinde > 0) return 0x0000FF;
    // Reached when the promotion, campaign and gift codes are all zero or less, so a discount does
    // not hide any of them.
    if (l.percdesc > Decimal()) return -1;
    return 0x000000;
}

TBuscaProCB::TBuscaProCB() = default;
TBuscaProCB::~TBuscaProCB() = default;
QString TBuscaProCB::sql() const { return m_q ? m_q->sql() : QString(); }

void TBuscaProCB::Abrir(const TContextoBuscaProCB &c)
{
    // The price function receives both codes, so the search stops here, before any query and with
    // the previous list untouched.
    if (c.plano <= 0 || c.cobranca <= 0) throw Excecao(QStringLiteral("Informe o plano de pagamento e o tipo de cobrança do pedido."));
    // The customer's price book is looked up once per opening and stays bound as :lp through later
    // typing and sorting.
    const int livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(:0, :1)"), {c.cliente, c.empresa}));
    // The representative is bound three times: for the price function, for the test whether he has
    // a product list and for the search in that list.
    m_valores = {{QStringLiteral("0"), QStringLiteral("%")}, {QStringLiteral("lp"), livro},       {QStringLiteral("rca"), c.rca},
                 {QStringLiteral("cli"), c.cliente},         {QStringLiteral("plano"), c.plano},  {QStringLiteral("tc"), c.cobranca},
                 {QStringLiteral("emp"), c.empresa},         {QStringLiteral("rca2"), c.rca},     {QStringLiteral("rca3"), c.rca}};
    UltimaColunaPesquisa = -1;
    Reabrir(QString::fromUtf8(kSQLBuscaProCB));
}

void TBuscaProCB::Reabrir(const QString &sql)
{
    // The statement limits its result to 100 rows after sorting, so m_linhas holds at most 100 and
    // another ordering may bring in different products.
    m_q = std::make_unique<TConsulta>(sql);
    VincularParametrosBusca(*m_q, m_valores);
    m_q->abrir();
    m_linhas.clear();
    TConsulta &q = *m_q;
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TLinhaBuscaProCB l;
        l.procod = q.inteiro(QStringLiteral("procod"));
        l.prodes = q.texto(QStringLiteral("prodes"));
        l.uvedes = q.texto(QStringLiteral("uvedes"));
        l.uveun = q.texto(QStringLiteral("uveun"));
        l.uvecod = q.inteiro(QStringLiteral("uvecod"));
        l.proembmaster = q.inteiro(QStringLiteral("proembmaster"));
        l.estdisp = q.decimal(QStringLiteral("estdisp"));
        // vlven comes rounded to two places and vlvenunit is that price divided by uvedivunit,
        // where null or 0 counts as 1: 24.00 with uvedivunit 12 gives 2.
        l.vlven = q.decimal(QStringLiteral("vlven"));
        l.vlvenunit = q.decimal(QStringLiteral("vlvenunit"));
        l.percdesc = q.decimal(QStringLiteral("percdesc"));
        l.promocao = q.inteiro(QStringLiteral("promocao"));
        l.campanha = q.inteiro(QStringLiteral("campanha"));
        l.brinde = q.inteiro(QStringLiteral("brinde"));
        m_linhas.push_back(std::move(l));
    }
}

void TBuscaProCB::PesquisarColuna(int coluna, const QString &digitado)
{
    // The pattern is applied in the database and not to the rows held, so typing can find products
    // that the first 100 left out.
    if (m_q) Reabrir(SQLPesquisaColunaCesta(m_q->sql(), ColunasBuscaProCB(), coluna, digitado, UltimaColunaPesquisa, m_valores));
}

void TBuscaProCB::OrdenarColuna(int coluna)
{
    if (!m_q || coluna < 0 || coluna >= int(ColunasBuscaProCB().size())) return;
    Reabrir(SQLOrdenadoPorTitulo(m_q->sql(), ColunasBuscaProCB(), coluna, UltimaColunaPesquisa, m_valores));
}
