/*
 * Builds the SQL of the price queries and, for some of them, runs it. A query is put together
 * piece by piece in a TSQLMontado, which keeps the text and the list of bound values in step, so
 * pieces can be left out without renumbering the rest. Typed text travels as a bound value; column
 * and table names, which cannot be bound, come from integer codes or a fixed list. Columns of a
 * price book are read first and then shape the quotation and suggestion queries, so their order
 * matters to both.
 */
#include "pricing/queries/ConsultasPreco.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/PadraoPesquisa.h"

namespace {
// The composed description of a packaging: segment (else the product's description), brand
// and sub-segment (else the packaging's description), joined by single blanks.
const char *const kDescricaoCompostaPreco =
    "trim(concat_ws(' ', coalesce(nullif(trim(seg.segdes), ''), pro.prodes), nullif(trim(marcas.marcasdes), ''), "
    "coalesce(nullif(trim(sseg.ssegdes), ''), u.uvedes)))";

// A code filter appended when the code is set.
void FiltroCodigoPreco(TSQLMontado &s, const char *texto, int codigo)
{
    if (codigo > 0) s.adicionar(QString::fromLatin1(texto), codigo);
}
} // namespace

// Appends a piece with its value. The marker number is the count of values so far, so the first
// value becomes :0 and the third :2. If the piece repeats %1, each place gets the same marker.
void TSQLMontado::adicionar(const QString &texto, const QVariant &valor)
{
    sql += texto.arg(QStringLiteral(":") + QString::number(valores.size()));
    // Must come after the marker is built from the list size; the other way round the numbers
    // would start at 1. The value itself does not pass through arg, so a "%1" typed in a search
    // text is left as it is.
    valores << valor;
}

// The inner query finds the packagings of one book with their base price; the outer one adds the
// eight column prices and labels. With book, supplier and brand set, the values are bound as :0,
// :1 and :2; without the supplier the brand becomes :1.
TSQLMontado SQLConsultaPreco(const TFiltroConsultaPreco &f)
{
    TSQLMontado s;
    // the first payment plan of each of the eight columns: its average term and the factor of
    // its financial charge ("%Fin.", a percentage over the base price)
    s.adicionar(QStringLiteral("with colunas as (select distinct on (plpgcol) plpgcol as col, plpgpzmedio as pz, "
                               "1 + coalesce(plpgpercfin, 0) / 100 as fator "
                               "from plpg where plpgtipo = 'P' and plpgcol between 1 and 8 order by plpgcol, plpgcod) "
                               "select x.procod, x.prodes, x.uvedes, x.uvemult, x.preco, x.precounit"));
    // A column without a payment plan has a null factor through the left join, so its price is
    // null rather than the base price.
    for (int n = 1; n <= 8; ++n)
        s.adicionar(QStringLiteral(", x.preco * c%1.fator as preco%1").arg(n));
    // The label joins the column number and the whole part of the average term: column 1 with a
    // term of 7 reads "C1 - 07". Without a plan the label is null.
    for (int n = 1; n <= 8; ++n)
        s.adicionar(QStringLiteral(", 'C%1 - ' || lpad(trunc(c%1.pz)::bigint::text, 2, '0') as coldes%1").arg(n));
    // The base price is computed once per packaging in the lateral join, and the unit price and
    // markup reuse it. A zero divisor gives a null unit price instead of an error. The markup is
    // measured on the purchase cost: cost 80 and price 100 give 25.00; a null or zero cost gives
    // 0.
    s.adicionar(QStringLiteral(", x.lpcod, x.lpdes, x.uvecod, x.markup from ("
                               "select p.procod, p.prodes, u.uvedes, u.uvemult, u.uvecod, l.lpcod, l.lpdes, b.preco, "
                               "b.preco / nullif(u.uvedivunit, 0) as precounit, "
                               "case when coalesce(e.estcustocompra, 0) > 0 "
                               "then round((b.preco - e.estcustocompra) / e.estcustocompra * 100, 2) else 0.0 end as markup "
                               "from uve u join pro p on p.procod = u.uveprocod join lp l on l.lpcod = %1 "
                               "join preco pr on pr.precolpcod = l.lpcod and pr.precoprocod = p.procod "
                               "join est e on e.estprocod = p.procod and e.estempparcod = l.lpempparcod "
                               "cross join lateral (select f_preco_base_embalagem(pr.precovlvendaatual, u.uvemult, u.uvepercdifpreco) as preco) b "),
                f.livro);
    // An inner join, so products without a link to this supplier in the book's company drop out.
    if (f.fornecedor > 0)
        s.adicionar(QStringLiteral("join fpe on fpeprocod = p.procod and fpeempparcod = e.estempparcod and fpeforparcod = %1 "), f.fornecedor);
    s.adicionar(QStringLiteral("where u.uvedispven = 'S' and u.uvetipo = 'P' "));
    FiltroCodigoPreco(s, "and p.promarcascod = %1 ", f.marca);
    FiltroCodigoPreco(s, "and p.prodeppcod = %1 ", f.departamento);
    FiltroCodigoPreco(s, "and p.prosecpcod = %1 ", f.secao);
    FiltroCodigoPreco(s, "and p.procatcod = %1 ", f.categoria);
    FiltroCodigoPreco(s, "and p.proscatcod = %1 ", f.subcategoria);
    FiltroCodigoPreco(s, "and p.profamcod = %1 ", f.familia);
    FiltroCodigoPreco(s, "and p.procod = %1 ", f.produto);
    if (f.estoque == TEstoqueConsulta::ComEstoque) s.adicionar(QStringLiteral("and e.estqtde > 0 "));
    if (f.estoque == TEstoqueConsulta::SemEstoque) s.adicionar(QStringLiteral("and e.estqtde <= 0 "));
    if (f.apenasDisponiveis) s.adicionar(QStringLiteral("and u.uvedispven = 'S' "));
    s.adicionar(QStringLiteral(") x"));
    // The distinct on in the first part leaves at most one row per column, so these eight joins do
    // not multiply the packagings.
    for (int n = 1; n <= 8; ++n) s.adicionar(QStringLiteral(" left join colunas c%1 on c%1.col = %1").arg(n));
    s.adicionar(QStringLiteral(" order by x.procod, x.uvemult, x.uvecod"));
    return s;
}

