/*
 * Builds and runs the SQL that prices products for a basket proposal and searches them for the
 * grid. The conditions become five bound arguments of f_preco, which both the reusable price join
 * and the search SELECT embed. In a search the typed text becomes a LIKE pattern, a column index
 * picks the expression to filter and sort on, and the rows read back can then be classified into a
 * colour. Text and bound values grow side by side, so each value is appended as its mark is
 * written. The two column tables share one index and must keep the same order.
 */
#include "production/baskets/PrecificacaoProposta.h"

#include <QByteArray>
#include <iterator>

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/PadraoPesquisa.h"

namespace {

// The grid's columns and the expression each is searched and sorted on in the page's own
// SELECT; the price columns are only known once priced, so they are searched on the priced
// rows.
struct ExpressaoColuna {
    const char *campo;
    // Pasted into the SQL as text, not bound, so it must come from this table and not from input.
    const char *expressao;
    // True when the expression uses alias b, which exists just in the outer select, after the
    // prices are joined; the page query can't refer to it.
    bool precificada;
};
// Indexed by the position IndiceColunaBuscaProposta returns, so entries here and in
// ColunasBuscaProposta must be added, removed or moved together. The stock expression counts whole
// packagings: estqtde 50 and estqtderes 3 with uvemult 12 give trunc(47/12) = 3, and uvemult 0
// gives null instead of a division error.
const ExpressaoColuna kExpressoes[] = {
    {"procod", "pro.procod", false},
    {"prodes", "pro.prodes", false},
    {"uvedes", "uve.uvedes", false},
    {"proembmaster", "pro.proembmaster", false},
    {"estdisp", "trunc((coalesce(estqtde,0)-coalesce(estqtderes,0)-coalesce(estqtdebloq,0)-coalesce(estqtdepend,0)"
                "-coalesce(estqtdediverg,0))/nullif(uvemult,0))", false},
    {"vlven", "b.vlven", true},
    {"vlvenunit", "b.vlvenunit", true},
    {"percdesc", "b.percdesc", true},
};

// The inner joins leave out a product without a stock row or a sold packaging, and a product with
// two sold packagings gives two rows. prodesordem keeps the whole description for the outer sort,
// because prodes is cut to 100 characters. The trailing space is needed, since the where clause is
// appended directly.
const char *const kPaginaBusca =
    "select pro.procod, cast(pro.prodes as varchar(100)) as prodes, uve.uvedes, uve.uvecod, pro.proembmaster, "
    "uve.uvedivunit, pro.prodes as prodesordem, "
    "trunc((coalesce(estqtde,0)-coalesce(estqtderes,0)-coalesce(estqtdebloq,0)-coalesce(estqtdepend,0)-coalesce(estqtdediverg,0))"
    "/nullif(uvemult,0)) as estdisp "
    "from pro "
    "join est on pro.procod = estprocod "
    "join uve on pro.procod = uveprocod and uvedispven = 'S' ";

// The five pricing values as bound integers, appended in the order the text names them.
QString ArgumentosPreco(const TCondicoesProposta &c, QVariantList &valores)
{
    QStringList args;
    // The cast gives each mark a definite type, so the call to f_preco doesn't depend on how the
    // driver types a bound value.
    for (int valor : {c.livro, c.vendedor, c.cliente, c.plano, c.cobranca})
        args << QStringLiteral("cast(%1 as integer)").arg(ParametroSQL(valores, valor));
    return args.join(QStringLiteral(", "));
}

} // namespace

// Being lateral, the join can call f_preco with the product column of the row on its left, so it
// must follow the tables that supply both columns. Values for marks earlier in the caller's text
// must already be in valores, and those for later marks are appended afterwards.
QString JuncaoPrecoProposta(const TCondicoesProposta &c, const QString &colunaProduto, const QString &colunaEmbalagem,
                            QVariantList &valores)
{
    const QString args = ArgumentosPreco(c, valores);
    // The left join keeps a row whose product has no price, with null price columns, and limit 1
    // stops the join from multiplying the caller's rows. The three texts go in through one arg
    // call, so a percent sign inside one of them isn't taken for a place mark.
    return QStringLiteral("left join lateral (select round(f.fprvlven, 2) as vlven, f.fprpercdesc as percdesc, f.fprpromcod as promocao "
                          "from f_preco(%1, cast(%2 as text), null) f where f.fprprocod = %2 and f.fprembcod = %3 limit 1) preco on true ")
        .arg(args, colunaProduto, colunaEmbalagem);
}

