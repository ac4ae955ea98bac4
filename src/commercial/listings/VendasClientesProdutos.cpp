/*
 * Turns typed filters into SQL, rows and printable HTML for three reports: customers with their
 * products, products with their customers, and customers by cattle heads. A filter is checked when
 * typed, flattened to text parameters for the print engine, and rebuilt from them by the document
 * function, which runs the queries again. The writing and reading of those parameters must
 * therefore agree on names and formats. The sales statements share one set of joins and one
 * builder of conditions, which binds values in the order their placeholders appear. The export
 * reuses the same pieces with stricter conditions.
 */
#include "commercial/listings/VendasClientesProdutos.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/text/TextoParaValor.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Shown when a report finds no rows; the document function then returns null in place of a page.
const QString kSemLinhasVendasCliPro = QStringLiteral("Nestas condições não há o que ser impresso.");

// the product as these reports name it: its segment and the packaging's sub-segment (the
// product's own description when it has no segment)
const QString kDescricaoVendasCliPro =
    QStringLiteral("cast(coalesce(segdes, prodes) || coalesce(' ' || ssegdes, '') as varchar(254))");

// The sale invoices' items not cancelled: the joins every statement of "Vendas Geral" shares.
const QString kVendasCliPro = QStringLiteral("join nf on nfparcod = cliparcod "
                                             "join opnf on opnfcod = nfopnfcod and opnftopnfcod = 'VE' "
                                             "join nfi on nfinfcod = nfcod ");

// Chooses which parts of a filter reach a statement. The listings of customers and of products
// take these defaults, so a packaging or a minimum quantity in the filter has no effect on them;
// the export by customer and product turns both on.
struct CondicoesVendasCliPro {
    bool data = true, produto = true, cliente = true, fornecedor = true, embalagem = false, quantidade = false;
};

// The filter's conditions, appended in the order their values are bound.
void condicoesVendasCliPro(QString &sql, QVariantList &v, const FiltroVendasCliPro &f, const CondicoesVendasCliPro &c)
{
    // The coalesce keeps invoices with a null status: a plain null <> 'EX' is not true and would
    // drop them. This condition is also unconditional, so that each later one can start with
    // "and".
    sql += QStringLiteral(" where coalesce(nfsta, '') <> 'EX'");
    if (c.data && !f.qualquerData) {
        // one placeholder per statement: they are numbered in the order they are taken
        sql += QStringLiteral(" and nfdtemi between cast(") + ParametroSQL(v, f.inicio);
        sql += QStringLiteral(" as date) and cast(") + ParametroSQL(v, f.fim) + QStringLiteral(" as date)");
    }
    // The packaging is looked at only inside the product's condition, so without a product it is
    // ignored.
    if (c.produto && f.produto) {
        sql += QStringLiteral(" and nfiprocod = ") + ParametroSQL(v, *f.produto);
        if (c.embalagem && f.embalagem) sql += QStringLiteral(" and nfipuvessegcod = ") + ParametroSQL(v, *f.embalagem);
    }
    // Tests each invoice item by itself, before any sum, on the quantity less the bonus. An item
    // of 12 with 2 given as bonus counts as 10, and "above 10" leaves it out because the
    // comparison is strict.
    if (c.quantidade && f.qtdeAcima)
        sql += QStringLiteral(" and nfiqtde - coalesce(nfi_qtde_bon, 0) > cast(") + ParametroSQL(v, f.qtdeAcima->paraTexto())
               + QStringLiteral(" as numeric)");
    if (c.cliente && f.cliente) sql += QStringLiteral(" and nfparcod = ") + ParametroSQL(v, *f.cliente);
    // a product linked to the supplier in any company, counted once
    if (c.fornecedor && f.fornecedor)
        sql += QStringLiteral(" and exists (select 1 from fpe s where s.fpeprocod = nfiprocod and s.fpeforparcod = ")
               + ParametroSQL(v, *f.fornecedor) + u')';
}

QString dinheiroVendasCliPro(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }
QString quantidadeVendasCliPro(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.####"), d); }
QString htmlVendasCliPro(const QString &t) { return t.toHtmlEscaped(); }
// ISO text, which FiltroVendasCliProDosParametros parses back with the same format; an invalid
// date travels as an empty string.
QString textoDataVendasCliPro(const QDate &d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }
QString textoCodigoVendasCliPro(const std::optional<int> &c) { return c ? QString::number(*c) : QString(); }

// A blank parameter means no filter, while text that is not a whole number raises an error naming
// the parameter, so a damaged value cannot silently widen the report.
std::optional<int> codigoParametroVendasCliPro(const TParametrosRAV &p, const char *nome)
{
    const QString t = p.Valor(QString::fromLatin1(nome)).trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("Parâmetro %1 inválido.").arg(QString::fromLatin1(nome)));
    return n;
}

// Keeps null apart from zero: a customer with no herd recorded prints an empty cell, one recorded
// with 0 heads prints "0".
std::optional<int> inteiroOpcionalVendasCliPro(const TConsulta &q, const char *coluna)
{
    const QString nome = QString::fromLatin1(coluna);
    if (q.nulo(nome)) return std::nullopt;
    return q.inteiro(nome);
}

