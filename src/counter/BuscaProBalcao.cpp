/*
 * Builds the product list's SQL, runs it and copies the rows into memory, so readers of the list
 * work on plain structures rather than an open query. A key goes through Teclar, which filters it,
 * updates the typed text and, once the text is long enough, has BuscarPorColuna rewrite the stored
 * SQL and Reabrir run it. The SQL text outlives each run: a change of the stock or promotion box
 * shows after the text is rebuilt, while the order's context values are read afresh at each
 * opening.
 */
#include "counter/BuscaProBalcao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ParametrosSQL.h"
#include "framework/db/PlanoPorValores.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/search/PadraoPesquisa.h"

#include <QHash>

namespace {

// The list's select list, joins and conditions. Every value is a named parameter bound by
// VincularBuscaPro; the price comes from f_preco for each product of the candidate rows.
const char *const kSelectBuscaPro =
    "select procod, cast(prodes as varchar(100)) as prodes, uvedes, uveun, uvecod, proembmaster, proref, uvecodbar, "
    "trunc((coalesce(estqtde,0)-coalesce(estqtderes,0)-coalesce(estqtdebloq,0)-coalesce(estqtdepend,0)-coalesce(estqtdediverg,0))"
    "/nullif(uvemult,0)) as estdisp, "
    "estqtdecont, round(fprvlven,2) as vlven, round(fprvlven,2)/cast(nullif(uvedivunit,0) as numeric) as vlvenunit, "
    "fprpercdesc as percdesc, fprpromcod as promocao, "
    "(select min(brindeibrindecod) from brinde join brindei on brindeibrindecod = brindecod "
    "where brindeiprocod = procod and current_date between brindedtini and brindedtfim) as campanha, "
    "0 as brinde, proarqfoto "
    "from pro "
    "join est on procod = estprocod and estempparcod = :emp and coalesce(estdispven,'S') <> 'N' and coalesce(estforalinha,'N') <> 'S' "
    "join uve on procod = uveprocod and uvedispven = 'S' "
    "join lateral f_preco(:lp, :rca, :cli, :plano, :tc, procod::text, null) preco on uvecod = fprembcod "
    "where 1 = 1 "
    "and (not exists (select 1 from rcapro where rcaprorcaparcod = :rcarestr) "
    "or exists (select 1 from rcapro where rcaprorcaparcod = :rcaprod and rcaproprocod = procod)) ";

// The exact code conditions, by column: the column never comes from input.
QString CondicaoCodigoBuscaPro(const QString &coluna)
{
    // The cast makes this a text comparison, so a typed "0123" does not match product 123. An
    // unknown column falls through to the empty string, which DefinirBuscaCodigo takes as the sign
    // to refuse it.
    if (coluna == QLatin1String("procod")) return QStringLiteral("and cast(procod as varchar(20)) = :codigo ");
    if (coluna == QLatin1String("proref")) return QStringLiteral("and cast(proref as varchar(20)) = :codigo ");
    if (coluna == QLatin1String("uvecodbar")) return QStringLiteral("and cast(uvecodbar as varchar(20)) = :codigo ");
    return {};
}

// Must stay the same expression as estdisp in the select list, or the filter and the shown stock
// would disagree. Stock counts in whole packagings: 11 units in a packaging of 12 truncate to 0
// and the row is left out, as it is when uvemult is 0 or null.
const QString kEstoqueBuscaPro = QStringLiteral(
    "and trunc((coalesce(estqtde,0)-coalesce(estqtderes,0)-coalesce(estqtdebloq,0)-coalesce(estqtdepend,0)-coalesce(estqtdediverg,0))"
    "/nullif(uvemult,0)) > 0 ");

} // namespace

void VincularParametrosBusca(TConsulta &q, const QHash<QString, QVariant> &valores)
{
    // The conversion lists the parameter names by position, and each position is filled by a
    // lookup in the map. Map entries that the text does not use, such as "codigo" without a code
    // search, are simply not read; a name absent from the map would bind an empty QVariant.
    const SQLConvertido conv = ConverterParametros(q.sql());
    for (int i = 0; i < conv.nomes.size(); ++i) q.definirParametro(i, valores.value(conv.nomes[i]));
}

QChar FiltrarTeclaBusca(QChar tecla, bool colunaTexto)
{
    // The filter changes the key in place, so the tests below see its result. The quote, the
    // percent sign and the semicolon are dropped whatever the column; a typed percent sign would
    // otherwise act as a wildcard in the LIKE pattern.
    FiltrarTeclaPesquisa(tecla, colunaTexto ? ModoDigitacao::Texto : ModoDigitacao::Numerico, false);
    if (tecla == u'\'' || tecla == u'%' || tecla == u';') return {};
    return tecla;
}