namespace {
// The shared start of both product searches. It ends after the joins with a blank, and the caller
// adds the where. The join to conf limits the prices to the book that the company's settings name.
// The unit price divides by the packaging's multiplier, 24 / 12 = 2, and is null when that is 0.
QString ColunasConsultaPrecoProduto()
{
    return QStringLiteral(
        "select p.procod, p.proref, p.prodes, p.prodesreduzida, u.uvecodbar, u.uvedes, u.uveun, u.uvemult, u.uvedispven, "
        "b.fprbasevl1 as vlbase, b.fprbasevl1 / nullif(u.uvemult, 0) as vlunit "
        "from f_preco_base() b join lp on lp.lpcod = b.fprbaselpcod "
        "join conf on conf.confempparcod = lp.lpempparcod and conf.conflpcod = b.fprbaselpcod "
        "join pro p on p.procod = b.fprbaseprocod join uve u on u.uveprocod = b.fprbaseprocod and u.uvecod = b.fprbaseembcod ");
}
} // namespace

// An exact match on the barcode, with no wildcards, so the text must be the whole code.
TSQLMontado SQLConsultaPrecoProdutoBarras(const QString &texto, int empresa)
{
    TSQLMontado s;
    s.adicionar(ColunasConsultaPrecoProduto() + QStringLiteral("where lp.lpempparcod = %1 "), empresa);
    s.adicionar(QStringLiteral("and u.uvecodbar = %1 order by p.procod, u.uvemult limit 50"), texto);
    return s;
}

// Tries the barcode first and the wider text search next; the first answer with rows is returned,
// so a barcode hit hides products that merely contain the same digits. The caller always gets an
// opened query, with rows or without, and owns it.
std::unique_ptr<TConsulta> ConsultarPrecoProduto(const QString &texto, int empresa)
{
    for (const TSQLMontado &s : {SQLConsultaPrecoProdutoBarras(texto, empresa), SQLConsultaPrecoProduto(texto, empresa)}) {
        auto q = std::make_unique<TConsulta>(s.sql);
        q->definirParametros(s.valores);
        q->abrir();
        if (!q->vazia()) return q;
    }
    // nothing: the last (empty) answer
    const TSQLMontado s = SQLConsultaPrecoProdutoBarras(texto, empresa);
    auto q = std::make_unique<TConsulta>(s.sql);
    q->definirParametros(s.valores);
    q->abrir();
    return q;
}