// A row of cells; the columns listed are numbers, aligned right.
QString linhaVendasCliPro(const QStringList &celulas, const QList<int> &numericas, bool titulo = false)
{
    QString r = QStringLiteral("<tr>");
    for (int i = 0; i < celulas.size(); ++i) {
        // Escaped before the bold tags are added; the other way round the tags themselves would
        // show as text, and a name holding "&" or "<" would break the table.
        const QString t = htmlVendasCliPro(celulas.at(i));
        // Both texts go in one arg call, which fills the markers in a single pass, so a cell
        // containing "%1" or "%2" is printed as it is.
        r += QStringLiteral("<td%1>%2</td>")
                 .arg(numericas.contains(i) ? QStringLiteral(" align=\"right\"") : QString(),
                      titulo ? QStringLiteral("<b>") + t + QStringLiteral("</b>") : t);
    }
    return r + QStringLiteral("</tr>");
}

QString cabecalhoVendasCliPro(const TParametrosRAV &p, const QString &titulo)
{
    return QStringLiteral("<h3>%1</h3><p><b>%2</b></p>").arg(htmlVendasCliPro(p.Valor(QStringLiteral("EMPRESA"))), htmlVendasCliPro(titulo));
}

QString periodoVendasCliPro(const FiltroVendasCliPro &f)
{
    if (f.qualquerData) return QStringLiteral("Período: qualquer data");
    return QStringLiteral("Período: %1 a %2").arg(f.inicio.toString(QStringLiteral("dd/MM/yyyy")), f.fim.toString(QStringLiteral("dd/MM/yyyy")));
}

// The caller owns the document. The HTML names no font, so the whole report takes the default set
// here.
std::unique_ptr<QTextDocument> documentoVendasCliPro(const QString &html)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Verdana"), 8));
    doc->setHtml(html);
    return doc;
}

// The order is tied to celulasProdutoVendasCliPro and to the column numbers {0, 2, 3} that the
// documents align right; moving a column means changing all of them.
const QStringList kTitulosProdutosVendasCliPro{QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Qtde"),
                                               QStringLiteral("Valor"), QStringLiteral("Fornecedor")};
// Same bond with celulasClienteVendasCliPro and the right-aligned columns {0, 6, 7, 9, 10}: code,
// cattle heads, area, quantity and value.
const QStringList kTitulosClientesVendasCliPro{QStringLiteral("Código"), QStringLiteral("Cliente"), QStringLiteral("Telefone"),
                                               QStringLiteral("Cidade"), QStringLiteral("UF"), QStringLiteral("Últ.Compra"),
                                               QStringLiteral("Cab.Gado"), QStringLiteral("Área"), QStringLiteral("Vendedor"),
                                               QStringLiteral("Qtde"), QStringLiteral("Valor")};

// Yields exactly one cell per customer title: a missing date, herd or area becomes an empty string
// rather than being skipped, which would shift the later cells to the left.
QStringList celulasClienteVendasCliPro(const ClienteVendasCliPro &c)
{
    return {QString::number(c.codigo), c.nome, c.telefone, c.cidade, c.uf,
            c.dtultcompra.isValid() ? c.dtultcompra.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
            c.cabecas_gado ? QString::number(*c.cabecas_gado) : QString(), c.area_venda ? QString::number(*c.area_venda) : QString(),
            c.vendedor, quantidadeVendasCliPro(c.qtde), dinheiroVendasCliPro(c.valor)};
}

QStringList celulasProdutoVendasCliPro(const ProdutoVendasCliPro &p)
{
    return {QString::number(p.cod), p.produto, quantidadeVendasCliPro(p.qtde), dinheiroVendasCliPro(p.valor), p.fornecedor};
}

} // namespace

// Accepts 1 to 12 digits with up to 4 decimals after a comma or a point, and no sign or thousands
// mark. "12,5" gives 12.5 and "1.234,5" is refused, while "1.234" is read as one and a fraction,
// not as a thousand. Blank text is no value, not zero.
std::optional<Decimal> ValorDigitadoVendasCliPro(const QString &texto, const QString &nome)
{
    QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    static const QRegularExpression numero(QStringLiteral("^[0-9]{1,12}([.,][0-9]{1,4})?$"));
    if (!numero.match(t).hasMatch()) throw Excecao(QStringLiteral("%1 \"%2\" não é um valor válido").arg(nome, t));
    // The pattern lets through at most one separator, so this can only turn a decimal comma into a
    // point, never a thousands mark.
    t.replace(u',', u'.');
    return Decimal::deTexto(t);
}

// Collects what was typed into a filter, raising an error at the first field that fails; the codes
// and the quantity are checked before the period, so their messages come first.
FiltroVendasCliPro FiltroVendasCliProDigitado(bool qualquerData, const QDate &inicio, const QDate &fim, const QString &produto,
                                              const QString &embalagem, const QString &cliente, const QString &fornecedor,
                                              const QString &qtdeAcima)
{
    FiltroVendasCliPro f;
    f.qualquerData = qualquerData;
    f.inicio = inicio;
    f.fim = fim;
    f.produto = CodigoDigitado(produto, QStringLiteral("Produto"));
    // Without a product the packaging text is not even parsed, so whatever is left in that field
    // raises no error.
    f.embalagem = f.produto ? CodigoDigitado(embalagem, QStringLiteral("Embalagem")) : std::nullopt;
    f.cliente = CodigoDigitado(cliente, QStringLiteral("Cliente"));
    f.fornecedor = CodigoDigitado(fornecedor, QStringLiteral("Fornecedor"));
    f.qtdeAcima = ValorDigitadoVendasCliPro(qtdeAcima, QStringLiteral("Qtde Acima de :"));
    // The dates matter only when a period was asked for; with any date allowed, invalid ones are
    // kept in the filter and go unused.
    if (!qualquerData && (!inicio.isValid() || !fim.isValid())) throw Excecao(QStringLiteral("Informe o período."));
    return f;
}