const std::vector<TColunaBuscaPro> &ColunasBuscaPro()
{
    // The position in this list is the column number that Teclar, BuscarPorColuna and
    // PadraoDigitado receive, so reordering it changes their meaning; the starting
    // UltimaColunaBusca of 3 is "prodes".
    static const std::vector<TColunaBuscaPro> colunas = {
        {"procod", "Código", false},      {"proref", "Referência", true}, {"uvecodbar", "Cod. Barras", true},
        {"prodes", "Produto", true},      {"uvedes", "Embalagem", true},  {"vlven", "Pr.Venda", false},
        {"vlvenunit", "Pr.Unit", false},  {"percdesc", "%Flex", false},   {"estdisp", "Estoq.Lj 1", false},
        {"estqtdecont", "Estoq.Lj 2", false},
    };
    return colunas;
}

int IndiceColunaBuscaPro(const QString &campo)
{
    const auto &c = ColunasBuscaPro();
    for (size_t i = 0; i < c.size(); ++i)
        if (campo == QLatin1String(c[i].campo)) return int(i);
    return -1;
}

int CorLinhaBuscaPro(const TLinhaBuscaPro &l)
{
    // Order decides: a promotional product without stock is still maroon. For the last test a
    // discount of 0.75 has whole part 0 and stays black, while 1.50 gives -1.
    if (!(l.estdisp > Decimal(0))) return 0x800000;
    if (l.promocao > 0) return 0x0000FF;
    if (l.campanha > 0) return 0x008080;
    if (l.brinde > 0) return 0x008000;
    if (l.percdesc.parteInteira() > 0) return -1;
    return 0x000000;
}

TDMPVBalcaoBuscaPro::TDMPVBalcaoBuscaPro() = default;
TDMPVBalcaoBuscaPro::~TDMPVBalcaoBuscaPro() = default;

void TDMPVBalcaoBuscaPro::DefinirBuscaCodigo(const QString &coluna, const QString &valor)
{
    // Checked before anything is stored, so a refused column leaves the earlier code search as it
    // was. The new code enters the SQL when the text is next built, for example by
    // RecarregarBusca.
    if (CondicaoCodigoBuscaPro(coluna).isEmpty()) throw Excecao(QStringLiteral("Coluna de busca inválida: ") + coluna);
    m_colunaCodigo = coluna;
    m_valorCodigo = valor;
}

QString TDMPVBalcaoBuscaPro::MontarSQLBusca() const
{
    // The pattern is compared with the first 30 characters of the description. An exact code is
    // added to this condition rather than replacing it, so searching by code alone needs the
    // pattern "%".
    QString s = QString::fromUtf8(kSelectBuscaPro) + QStringLiteral("and cast(prodes as varchar(30)) like :texto ");
    if (!m_valorCodigo.isEmpty()) s += CondicaoCodigoBuscaPro(m_colunaCodigo);
    if (!semEstoque) s += kEstoqueBuscaPro;
    if (promocao) s += QStringLiteral("and fprpromcod > 0 ");
    s += QStringLiteral("order by prodes , uvemult limit :limite");
    return s;
}

void TDMPVBalcaoBuscaPro::RecarregarBusca(const QString &padrao)
{
    // Building the text anew also brings back the order by description; an exact code still set
    // stays in force.
    m_sql = MontarSQLBusca();
    Reabrir(padrao);
}

void TDMPVBalcaoBuscaPro::BuscarPorColuna(int coluna)
{
    const auto &c = ColunasBuscaPro();
    if (coluna < 0 || coluna >= int(c.size())) return;
    // Cleared before the text is built, otherwise the code condition would still narrow the column
    // search.
    m_valorCodigo.clear();
    const QString campo = QLatin1String(c[size_t(coluna)].campo);
    m_sql = SQLOrdenadoPorCampo(MontarSQLBusca(), campo, PesquisaDecrescente);
    UltimaColunaPesquisa = coluna;
}

void TDMPVBalcaoBuscaPro::Fechar()
{
    // The SQL, the last pattern and the typed text are kept, so Reabrir can run the same search
    // again.
    m_aberta = false;
    m_linhas.clear();
}