QVariant PrecoProdutoProposta(const TCondicoesProposta &c, int procod)
{
    QVariantList v;
    const QString juncao = JuncaoPrecoProposta(c, QStringLiteral("u.uveprocod"), QStringLiteral("u.uvecod"), v);
    QString sql = QStringLiteral("select preco.vlven from uve u ") + juncao + QStringLiteral("where u.uveprocod = ");
    sql += ParametroSQL(v, procod);
    sql += QStringLiteral(" and u.uvetipo = 'P' and u.uvedispven = 'S' order by u.uvecod limit 1");
    auto q = AbrirConsulta(sql, QVariant(v));
    // No row means no sold main packaging; a row with a null price means f_preco gave nothing for
    // it. Both come back as a null QVariant, which differs from a price of zero.
    if (q->eof() || q->nulo(0)) return {};
    return QVariant::fromValue(q->decimal(QStringLiteral("vlven")));
}

const std::vector<TColunaBuscaProposta> &ColunasBuscaProposta()
{
    static const std::vector<TColunaBuscaProposta> colunas = {
        {"procod", "Código", false},  {"prodes", "Produto", true},     {"uvedes", "Embalagem", true},
        {"proembmaster", "Master", false}, {"estdisp", "Estoque", false}, {"vlven", "Pr.Venda", false},
        {"vlvenunit", "Pr.Unit", false}, {"percdesc", "%Flex", false},
    };
    return colunas;
}

int IndiceColunaBuscaProposta(const QString &campo)
{
    const auto &c = ColunasBuscaProposta();
    for (size_t i = 0; i < c.size(); ++i)
        if (campo == QLatin1String(c[i].campo)) return int(i);
    return -1;
}

QString PadraoBuscaProposta(const QString &digitado, bool colunaTexto)
{
    QString texto = digitado.toUpper();
    // A numeric column is compared as SQL text, which has a decimal point, so a typed comma would
    // match nothing.
    if (!colunaTexto) texto.replace(u',', u'.');
    return PadraoPesquisa(texto, colunaTexto, QString());
}

TFiltroSQL SQLBuscaProposta(const TCondicoesProposta &c, int coluna, const QString &padrao)
{
    // Guards the array access below against an index past the table; a negative index selects the
    // opening search and reads no entry.
    if (coluna >= int(std::size(kExpressoes))) throw Excecao(QStringLiteral("Coluna de busca inválida."));
    const ExpressaoColuna *e = coluna >= 0 ? &kExpressoes[coluna] : nullptr;
    TFiltroSQL r;
    QVariantList &v = r.valores;
    // the page: in-line products of the company in each sold packaging, searched and sorted
    // on the column, 50 rows; a price column is searched once the rows are priced
    QString pagina = QString::fromLatin1(kPaginaBusca) + QStringLiteral("where estempparcod = ");
    pagina += ParametroSQL(v, c.empresa);
    pagina += QStringLiteral(" and coalesce(estforalinha, 'N') <> 'S' ");
    QString ordemPagina;
    if (!e) {
        // The C++ escape yields a single backslash in the SQL, the character that marks a typed
        // wildcard as literal.
        pagina += QStringLiteral("and cast(pro.prodes as varchar(30)) like ") + ParametroSQL(v, padrao) + QStringLiteral(" escape '\\' ");
        ordemPagina = QStringLiteral("pro.prodes");
    } else if (!e->precificada) {
        pagina += QStringLiteral("and upper(cast(%1 as varchar(254))) like ").arg(QString::fromLatin1(e->expressao))
                  + ParametroSQL(v, padrao) + QStringLiteral(" escape '\\' ");
        ordemPagina = QString::fromLatin1(e->expressao);
    }
    // A priced column leaves ordemPagina empty, so the page is neither sorted nor cut here: the 50
    // matches can't be known before pricing, and a limit at this point would drop valid ones. The
    // product and packaging codes break ties, so equal descriptions keep a stable order.
    if (!ordemPagina.isEmpty()) pagina += QStringLiteral("order by %1, pro.procod, uve.uvecod limit 50").arg(ordemPagina);

    // the page's products priced once each (f_preco narrowed to the product's code), every
    // packaging of the page joined to its own price
    const QString args = ArgumentosPreco(c, v);
    // pagina is read twice, for the distinct products and for the final rows, and materialized
    // makes it run once. A product with three packagings on the page costs one f_preco call. Each
    // arg applies just to the literal it follows, so the page text isn't scanned for place marks.
    // vlvenunit is null when uvedivunit is 0, and campanha is the lowest matching code whose dates
    // include today.
    QString sql = QStringLiteral("with pagina as materialized (") + pagina
                  + QStringLiteral("), precos as materialized (select f.fprprocod, f.fprembcod, round(f.fprvlven, 2) as vlven, "
                                   "f.fprpercdesc as percdesc, f.fprpromcod as promocao "
                                   "from (select distinct procod from pagina) d cross join lateral f_preco(%1, cast(d.procod as text), null) f) ")
                        .arg(args)
                  + QStringLiteral("select b.procod, b.prodes, b.uvedes, b.uvecod, b.proembmaster, b.estdisp, b.vlven, b.vlvenunit, "
                                   "b.percdesc, b.promocao, b.campanha, b.brinde from (select p.*, f.vlven, "
                                   "f.vlven / cast(nullif(p.uvedivunit, 0) as numeric) as vlvenunit, f.percdesc, f.promocao, "
                                   "(select brindeibrindecod from brinde join brindei on brindecod = brindeibrindecod "
                                   "where current_date between date(brindedtini) and date(brindedtfim) and brindeiprocod = p.procod "
                                   "order by brindeibrindecod limit 1) as campanha, 0 as brinde "
                                   "from pagina p left join precos f on f.fprprocod = p.procod and f.fprembcod = p.uvecod) b ");
    if (e && e->precificada) {
        // The price is matched as text with its two decimals, so the pattern "1.5%" finds 1.50 and
        // 1.55. A row without a price compares as null and drops out, even with the pattern "%".
        sql += QStringLiteral("where upper(cast(%1 as varchar(254))) like ").arg(QString::fromLatin1(e->expressao)) + ParametroSQL(v, padrao)
               + QStringLiteral(" escape '\\' order by %1, b.procod, b.uvecod limit 50").arg(QString::fromLatin1(e->expressao));
    } else if (e) {
        // The rows are sorted again because a join doesn't promise to keep the order of the page.
        // The description sorts on its uncut form, the same key that chose the 50 rows.
        sql += QStringLiteral("order by %1, b.procod, b.uvecod").arg(qstrcmp(e->campo, "prodes") == 0 ? QStringLiteral("b.prodesordem")
                                                                                            : QStringLiteral("b.") + QString::fromLatin1(e->campo));
    } else {
        sql += QStringLiteral("order by b.prodesordem, b.procod, b.uvecod");
    }
    r.sql = sql;
    return r;
}