// Expects five values: the code or the description pattern, the company twice, and the supplier
// twice, where 0 in the first supplier mark switches that condition off. A product comes back once
// for each of its packagings on sale, which is why the packaging code is part of the row.
QString SQLProdutoVendasCliPro(bool lista)
{
    const QString sql = QStringLiteral(
        "select procod as \"Código\", uvessegcod as \"Embalagem\", %1 as \"Descrição\", proref as \"Referência\" "
        "from pro left join seg on segcod = prosegcod join uve on uveestprocod = procod join sseg on ssegcod = uvessegcod "
        "where %2 and uveestempparcod = :1 and uvecom = 'S' "
        "and exists (select 1 from est where estprocod = procod and estempparcod = :2 and estdispven = 'S') "
        "and exists (select 1 from tabelas_preco where tp_lp_codigo = 1 and tp_pro_codigo = procod and tp_disp = 'S') "
        "and (cast(:3 as integer) = 0 or exists (select 1 from fpe where fpeprocod = procod and fpeforparcod = :4)) "
        "order by 3");
    // In list mode the text is matched against the whole composed description, segment and
    // packaging included, the same expression that is shown; otherwise the product code must be
    // equal.
    return sql.arg(kDescricaoVendasCliPro, lista ? kDescricaoVendasCliPro + QStringLiteral(" like :0") : QStringLiteral("procod = :0"));
}

// One row per customer with the sums of its sale items. Customers without a matching sale drop out
// through the inner joins, while those without a town or a seller stay, since these two are left
// joins.
TFiltroSQL SQLClientesVendasCliPro(const FiltroVendasCliPro &f)
{
    TFiltroSQL r;
    r.sql = QStringLiteral("select c.parcod as codigo, c.pardes as nome, c.parfone as telefone, mundes as cidade, munufsigla as uf, "
                           "cliducomp as dtultcompra, cli_cabecas_gado as cabecas_gado, cli_av_codigo as area_venda, "
                           "cast(r.pardes as varchar(254)) as vendedor, sum(nfiqtde - coalesce(nfi_qtde_bon, 0)) as qtde, "
                           "sum(nfivl) as valor "
                           "from cli join par c on c.parcod = cliparcod "
                           "left join mun on muncod = c.parmuncod "
                           "left join par r on r.parcod = clircaparcod ")
            + kVendasCliPro;
    condicoesVendasCliPro(r.sql, r.valores, f, {});
    // Grouping starts at the customer's code, so two customers of the same name keep separate
    // rows; the code also settles their order.
    r.sql += QStringLiteral(" group by c.parcod, c.pardes, c.parfone, mundes, munufsigla, cliducomp, cli_cabecas_gado, cli_av_codigo, r.pardes "
                            "order by nome, codigo");
    return r;
}

// Works in two steps: the inner select gives each item its description and supplier, and the outer
// one sums. The description carries the packaging sold, so one product code can fill several rows,
// one per packaging. The supplier depends on the invoicing company, so a product sold by two
// companies with different principal suppliers is split too; if a company has several principal
// ones, the lowest code is taken.
TFiltroSQL SQLProdutosVendasCliPro(const FiltroVendasCliPro &f)
{
    TFiltroSQL r;
    r.sql = QStringLiteral("select n.nfiprocod as cod, n.prodes as produto, sum(n.qtde) as qtde, sum(n.valor) as valor, "
                           "cast(fp.pardes as varchar(254)) as fornecedor "
                           "from (select nfiprocod, ")
            + kDescricaoVendasCliPro
            + QStringLiteral(" as prodes, nfiqtde - coalesce(nfi_qtde_bon, 0) as qtde, nfivl as valor, "
                             // the product's principal supplier in the invoicing company
                             "(select min(p.fpeforparcod) from fpe p where p.fpeprocod = nfiprocod and p.fpeempparcod = nfempparcod "
                             "and p.fpetipo = 'P') as forn "
                             "from cli ")
            + kVendasCliPro
            + QStringLiteral("join pro on procod = nfiprocod left join seg on segcod = prosegcod left join sseg on ssegcod = nfipuvessegcod");
    // Must be appended before the subselect is closed, since the conditions name invoice and item
    // columns that the outer select no longer sees.
    condicoesVendasCliPro(r.sql, r.valores, f, {});
    // The supplier is joined only here and as a left join, so products without a principal
    // supplier remain in the list.
    r.sql += QStringLiteral(") as n left join par fp on fp.parcod = n.forn "
                            "group by n.nfiprocod, n.prodes, n.forn, fp.pardes order by produto, cod");
    return r;
}