void TDMPVBalcaoBuscaPro::Reabrir(const QString &padrao)
{
    // Closing first means that a failing query leaves an empty, closed list instead of rows priced
    // for an earlier context.
    Fechar();
    // An existing text is reused with the sort and conditions it was built with.
    if (m_sql.isEmpty()) m_sql = MontarSQLBusca();
    const int livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(:0,:1)"), {contexto.cliente, contexto.empresa}));
    // the typed text may find a few products (found by the trigram index, then priced) or most of
    // the register (walked in the listed order, priced until the list is full): planned each time
    PlanejarComValores(m_sql);
    TConsulta q(m_sql);
    VincularParametrosBusca(q, {{QStringLiteral("emp"), contexto.empresa},
                         {QStringLiteral("lp"), livro},
                         {QStringLiteral("rca"), contexto.rca},
                         {QStringLiteral("cli"), contexto.cliente},
                         {QStringLiteral("plano"), contexto.plano},
                         {QStringLiteral("tc"), contexto.cobranca},
                         {QStringLiteral("rcarestr"), contexto.rca},
                         {QStringLiteral("rcaprod"), contexto.rca},
                         {QStringLiteral("texto"), padrao},
                         {QStringLiteral("codigo"), m_valorCodigo},
                         {QStringLiteral("limite"), 100}});
    q.abrir();
    m_linhas.reserve(size_t(q.quantidadeLinhas()));
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TLinhaBuscaPro l;
        l.procod = q.inteiro(QStringLiteral("procod"));
        l.proref = q.texto(QStringLiteral("proref"));
        l.prodes = q.texto(QStringLiteral("prodes"));
        l.uvedes = q.texto(QStringLiteral("uvedes"));
        l.uveun = q.texto(QStringLiteral("uveun"));
        l.uvecod = q.inteiro(QStringLiteral("uvecod"));
        l.uvecodbar = q.texto(QStringLiteral("uvecodbar"));
        l.proembmaster = q.inteiro(QStringLiteral("proembmaster"));
        l.estdisp = q.decimal(QStringLiteral("estdisp"));
        l.estqtdecont = q.decimal(QStringLiteral("estqtdecont"));
        l.vlven = q.decimal(QStringLiteral("vlven"));
        l.vlvenunit = q.decimal(QStringLiteral("vlvenunit"));
        l.percdesc = q.decimal(QStringLiteral("percdesc"));
        l.promocao = q.inteiro(QStringLiteral("promocao"));
        l.campanha = q.inteiro(QStringLiteral("campanha"));
        l.brinde = q.inteiro(QStringLiteral("brinde"));
        l.proarqfoto = q.texto(QStringLiteral("proarqfoto"));
        m_linhas.push_back(std::move(l));
    }
    // Set after the last row is read, so an error while reading leaves the list marked as closed.
    m_padrao = padrao;
    m_aberta = true;
}

QString TDMPVBalcaoBuscaPro::PadraoDigitado(int coluna) const
{
    const auto &c = ColunasBuscaPro();
    if (coluna < 0 || coluna >= int(c.size())) return QStringLiteral("%");
    return PadraoPesquisa(digitado, c[size_t(coluna)].texto, QLatin1String(c[size_t(coluna)].campo));
}

TeclaBuscaPro TDMPVBalcaoBuscaPro::Teclar(QChar tecla, int coluna)
{
    const auto &c = ColunasBuscaPro();
    if (coluna < 0 || coluna >= int(c.size())) return TeclaBuscaPro::Ignorada;
    tecla = FiltrarTeclaBusca(tecla, c[size_t(coluna)].texto);
    if (tecla.isNull()) return TeclaBuscaPro::Ignorada;
    if (tecla == u'\r') return TeclaBuscaPro::Inserir;
    if (tecla == QChar(27)) return TeclaBuscaPro::Fechar;
    // A blank at the start is not added, but the steps below still run.
    if (tecla == u'\b') digitado.chop(1);
    else if (!(tecla == u' ' && digitado.isEmpty())) digitado += tecla.toUpper();

    const QString campo = QLatin1String(c[size_t(coluna)].campo);
    // Erasing the last character brings back the unfiltered list in its standard order.
    if (digitado.isEmpty()) RecarregarBusca(QStringLiteral("%"));
    // Typing "ARR" on the description searches at the third letter; "A" and "AR" only change the
    // typed text. Erasing back to "AR" leaves the rows found for "ARR" on show.
    if (campo == QLatin1String("prodes") && digitado.size() < 3) return TeclaBuscaPro::Digitada;
    if (campo == QLatin1String("uvecodbar") && digitado.size() < 5) return TeclaBuscaPro::Digitada;
    BuscarPorColuna(coluna);
    Reabrir(PadraoDigitado(coluna));
    return TeclaBuscaPro::Buscou;
}

TDMPVBalcaoBuscaPro &DMPVBalcaoBuscaPro()
{
    static TDMPVBalcaoBuscaPro dm;
    return dm;
}