// Both branches select the same columns, as union requires. Union also drops duplicates, so a
// packaging found by both its text and its barcode is listed once.
TSQLMontado SQLConsultaPrecoProduto(const QString &texto, int empresa)
{
    // two branches, each on its own index: the products whose code, reference or description
    // contains the text, and the packaging whose barcode is the text
    const QString colunas = ColunasConsultaPrecoProduto();
    // The typed text is escaped before the outer wildcards are added, so those two keep their
    // meaning of "anything before and after".
    const QString padrao = QStringLiteral("%") + EscaparLike(texto) + QStringLiteral("%");
    TSQLMontado s;
    // The company is bound once in each branch, since each has its own where.
    s.adicionar(QStringLiteral("select * from (") + colunas + QStringLiteral("where lp.lpempparcod = %1 "), empresa);
    s.adicionar(QStringLiteral("and (cast(p.procod as text) like %1 "), padrao);
    s.adicionar(QStringLiteral("or p.proref like %1 "), padrao);
    s.adicionar(QStringLiteral("or p.prodes like %1) union "), padrao);
    s.adicionar(colunas + QStringLiteral("where lp.lpempparcod = %1 "), empresa);
    s.adicionar(QStringLiteral("and u.uvecodbar = %1) x order by x.procod, x.uvemult limit 50"), texto);
    return s;
}

QString FiltroProdutoListaPreco(const QString &texto) { return QStringLiteral("%") + EscaparLike(texto) + QStringLiteral("%"); }

// The search text is handed to f_preco as a pattern, so the products are already narrowed before
// the joins add their details.
TSQLMontado SQLListaPrecoProduto(const QString &texto, TEstoqueConsulta estoque, int empresa)
{
    TSQLMontado s;
    s.adicionar(QStringLiteral("select procod, proref, prodes, prodesreduzida, uvecodbar, uvedes, uveun, uvemult, uvedispven, estqtde, "
                               "fprvlven as vlbase, fprvlven / nullif(uvemult, 0) as vlunit, estaliqipi as aliipi, "
                               "fprvlven + (fprvlven * fprindiceipi) as vl "
                               "from f_preco((select conflpcod from conf where confempparcod = %1), null, null, null, null, "),
                empresa);
    s.adicionar(QStringLiteral("cast(%1 as text), 200) join pro on procod = fprprocod "
                               "join uve on uveprocod = fprprocod and uvecod = fprembcod "),
                FiltroProdutoListaPreco(texto));
    // A left join: a product without a stock row stays in the unfiltered list, but its null
    // quantity fails both stock conditions below.
    s.adicionar(QStringLiteral("left join est on estprocod = procod and estempparcod = %1 "), empresa);
    if (estoque == TEstoqueConsulta::ComEstoque) s.adicionar(QStringLiteral("where estqtde > 0 and "));
    else if (estoque == TEstoqueConsulta::SemEstoque) s.adicionar(QStringLiteral("where estqtde <= 0 and "));
    else s.adicionar(QStringLiteral("where "));
    // Matches any description that is not null. It always closes the where, whose earlier part
    // ends in "and " when a stock filter is set, or in "where " when none is.
    s.adicionar(QStringLiteral("cast(prodes as varchar(254)) like %1 order by procod desc"), QStringLiteral("%"));
    return s;
}

// Each column is shown unless its setting is "N"; a null setting is read as "S" and shows it.
TColunasListaPreco ColunasListaPreco(int empresa)
{
    TColunasListaPreco c;
    c.codigoBarras = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(conf_exibe_ean_tabela_preco,'S') from conf where confempparcod =:0"),
                                                empresa)) != QLatin1String("N");
    c.ipi = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(conf_exibe_ipi_tabela_preco,'S') from conf where confempparcod =:0"),
                                       empresa)) != QLatin1String("N");
    return c;
}

// The name comes from a fixed list and is joined into the SQL by the callers. The second entry for
// a customer who is not a contributor gives "tp_bl_ncontr".
QString TabelaCanalPreco(TCanalPreco canal, bool contribuinte)
{
    static const char *const tabelas[] = {"tp_tl", "tp_bl", "tp_av"};
    // A channel outside the list is brought to the nearest end, so the index stays within the
    // three names.
    const int i = qBound(0, int(canal), 2);
    return QString::fromLatin1(tabelas[i]) + (contribuinte ? QString() : QStringLiteral("_ncontr"));
}

// The order, by days and then by code, sets the place of each column in the quotation: the first
// becomes v1 there, the second v2.
std::vector<TColunaCotacao> ColunasLivroCotacao(int livro)
{
    std::vector<TColunaCotacao> r;
    auto q = AbrirConsulta(QStringLiteral("select clpdes,lpclpclpcod from lpclp join clp on lpclpclpcod=clpcod and lpclplpcod=:0 "
                                          "order by clpqtdedias, lpclpclpcod"),
                           livro);
    for (q->primeiro(); !q->eof(); q->proximo()) r.push_back({q->inteiro(QStringLiteral("lpclpclpcod")), q->texto(QStringLiteral("clpdes"))});
    return r;
}