// Runs the statement and copies each row out, so the result stays usable after the query is gone.
// The names read here are the aliases in SQLClientesVendasCliPro; herd and area go through the
// null-aware reader.
QList<ClienteVendasCliPro> LerClientesVendasCliPro(const FiltroVendasCliPro &f)
{
    const TFiltroSQL s = SQLClientesVendasCliPro(f);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    QList<ClienteVendasCliPro> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        ClienteVendasCliPro c;
        c.codigo = q->inteiro(QStringLiteral("codigo"));
        c.nome = q->texto(QStringLiteral("nome"));
        c.telefone = q->texto(QStringLiteral("telefone"));
        c.cidade = q->texto(QStringLiteral("cidade"));
        c.uf = q->texto(QStringLiteral("uf"));
        c.dtultcompra = q->data(QStringLiteral("dtultcompra"));
        c.cabecas_gado = inteiroOpcionalVendasCliPro(*q, "cabecas_gado");
        c.area_venda = inteiroOpcionalVendasCliPro(*q, "area_venda");
        c.vendedor = q->texto(QStringLiteral("vendedor"));
        c.qtde = q->decimal(QStringLiteral("qtde"));
        c.valor = q->decimal(QStringLiteral("valor"));
        r << c;
    }
    return r;
}

// Same pattern as the customers' reader, tied to the aliases of SQLProdutosVendasCliPro.
QList<ProdutoVendasCliPro> LerProdutosVendasCliPro(const FiltroVendasCliPro &f)
{
    const TFiltroSQL s = SQLProdutosVendasCliPro(f);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    QList<ProdutoVendasCliPro> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        ProdutoVendasCliPro p;
        p.cod = q->inteiro(QStringLiteral("cod"));
        p.produto = q->texto(QStringLiteral("produto"));
        p.qtde = q->decimal(QStringLiteral("qtde"));
        p.valor = q->decimal(QStringLiteral("valor"));
        p.fornecedor = q->texto(QStringLiteral("fornecedor"));
        r << p;
    }
    return r;
}

// Adds up rows already read, with no further query. An invoice has a single customer, so each item
// is in one row's sums and nothing is counted twice.
TotaisVendasCliPro TotalizarVendasCliPro(const QList<ClienteVendasCliPro> &clientes)
{
    TotaisVendasCliPro t;
    for (const ClienteVendasCliPro &c : clientes) {
        t.qtde += c.qtde;
        t.valor += c.valor;
    }
    return t;
}

// Keeps just the period and sets the product; customer, supplier, packaging and quantity are left
// behind. The lines under a product are therefore its buyers in the whole period, even when the
// report was narrowed to one customer.
FiltroVendasCliPro FiltroClientesDoProduto(const FiltroVendasCliPro &f, int produto)
{
    FiltroVendasCliPro g;
    g.qualquerData = f.qualquerData;
    g.inicio = f.inicio;
    g.fim = f.fim;
    g.produto = produto;
    return g;
}

// The export has two shapes: with a customer in the filter, that customer's products; otherwise
// one row for each customer, product and packaging. NomeExportacaoVendasCliPro makes the same
// choice on the same field, so the two must change together.
TFiltroSQL SQLExportacaoVendasCliPro(const FiltroVendasCliPro &f)
{
    TFiltroSQL r;
    if (f.cliente) {
        // the customer's products, whatever product is typed
        FiltroVendasCliPro g = f;
        g.produto.reset();
        r = SQLProdutosVendasCliPro(g);
        // The wrapping select drops the supplier's name, leaving four columns. This branch goes
        // through SQLProdutosVendasCliPro, so the period and the supplier still apply, but
        // packaging and minimum quantity do not.
        r.sql = QStringLiteral("select cod, produto, qtde, valor from (") + r.sql + QStringLiteral(") as e");
        return r;
    }
    // Here product and packaging are two separate columns, unlike the listings, where they are
    // joined into one description.
    r.sql = QStringLiteral("select a.cliente, a.numanimais, a.dtultcompra, a.fone, a.fax, mundes as municipio, munufsigla as uf, a.produto, "
                           "a.embalagem, sum(a.qtde) as qtdetotal, sum(a.venda) as valortotal, a.vendedor "
                           "from (select c.parcod, c.pardes as cliente, cli_cabecas_gado as numanimais, cliducomp as dtultcompra, "
                           "c.parfone as fone, c.parfax as fax, cast(coalesce(segdes, prodes) as varchar(254)) as produto, "
                           "ssegdes as embalagem, nfiqtde - coalesce(nfi_qtde_bon, 0) as qtde, nfivl as venda, "
                           "cast(v.pardes as varchar(254)) as vendedor, c.parmuncod "
                           "from par c join cli on cliparcod = c.parcod ")
            + kVendasCliPro
            + QStringLiteral("join pro on procod = nfiprocod left join seg on segcod = prosegcod left join sseg on ssegcod = nfipuvessegcod "
                             "left join par v on v.parcod = clircaparcod");
    CondicoesVendasCliPro c;
    // The quantity limit acts on items and not on the exported sum: with "above 10", two items of
    // 6 are both left out although together they make 12.
    c.embalagem = c.quantidade = true;
    condicoesVendasCliPro(r.sql, r.valores, f, c);
    // a cancelled operation exports nothing
    r.sql += QStringLiteral(" and coalesce(opnfsta, '') <> 'C') as a left join mun on muncod = a.parmuncod "
                            "group by a.parcod, a.cliente, a.numanimais, a.dtultcompra, a.fone, a.fax, mundes, munufsigla, a.produto, "
                            "a.embalagem, a.vendedor order by a.cliente, a.parcod, a.produto, a.embalagem");
    return r;
}