std::vector<TLinhaBuscaProposta> BuscarProdutosProposta(const TCondicoesProposta &c, int coluna, const QString &padrao)
{
    const TFiltroSQL f = SQLBuscaProposta(c, coluna, padrao);
    TConsulta q(f.sql);
    // Values are bound by position, so the list must be passed in the order SQLBuscaProposta
    // filled it.
    for (int i = 0; i < f.valores.size(); ++i) q.definirParametro(i, f.valores[i]);
    AbrirTabela(q);
    std::vector<TLinhaBuscaProposta> linhas;
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TLinhaBuscaProposta l;
        l.procod = q.inteiro(QStringLiteral("procod"));
        l.prodes = q.texto(QStringLiteral("prodes"));
        l.uvedes = q.texto(QStringLiteral("uvedes"));
        l.uvecod = q.inteiro(QStringLiteral("uvecod"));
        l.proembmaster = q.inteiro(QStringLiteral("proembmaster"));
        l.estdisp = q.decimal(QStringLiteral("estdisp"));
        // Tells a missing price from a price of zero, which the decimal alone wouldn't show.
        l.temPreco = !q.nulo(QStringLiteral("vlven"));
        l.vlven = q.decimal(QStringLiteral("vlven"));
        // The SELECT leaves this quotient unrounded: 10.00 over a uvedivunit of 3 becomes 3.33
        // here.
        l.vlvenunit = q.decimal(QStringLiteral("vlvenunit")).arredondadoPar(2);
        l.percdesc = q.decimal(QStringLiteral("percdesc"));
        l.promocao = q.inteiro(QStringLiteral("promocao"));
        l.campanha = q.inteiro(QStringLiteral("campanha"));
        l.brinde = q.inteiro(QStringLiteral("brinde"));
        linhas.push_back(l);
    }
    return linhas;
}

CorBuscaProposta CorLinhaBuscaProposta(const TLinhaBuscaProposta &l)
{
    // Tested first, so a product on promotion with less than one whole packaging in stock still
    // shows as out of stock.
    if (l.estdisp < Decimal(1)) return CorBuscaProposta::SemEstoque;
    if (l.promocao >= 1) return CorBuscaProposta::Promocao;
    if (l.campanha >= 1) return CorBuscaProposta::Campanha;
    if (l.brinde >= 1) return CorBuscaProposta::Brinde;
    // A discount of 0.75 has whole part 0 and stays Normal, while 1.25 gives Flexivel.
    if (l.percdesc.parteInteira() > 0) return CorBuscaProposta::Flexivel;
    return CorBuscaProposta::Normal;
}