// Takes the columns already read by ColunasLivroCotacao for the same book; with an empty list the
// query still works and has no price fields.
TSQLMontado SQLCotacaoPreco(const TFiltroCotacao &f, const std::vector<TColunaCotacao> &colunas)
{
    const QString des = QString::fromLatin1(kDescricaoCompostaPreco);
    TSQLMontado s;
    // The available quantity takes away what is reserved, blocked, pending and divergent, with
    // nulls as 0, and converts it to packagings: 100 in stock, 20 reserved and 8 blocked leave 72,
    // and 72 / 12 = 6.00. The join on uve asks for a multiplier above 0, which keeps the division
    // valid.
    s.adicionar(QStringLiteral("select pro.procod, pro.proref, ") + des + QStringLiteral(" as des, u.uveun, e.estqtde as Qtde, "
                "e.estqtderes as Reservada, e.estqtdebloq as Bloqueada, "
                "round((coalesce(e.estqtde, 0) - coalesce(e.estqtderes, 0) - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0) "
                "- coalesce(e.estqtdediverg, 0)) / u.uvemult, 2) as qtdeDisp"));
    // The field name carries the column's code and the alias its place: code 12 in first place
    // reads tp_cl_12 as v1. The code is an integer, so no free text enters the name.
    for (size_t n = 0; n < colunas.size(); ++n)
        s.adicionar(QStringLiteral(", trim(to_char(c.tp_cl_%1, '99999999.99')) as v%2").arg(colunas[n].codigo).arg(n + 1));
    s.adicionar(QStringLiteral(" from pro join est e on e.estprocod = pro.procod and e.estempparcod = %1 and coalesce(e.estdisplp, 'S') = 'S' "
                               "left join seg on seg.segcod = pro.prosegcod left join marcas on marcas.marcascod = pro.promarcascod "
                               "join uve u on u.uveprocod = pro.procod and coalesce(u.uveestempparcod, e.estempparcod) = e.estempparcod "
                               "and u.uvecom = 'S' and u.uvedivunit > 0 and u.uvemult > 0 "
                               "left join sseg on sseg.ssegcod = u.uvessegcod "),
                f.empresa);
    s.adicionar(QStringLiteral("join tabelas_preco tp on tp.tp_lp_codigo = %1 and tp.tp_pro_codigo = pro.procod and tp.tp_disp = 'S' "), f.livro);
    // The price row is keyed by the sub-segment, or by the packaging code when there is none. This
    // piece ends in "where ", so a condition has to follow.
    s.adicionar(QStringLiteral("join ") + TabelaCanalPreco(f.canal, f.contribuinte)
                    + QStringLiteral(" c on c.tp_cl_lpcod = %1 and c.tp_cl_procod = pro.procod and c.tp_cl_ssegcod = coalesce(u.uvessegcod, u.uvecod) where "),
                f.livro);
    // A supplier may be linked through fpe or fae. The in test does not repeat a product that
    // appears in both. The piece ends in "and " because the next condition is always added.
    if (f.fornecedor > 0) {
        s.adicionar(QStringLiteral("pro.procod in (select fpeprocod from fpe where fpeforparcod = %1 "), f.fornecedor);
        s.adicionar(QStringLiteral("union select faeprocod from fae where faeforparcod = %1) and "), f.fornecedor);
    }
    s.adicionar(QStringLiteral("upper(cast(") + des + QStringLiteral(" as varchar(254))) like %1 "), QStringLiteral("%"));
    if (f.produto > 0) {
        s.adicionar(QStringLiteral("and pro.procod = %1 "), f.produto);
        // The packaging counts just together with a product, and is compared with the same
        // sub-segment or packaging code that joins the price row.
        if (f.embalagem > 0) s.adicionar(QStringLiteral("and coalesce(u.uvessegcod, u.uvecod) = %1 "), f.embalagem);
    }
    s.adicionar(QStringLiteral("order by seg.segdes, marcas.marcasdes, u.uvemult, u.uvecod limit ") + QString::number(kLimiteCotacao));
    return s;
}

// Uses the same order as ColunasLivroCotacao, so it gives the code of the column that would come
// first in the quotation of that book.
int ColunaPrecoSugestao(int livro)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select lpclpclpcod  from lpclp join clp on lpclplpcod=:0 and lpclpclpcod=clpcod "
                                                       "order by clpqtdedias, lpclpclpcod limit 1 "),
                                        livro));
}