// Composes a descriptive file name, without folder or extension. It looks up the names in the
// database, one query for each customer, supplier or product mentioned.
QString NomeExportacaoVendasCliPro(const FiltroVendasCliPro &f)
{
    const auto nome = [](int parceiro) {
        return ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), parceiro)).trimmed();
    };
    // The dates are written with hyphens because a slash would be replaced by an underscore at the
    // end of this function.
    const QString periodo = f.qualquerData ? QStringLiteral("em qualquer data")
                                           : QStringLiteral("no periodo %1 e %2").arg(f.inicio.toString(QStringLiteral("dd-MM-yyyy")),
                                                                                      f.fim.toString(QStringLiteral("dd-MM-yyyy")));
    QString r;
    if (f.cliente) {
        r = QStringLiteral("Produtos ");
        if (f.fornecedor) r += QStringLiteral(" do fornecedor ") + nome(*f.fornecedor);
        r += QStringLiteral(" que ") + nome(*f.cliente) + QStringLiteral(" comprou ") + periodo;
    } else {
        QString produto;
        // Without a packaging, null is bound to the first mark: the comparison matches no row, the
        // left join leaves the packaging blank, and the name is the product's alone.
        if (f.produto)
            produto = ValorTexto(SelecionarValor(QStringLiteral("select ") + kDescricaoVendasCliPro
                                                     + QStringLiteral(" from pro left join seg on segcod = prosegcod "
                                                                      "left join sseg on ssegcod = :0 where procod = :1"),
                                                 {f.embalagem ? QVariant(*f.embalagem) : QVariant(), *f.produto}))
                          .trimmed();
        r = QStringLiteral("Clientes que compraram ") + produto + u' ' + periodo;
    }
    // a name never leaves the desktop folder
    static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    // Backslash, slash, colon, asterisk, question mark, quote, angle brackets, bar and control
    // characters each become an underscore, so a customer "A/B" gives "A_B". This runs on the
    // finished text, hence on the names from the database too.
    return r.replace(proibidos, QStringLiteral("_"));
}

// Appends eight names and eight values in step, so that equal positions in the two lists belong
// together; what the lists already hold is kept. An absent filter travels as an empty string.
// FiltroVendasCliProDosParametros is the reverse and must know the same names.
void ParametrosVendasCliPro(const FiltroVendasCliPro &f, QStringList &nomes, QStringList &valores)
{
    const QList<QPair<QString, QString>> pares = {
        {QStringLiteral("P_QD"), f.qualquerData ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("P_DTI"), textoDataVendasCliPro(f.inicio)},
        {QStringLiteral("P_DTF"), textoDataVendasCliPro(f.fim)},
        {QStringLiteral("P_PRO"), textoCodigoVendasCliPro(f.produto)},
        {QStringLiteral("P_EMB"), textoCodigoVendasCliPro(f.embalagem)},
        {QStringLiteral("P_CLI"), textoCodigoVendasCliPro(f.cliente)},
        {QStringLiteral("P_FORN"), textoCodigoVendasCliPro(f.fornecedor)},
        {QStringLiteral("P_QTDE"), f.qtdeAcima ? f.qtdeAcima->paraTexto() : QString()},
    };
    for (const auto &par : pares) {
        nomes << par.first;
        valores << par.second;
    }
}

// Rebuilds the filter inside the report from plain text, checking everything again, so a report
// started with bad parameters stops with an error before a query runs.
FiltroVendasCliPro FiltroVendasCliProDosParametros(const TParametrosRAV &p)
{
    FiltroVendasCliPro f;
    // Only an exact "N" turns the period on; other text, a blank included, means any date.
    f.qualquerData = p.Valor(QStringLiteral("P_QD")) != QLatin1String("N");
    f.inicio = QDate::fromString(p.Valor(QStringLiteral("P_DTI")), Qt::ISODate);
    f.fim = QDate::fromString(p.Valor(QStringLiteral("P_DTF")), Qt::ISODate);
    f.produto = codigoParametroVendasCliPro(p, "P_PRO");
    f.embalagem = codigoParametroVendasCliPro(p, "P_EMB");
    f.cliente = codigoParametroVendasCliPro(p, "P_CLI");
    f.fornecedor = codigoParametroVendasCliPro(p, "P_FORN");
    // Passes through the same check as typed text, so what was written must fit it again: no sign
    // and at most four decimals.
    f.qtdeAcima = ValorDigitadoVendasCliPro(p.Valor(QStringLiteral("P_QTDE")), QStringLiteral("P_QTDE"));
    // Empty or malformed dates come out of fromString as invalid and are tolerated only when any
    // date is allowed.
    if (!f.qualquerData && (!f.inicio.isValid() || !f.fim.isValid())) throw Excecao(QStringLiteral("Parâmetros inválidos para o relatório."));
    return f;
}

// Reads all customers first, then runs one products query for each, so the time grows with the
// number of customers. With no customers it shows a message and returns null, which callers must
// expect.
std::unique_ptr<QTextDocument> DocumentoCliXPro(const TParametrosRAV &p)
{
    const FiltroVendasCliPro f = FiltroVendasCliProDosParametros(p);
    const QList<ClienteVendasCliPro> clientes = LerClientesVendasCliPro(f);
    if (clientes.isEmpty()) {
        MostrarMensagem(kSemLinhasVendasCliPro, tmInformacao);
        return nullptr;
    }
    QString html = cabecalhoVendasCliPro(p, QStringLiteral("Vendas Geral - Clientes X Produtos")) + QStringLiteral("<p>")
                   + htmlVendasCliPro(periodoVendasCliPro(f)) + QStringLiteral("</p>");
    for (const ClienteVendasCliPro &c : clientes) {
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\">")
                + linhaVendasCliPro(kTitulosClientesVendasCliPro, {0, 6, 7, 9, 10}, true)
                + linhaVendasCliPro(celulasClienteVendasCliPro(c), {0, 6, 7, 9, 10}) + QStringLiteral("</table>");
        // Copies the whole filter and replaces only the customer, so the product lines obey the
        // same period, product and supplier as the customer's sums above them and add up to those
        // sums.
        FiltroVendasCliPro g = f;
        g.cliente = c.codigo;
        html += QStringLiteral("<table width=\"100%\" style=\"margin-left:24px\" cellspacing=\"0\" cellpadding=\"1\">")
                + linhaVendasCliPro(kTitulosProdutosVendasCliPro, {0, 2, 3}, true);
        for (const ProdutoVendasCliPro &pr : LerProdutosVendasCliPro(g)) html += linhaVendasCliPro(celulasProdutoVendasCliPro(pr), {0, 2, 3});
        html += QStringLiteral("</table><p>&nbsp;</p>");
    }
    // The totals are not computed here: they arrive ready as the parameters QtdeFinal and
    // ValorFinal, so whoever starts the report has to supply them for the same filter.
    html += QStringLiteral("<p><b>Total Qtde: %1 &nbsp;&nbsp; Total Valor: %2</b></p><p>%3</p>")
                .arg(htmlVendasCliPro(p.Valor(QStringLiteral("QtdeFinal"))), htmlVendasCliPro(p.Valor(QStringLiteral("ValorFinal"))),
                     htmlVendasCliPro(p.Valor(QStringLiteral("Data"))));
    return documentoVendasCliPro(html);
}

// The mirror of DocumentoCliXPro: a box per product and, beneath it, its customers, with one query
// per product row. It too returns null after the message when nothing is found.
std::unique_ptr<QTextDocument> DocumentoProXCli(const TParametrosRAV &p)
{
    const FiltroVendasCliPro f = FiltroVendasCliProDosParametros(p);
    const QList<ProdutoVendasCliPro> produtos = LerProdutosVendasCliPro(f);
    if (produtos.isEmpty()) {
        MostrarMensagem(kSemLinhasVendasCliPro, tmInformacao);
        return nullptr;
    }
    QString html = cabecalhoVendasCliPro(p, QStringLiteral("Vendas Geral - Produtos X Clientes")) + QStringLiteral("<p>")
                   + htmlVendasCliPro(periodoVendasCliPro(f)) + QStringLiteral("</p>");
    for (const ProdutoVendasCliPro &pr : produtos) {
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\">")
                + linhaVendasCliPro(kTitulosProdutosVendasCliPro, {0, 2, 3}, true) + linhaVendasCliPro(celulasProdutoVendasCliPro(pr), {0, 2, 3})
                + QStringLiteral("</table>");
        html += QStringLiteral("<table width=\"100%\" style=\"margin-left:24px\" cellspacing=\"0\" cellpadding=\"1\">")
                + linhaVendasCliPro(kTitulosClientesVendasCliPro, {0, 6, 7, 9, 10}, true);
        // Takes the reduced filter, not the report's own, so these lines can add up to more than
        // the product's row when a customer filter is set.
        for (const ClienteVendasCliPro &c : LerClientesVendasCliPro(FiltroClientesDoProduto(f, pr.cod)))
            html += linhaVendasCliPro(celulasClienteVendasCliPro(c), {0, 6, 7, 9, 10});
        html += QStringLiteral("</table><p>&nbsp;</p>");
    }
    html += QStringLiteral("<p>%1</p>").arg(htmlVendasCliPro(p.Valor(QStringLiteral("Data"))));
    return documentoVendasCliPro(html);
}

// ---- customers by cattle heads

const QStringList &ComparacoesCliQtdeAnimais()
{
    // The position in this list is the value stored as "comparacao": 0 above, 1 below, 2 equal.
    // The operators in SQLCliQtdeAnimais follow the same order.
    static const QStringList c{QStringLiteral("Superior a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Igual a :")};
    return c;
}

// The comparison is checked even when no number of animals is typed, so an index of -1, as from a
// list with nothing selected, is refused.
FiltroCliQtdeAnimais FiltroCliQtdeAnimaisDigitado(const QString &cliente, const QString &animais, int comparacao)
{
    FiltroCliQtdeAnimais f;
    f.cliente = CodigoDigitado(cliente, QStringLiteral("Cliente"));
    f.animais = ValorDigitadoVendasCliPro(animais, QStringLiteral("Qtde de Animais"));
    if (comparacao < 0 || comparacao >= ComparacoesCliQtdeAnimais().size()) throw Excecao(QStringLiteral("Comparação inválida."));
    f.comparacao = comparacao;
    return f;
}