// Runs a query of its own for the price column before building the text, so it needs the database
// even when the result is not executed.
TSQLMontado SQLSugestaoCadastro(const TFiltroSugestao &f)
{
    const int coluna = ColunaPrecoSugestao(f.livro);
    // the price column's name only from the integer column code
    const QString preco = coluna > 0 ? QStringLiteral("c.tp_cl_") + QString::number(coluna) : QStringLiteral("null::numeric");
    TSQLMontado s;
    // The unit price divides the packaging price and rounds it to two places: 24 with a divisor of
    // 12 gives 2.00, and a zero divisor gives null. Missing brand and subcategory descriptions
    // become empty texts, so they sort as a group of their own.
    s.adicionar(QStringLiteral("select cast('X' as varchar(1)) as X, marcas.marcascod, coalesce(marcas.marcasdes, '') as marcasdes, "
                               "scat.scatcod, coalesce(scat.scatdes, '') as scatdes, u.uvecodbar as uve_cod_barras, "
                               "cast(") + QString::fromLatin1(kDescricaoCompostaPreco) + QStringLiteral(" as varchar(254)) as prodes, pro.proref, u.uvemult, "
                "round(") + preco + QStringLiteral(" / nullif(u.uvedivunit, 0), 2) as vun, ") + preco + QStringLiteral(" as vcx, "
                "pro.procod as uveestprocod, coalesce(u.uvessegcod, u.uvecod) as uvessegcod, u.uveun, e.estempparcod as uveestempparcod "
                "from pro join est e on e.estprocod = pro.procod and e.estempparcod = %1 and e.estdispven = 'S' "
                "left join app on app.appcod = e.estappcod "
                "join uve u on u.uveprocod = pro.procod and u.uvecom = 'S' and coalesce(u.uveestempparcod, e.estempparcod) = e.estempparcod "
                "left join seg on seg.segcod = pro.prosegcod left join marcas on marcas.marcascod = pro.promarcascod "
                "left join scat on scat.scatcod = pro.proscatcod left join sseg on sseg.ssegcod = u.uvessegcod "),
                f.empresa);
    s.adicionar(QStringLiteral("join ") + TabelaCanalPreco(f.canal, f.contribuinte)
                    + QStringLiteral(" c on c.tp_cl_lpcod = %1 and c.tp_cl_procod = pro.procod and c.tp_cl_ssegcod = coalesce(u.uvessegcod, u.uvecod) "),
                f.livro);
    // Here the supplier is a join, so duplicates would repeat the packagings. The union removes
    // them: a product linked in both fpe and fae comes out once.
    if (f.fornecedor > 0) {
        s.adicionar(QStringLiteral("join (select distinct fpeprocod from fpe where fpeforparcod = %1 "), f.fornecedor);
        s.adicionar(QStringLiteral("union select distinct faeprocod from fae where faeforparcod = %1) as forn on forn.fpeprocod = pro.procod "),
                    f.fornecedor);
    }
    // only packagings above one unit, or the one-unit packaging of a product without them
    s.adicionar(QStringLiteral("where coalesce(app.appcom, 'S') = 'S' and (u.uvemult > 1 or not exists (select 1 from uve u2 "
                               "where u2.uveprocod = pro.procod and u2.uvecom = 'S' and u2.uvemult > 1 "
                               "and coalesce(u2.uveestempparcod, e.estempparcod) = e.estempparcod)) "));
    FiltroCodigoPreco(s, "and pro.prodeppcod = %1 ", f.departamento);
    FiltroCodigoPreco(s, "and pro.prosecpcod = %1 ", f.secao);
    FiltroCodigoPreco(s, "and pro.procatcod = %1 ", f.categoria);
    FiltroCodigoPreco(s, "and pro.proscatcod = %1 ", f.subcategoria);
    FiltroCodigoPreco(s, "and pro.prosegcod = %1 ", f.segmento);
    FiltroCodigoPreco(s, "and pro.promarcascod = %1 ", f.marca);
    // Positions 3 and 5 are the brand and subcategory descriptions, so adding or moving a selected
    // field before them changes the sorting. Rows of one group stay together, as a listing with
    // group headers needs. Within a group, pro.prodes sorts by the product's own description, not
    // the composed one.
    s.adicionar(QStringLiteral("order by 3, 5, pro.prodes, u.uvemult, u.uvecod"));
    return s;
}