TFiltroSQL SQLCliQtdeAnimais(const FiltroCliQtdeAnimais &f)
{
    static const char *const operadores[] = {">", "<", "="};
    // Checked again because a filter can be filled without going through
    // FiltroCliQtdeAnimaisDigitado, and the index would then read outside the array.
    if (f.comparacao < 0 || f.comparacao > 2) throw Excecao(QStringLiteral("Comparação inválida."));
    // "distinct on" keeps the first row of each customer in the sort order, so that sort must
    // begin with nfparcod; after it the number descends, and the invoice code settles equal
    // numbers. Both subselects are inner joins, so customers without a sale invoice do not appear.
    TFiltroSQL r;
    // the last sale invoice is the one of highest number (one per customer whatever its
    // company or series); the value sums every sale invoice of the customer
    r.sql = QStringLiteral("select parcnpjcpf, pardes, parfan, parrua, parbai, parfone, parfax, clicontato, parcep, mundes, munufsigla, "
                           "cli_cabecas_gado, u.nfcod, u.nfnum, u.nfserie, u.nfparcod, u.nfempparcod, u.nfdtemi as nfdemi, v.vc "
                           "from cli "
                           "join (select distinct on (nfparcod) nfcod, nfnum, nfserie, nfparcod, nfempparcod, nfdtemi from nf "
                           "join opnf on opnfcod = nfopnfcod and opnftopnfcod = 'VE' order by nfparcod, nfnum desc, nfcod desc) as u "
                           "on u.nfparcod = cliparcod "
                           "join (select nfparcod as c, sum(nfvl) as vc from nf join opnf on opnfcod = nfopnfcod and opnftopnfcod = 'VE' "
                           "group by nfparcod) as v on v.c = cliparcod "
                           "join par on parcod = cliparcod "
                           "left join mun on muncod = parmuncod "
                           "where true");
    if (f.cliente) r.sql += QStringLiteral(" and cliparcod = ") + ParametroSQL(r.valores, *f.cliente);
    // A null herd satisfies none of the three comparisons, so customers without one leave the list
    // once a number is given and stay in it otherwise. "Inferior a" with 100 becomes
    // cli_cabecas_gado < 100, and exactly 100 is out.
    if (f.animais)
        r.sql += QStringLiteral(" and cli_cabecas_gado %1 cast(").arg(QString::fromLatin1(operadores[f.comparacao]))
                 + ParametroSQL(r.valores, f.animais->paraTexto()) + QStringLiteral(" as numeric)");
    r.sql += QStringLiteral(" order by pardes, cliparcod");
    return r;
}

// Takes the invoice code as its one value. The packaging in the name is the one in the product's
// own record, not the one sold on the item as in the sales listings. Left joins keep an item in
// the list even if its product is not found.
QString SQLItensCliQtdeAnimais()
{
    return QStringLiteral("select nfi.*, cast(coalesce(segdes, prodes) || coalesce(' ' || ssegdes, '') as varchar(254)) as prodes_item "
                          "from nfi left join pro on procod = nfiprocod left join seg on segcod = prosegcod "
                          "left join sseg on ssegcod = prossegcod where nfinfcod = :0 order by nfiseq, nfiprocod");
}

// Three names and three values in matching order; the comparison is always sent, since the reader
// refuses a blank one.
void ParametrosCliQtdeAnimais(const FiltroCliQtdeAnimais &f, QStringList &nomes, QStringList &valores)
{
    nomes << QStringLiteral("P_CLI") << QStringLiteral("P_ANIMAIS") << QStringLiteral("P_COMP");
    valores << textoCodigoVendasCliPro(f.cliente) << (f.animais ? f.animais->paraTexto() : QString()) << QString::number(f.comparacao);
}

// Reverses ParametrosCliQtdeAnimais. A P_COMP that is not a number is refused here, and one out of
// range by the check shared with the typed filter.
FiltroCliQtdeAnimais FiltroCliQtdeAnimaisDosParametros(const TParametrosRAV &p)
{
    bool ok = false;
    const int comparacao = p.Valor(QStringLiteral("P_COMP")).toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("Parâmetro P_COMP inválido."));
    // The animals are passed blank and filled in on the next step, so an error in them names
    // P_ANIMAIS instead of the window's field.
    FiltroCliQtdeAnimais f = FiltroCliQtdeAnimaisDigitado(p.Valor(QStringLiteral("P_CLI")), QString(), comparacao);
    f.animais = ValorDigitadoVendasCliPro(p.Valor(QStringLiteral("P_ANIMAIS")), QStringLiteral("P_ANIMAIS"));
    return f;
}

// Writes a box per customer with its last sale invoice, followed by that invoice's items. The
// query stays open during the loop, and a second one is opened for each customer.
std::unique_ptr<QTextDocument> DocumentoCliQtdeAnimais(const TParametrosRAV &p)
{
    const FiltroCliQtdeAnimais f = FiltroCliQtdeAnimaisDosParametros(p);
    const TFiltroSQL s = SQLCliQtdeAnimais(f);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    if (q->vazia()) {
        MostrarMensagem(kSemLinhasVendasCliPro, tmInformacao);
        return nullptr;
    }
    QString html = cabecalhoVendasCliPro(p, QStringLiteral("Relatório Clientes X Produto."));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const QString endereco = q->texto(QStringLiteral("parrua")) + QStringLiteral(" - ") + q->texto(QStringLiteral("parbai")) + QStringLiteral(" - ")
                                 + q->texto(QStringLiteral("mundes")) + u'/' + q->texto(QStringLiteral("munufsigla"))
                                 + QStringLiteral(" - CEP ") + q->texto(QStringLiteral("parcep"));
        // The first arg call fills markers 1 to 9 and the second 10 to 13, each in the order of
        // its arguments, so a new field means renumbering the markers after it. An unrecorded herd
        // prints blank, not 0.
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\"><tr><td colspan=\"4\"><b>%1</b> (%2) "
                               "CNPJ/CPF: %3</td></tr><tr><td colspan=\"4\">%4</td></tr>"
                               "<tr><td>Fone: %5</td><td>Fax: %6</td><td>Contato: %7</td><td align=\"right\">Cabeças de gado: %8</td></tr>"
                               "<tr><td>Última NF: %9/%10</td><td>Emissão: %11</td><td>Empresa: %12</td><td align=\"right\">Total: %13</td></tr>"
                               "</table>")
                    .arg(htmlVendasCliPro(q->texto(QStringLiteral("pardes"))), htmlVendasCliPro(q->texto(QStringLiteral("parfan"))),
                         htmlVendasCliPro(FormatarCPFCNPJ(q->texto(QStringLiteral("parcnpjcpf")))), htmlVendasCliPro(endereco),
                         htmlVendasCliPro(q->texto(QStringLiteral("parfone"))), htmlVendasCliPro(q->texto(QStringLiteral("parfax"))),
                         htmlVendasCliPro(q->texto(QStringLiteral("clicontato"))),
                         q->nulo(QStringLiteral("cli_cabecas_gado")) ? QString()
                                                                      : FormatarNumero(QStringLiteral("#,##0"), Decimal(q->inteiro(QStringLiteral("cli_cabecas_gado")))),
                         QString::number(q->inteiro(QStringLiteral("nfnum"))))
                    .arg(htmlVendasCliPro(q->texto(QStringLiteral("nfserie"))), q->data(QStringLiteral("nfdemi")).toString(QStringLiteral("dd/MM/yyyy")),
                         QString::number(q->inteiro(QStringLiteral("nfempparcod"))), dinheiroVendasCliPro(q->decimal(QStringLiteral("vc"))));
        html += QStringLiteral("<table width=\"100%\" style=\"margin-left:24px\" cellspacing=\"0\" cellpadding=\"1\">")
                + linhaVendasCliPro({QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Qtde"), QStringLiteral("Vl.Unit."),
                                     QStringLiteral("Vl.Total")},
                                    {0, 2, 3, 4}, true);
        // Only the items of the last invoice are listed, while the total in the box covers all
        // sale invoices of the customer, so the two need not agree.
        auto itens = AbrirConsulta(SQLItensCliQtdeAnimais(), q->inteiro(QStringLiteral("nfcod")));
        for (itens->primeiro(); !itens->eof(); itens->proximo())
            html += linhaVendasCliPro({QString::number(itens->inteiro(QStringLiteral("nfiprocod"))), itens->texto(QStringLiteral("prodes_item")),
                                       quantidadeVendasCliPro(itens->decimal(QStringLiteral("nfiqtde"))),
                                       dinheiroVendasCliPro(itens->decimal(QStringLiteral("nfivlunit"))),
                                       dinheiroVendasCliPro(itens->decimal(QStringLiteral("nfivl")))},
                                      {0, 2, 3, 4});
        html += QStringLiteral("</table><p>&nbsp;</p>");
    }
    // The number of customers comes from the parameter QtdeClientes and is not counted in the loop
    // above.
    html += QStringLiteral("<p><b>Quantidade de clientes: %1</b></p><p>%2</p>")
                .arg(htmlVendasCliPro(p.Valor(QStringLiteral("QtdeClientes"))), htmlVendasCliPro(p.Valor(QStringLiteral("Data"))));
    return documentoVendasCliPro(html);
}

// Ties each report name to its title, page orientation and document function. The name is what
// identifies the report, so changing one here means changing it wherever that report is requested.
void RegistrarRelatoriosVendasCliPro()
{
    RegistrarRelatorioRAV(QStringLiteral("CliXPro"), {QStringLiteral("Vendas Geral - Clientes X Produtos"), QPageLayout::Landscape, &DocumentoCliXPro});
    RegistrarRelatorioRAV(QStringLiteral("ProXCli"), {QStringLiteral("Vendas Geral - Produtos X Clientes"), QPageLayout::Landscape, &DocumentoProXCli});
    RegistrarRelatorioRAV(QStringLiteral("CliQtdeAnimais"),
                          {QStringLiteral("Relatório Clientes X Produto."), QPageLayout::Portrait, &DocumentoCliQtdeAnimais});
}
