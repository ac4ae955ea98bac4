/*
 * Builds the product search of an order: an inner select picks the sellable packagings with their
 * stock, and an outer one adds the price and the gift campaign to each row. A single column table
 * feeds the grid's aliases and titles, the check of the search column and the SQL expressions.
 * Where the condition and the limit go depends on the column searched, so that the price function
 * runs on as few rows as possible. The row highlight and the kept last search serve the dialog
 * that shows the list.
 */
#include "sales/orders/BuscaProdutoPedido.h"

#include "framework/search/PadraoPesquisa.h"
#include "framework/business/ExpressoesEstoque.h"

#include <QStringList>

namespace {

// Each column has two expressions because the LIKE may run inside the inner select or outside it.
// A null interna forces the condition to the outer level, where price and campaign exist.
struct ColunaBuscaProduto {
    const char *alias;
    const char *titulo;
    const char *expressao;   // over the inner select (b), the price row (p) and the campaign (c)
    const char *interna;     // the same over pro, uve and est (null: known after the price)
    bool texto;
};

// the stock free for sale in whole packagings, over est and uve
const QByteArray kEstoqueVendaInterna = (QStringLiteral("trunc(") + ExpressaoEstoqueVenda(QStringLiteral("est"), QStringLiteral("uve")) + u')').toLatin1();

// grid order; the expressions are fixed text, never built from input
const ColunaBuscaProduto kColunasBuscaProduto[] = {
    {"procod", "Código", "b.procod", "pro.procod", false},
    {"proref", "Referência", "b.proref", "pro.proref", true},
    {"uvecodbar", "Cod. Barras", "b.uvecodbar", "uve.uvecodbar", true},
    {"prodes", "Produto", "b.prodes", "substr(pro.prodes, 1, 100)", true},
    {"uvedes", "Embalagem", "b.uvedes", "uve.uvedes", true},
    {"uvecod", "Emb.", "b.uvecod", "uve.uvecod", false},
    {"uveun", "Un", "b.uveun", "uve.uveun", true},
    {"proembmaster", "Master", "b.proembmaster", "pro.proembmaster", true},
    {"estdisp", "Estoque Loja 1", "b.estdisp", kEstoqueVendaInterna.constData(), false},
    {"estqtdecont", "Estoque Loja 2", "b.estqtdecont", "est.estqtdecont", false},
    {"vlven", "Pr.Venda", "round(p.fprvlven, 2)", nullptr, false},
    {"vlvenunit", "Pr.Unit", "round(round(p.fprvlven, 2) / nullif(b.uvedivunit, 0), 2)", nullptr, false},
    {"promocao", "Promoção", "p.fprpromcod", nullptr, false},
    {"campanha", "Campanha", "c.brindecod", nullptr, false},
    {"percdesc", "%Flex", "p.fprpercdesc", nullptr, false},
};

// Returns a pointer into the static table, or null for an unknown alias; callers use null to
// refuse the column.
const ColunaBuscaProduto *ColunaProduto(const QString &alias)
{
    for (const auto &c : kColunasBuscaProduto)
        if (alias == QLatin1String(c.alias)) return &c;
    return nullptr;
}

// columns of the inner select: one sellable packaging of a product for sale in the company
const QString kSelecaoInterna = QStringLiteral(
    "select pro.procod, pro.proref, uve.uvecodbar, substr(pro.prodes, 1, 100) as prodes, uve.uvedes, uve.uvecod, uve.uveun, "
    "pro.proembmaster, ") + QString::fromLatin1(kEstoqueVendaInterna) + QStringLiteral(" as estdisp, est.estqtdecont, uve.uvemult, uve.uvedivunit, trim(pro.prodes) as prodesordem "
    "from pro join est on est.estprocod = pro.procod and est.estempparcod = %1 "
    "and coalesce(est.estdispven, 'S') <> 'N' and coalesce(est.estforalinha, 'N') <> 'S' "
    "join uve on uve.uveprocod = pro.procod and uve.uvedispven = 'S' ");

// Index 8 is the "estdisp" row of the table; inserting or moving a column above it means changing
// this number.
const QString kDisponivel = QString::fromLatin1(kColunasBuscaProduto[8].interna);

} // namespace

// Walks the same table as TitulosBuscaProdutoPedido, so position n of one list belongs to position
// n of the other.
QStringList ColunasBuscaProdutoPedido()
{
    QStringList r;
    for (const auto &c : kColunasBuscaProduto) r << QString::fromLatin1(c.alias);
    return r;
}

QStringList TitulosBuscaProdutoPedido()
{
    QStringList r;
    for (const auto &c : kColunasBuscaProduto) r << QString::fromUtf8(c.titulo);
    return r;
}

bool ColunaBuscaProdutoPedidoValida(const QString &coluna) { return ColunaProduto(coluna) != nullptr; }

bool BuscaProdutoPedidoLiberada(const QString &coluna, const QString &texto)
{
    // Counts the characters after trimming: " ar " has 2 and is held back, "arr" passes. An empty
    // text passes as well and lists without a description filter. Other columns are not held to a
    // minimum.
    if (coluna.isEmpty() || coluna == QLatin1String("prodes")) return texto.trimmed().size() >= 3 || texto.trimmed().isEmpty();
    return true;
}

TFiltroSQL ConsultaBuscaProdutoPedido(const FiltroBuscaProdutoPedido &f, const QString &coluna, const QString &texto)
{
    const ColunaBuscaProduto *busca = nullptr;
    if (!coluna.isEmpty()) {
        busca = ColunaProduto(coluna);
        if (!busca) throw Excecao(QStringLiteral("Coluna de busca inválida: ") + coluna);
    }
    // The exact filter applies only while no search column is chosen. Its field name is pasted
    // into the SQL further down, so just these three names are accepted.
    const bool filtrado = !busca && !f.valorFiltro.trimmed().isEmpty();
    if (filtrado && f.campoFiltro != QLatin1String("procod") && f.campoFiltro != QLatin1String("proref")
        && f.campoFiltro != QLatin1String("uvecodbar"))
        throw Excecao(QStringLiteral("Coluna de busca inválida: ") + f.campoFiltro);

    TFiltroSQL r;
    QVariantList &v = r.valores;
    // Every ParametroSQL call is made in the order its text is added, so that the values line up
    // with the statement. Keep that order when adding a condition.
    QString interna = kSelecaoInterna.arg(ParametroSQL(v, f.pedido.empresa));
    // the representative's list of products, when it has one, limits the search
    interna += QStringLiteral("where (not exists (select 1 from rcapro where rcaprorcaparcod = %1) ").arg(ParametroSQL(v, f.pedido.rca));
    interna += QStringLiteral("or exists (select 1 from rcapro where rcaprorcaparcod = %1 and rcaproprocod = pro.procod)) ").arg(ParametroSQL(v, f.pedido.rca));
    // The stock expression is truncated to whole packagings, so 0.8 of a box counts as 0 and shows
    // up under "Sem estoque" rather than in the normal search.
    interna += f.semEstoque ? QStringLiteral("and ") + kDisponivel + QStringLiteral(" <= 0 ")
                            : QStringLiteral("and ") + kDisponivel + QStringLiteral(" > 0 ");
    if (filtrado) {
        // The bar code belongs to the packaging (uve), while the other two fields belong to the
        // product (pro).
        const QString campo = f.campoFiltro == QLatin1String("uvecodbar") ? QStringLiteral("uve.uvecodbar") : QStringLiteral("pro.") + f.campoFiltro;
        interna += QStringLiteral("and cast(%1 as varchar(20)) = %2 ").arg(campo, ParametroSQL(v, f.valorFiltro.trimmed()));
    }
    // the LIKE of the search column (the description's own when none was chosen) and the order;
    // the price (a function call a row) is read only for the rows listed: unless a condition
    // needs the price row or the campaign, the first 100 are chosen before it is looked up
    const char *interno = busca ? busca->interna : "substr(pro.prodes, 1, 100)";
    // by description, the order of the description's own index (trim(prodes))
    const QString externo = busca ? QString::fromLatin1(busca->expressao) : QStringLiteral("b.prodesordem");
    const bool colunaTexto = busca ? busca->texto : true;
    const QString padrao = PadraoPesquisa(texto.toUpper(), colunaTexto, busca ? QString::fromLatin1(busca->alias) : QStringLiteral("prodes"));
    // Rows with the same value in the searched column are sorted by uvemult, which puts a
    // product's smaller multiples first.
    const QString ordem = externo + QStringLiteral(", b.uvemult");
    // With the promotion filter the inner limit must go: if the first 100 packagings had no
    // promotion, the list would come out empty although later ones have it.
    const bool limiteInterno = interno && !f.promocao;
    if (interno) {
        // Without a chosen column the match looks at the first 30 characters of the description
        // only; a chosen one is compared up to 254.
        interna += QStringLiteral("and upper(cast(%1 as varchar(%2))) like %3 escape '\\' ")
                       .arg(QString::fromLatin1(interno), QString::number(busca ? 254 : 30), ParametroSQL(v, padrao));
        // The inner order repeats the outer one, so the 100 rows kept here are the same that the
        // outer limit would have kept.
        if (limiteInterno)
            interna += QStringLiteral("order by %1, uve.uvemult limit 100").arg(busca ? QString::fromLatin1(interno) : QStringLiteral("trim(pro.prodes)"));
    }

    // the price's arguments, appended in the order the text names them
    QStringList preco;
    // This sequence is the parameter order of f_preco: book, representative, customer, plan,
    // charge type. Swapping two would still run, as all are integers, but would give another
    // price.
    for (int valor : {f.pedido.livro, f.pedido.rca, f.pedido.cliente, f.pedido.plano, f.pedido.cobranca}) preco << ParametroSQL(v, valor);
    // The final arg() binds only to the last literal, so the inner select is joined in without
    // being scanned for %1 again. The left joins "on true" keep a packaging that has no price row
    // or campaign, with nulls in those columns.
    QString sql = QStringLiteral("select b.procod, b.proref, b.uvecodbar, b.prodes, b.uvedes, b.uvecod, b.uveun, b.proembmaster, b.estdisp, "
                                 "b.estqtdecont, round(p.fprvlven, 2) as vlven, "
                                 "round(round(p.fprvlven, 2) / nullif(b.uvedivunit, 0), 2) as vlvenunit, "
                                 "p.fprpromcod as promocao, c.brindecod as campanha, p.fprpercdesc as percdesc from (")
                  + interna
                  + QStringLiteral(") b left join lateral (select f.* from f_preco(%1, cast(b.procod as text), null) f "
                                   "where f.fprprocod = b.procod and f.fprembcod = b.uvecod limit 1) p on true "
                                   "left join lateral (select br.brindecod from brinde br join brindei bi on bi.brindeibrindecod = br.brindecod "
                                   "where bi.brindeiprocod = b.procod and current_date between br.brindedtini and br.brindedtfim "
                                   "order by br.brindecod limit 1) c on true where true ")
                        .arg(preco.join(QStringLiteral(", ")));
    // Reached for price, promotion, campaign and discount columns, whose values exist only after
    // the lateral joins.
    if (!interno) sql += QStringLiteral("and upper(cast(%1 as varchar(254))) like %2 escape '\\' ").arg(externo, ParametroSQL(v, padrao));
    if (f.promocao) sql += QStringLiteral("and p.fprpromcod > 0 ");
    sql += QStringLiteral("order by ") + ordem + QStringLiteral(" limit 100");
    r.sql = sql;
    return r;
}

// The first match wins: a product on promotion with no stock is painted as SemEstoque, and one
// with both a promotion and a campaign as Promocao.
DestaqueBuscaProduto DestaqueLinhaBuscaProduto(const Decimal &disponivel, int promocao, int campanha, const Decimal &percFlex)
{
    if (disponivel <= Decimal(0)) return DestaqueBuscaProduto::SemEstoque;
    if (promocao > 0) return DestaqueBuscaProduto::Promocao;
    if (campanha > 0) return DestaqueBuscaProduto::Campanha;
    if (percFlex > Decimal(0)) return DestaqueBuscaProduto::Flexivel;
    return DestaqueBuscaProduto::Normal;
}

TDMPVBuscaPro &TDMPVBuscaPro::Instancia()
{
    // Created on the first call and shared by the whole process. Callers get a reference to the
    // one object, so what one dialog stores the next one finds.
    static TDMPVBuscaPro dados;
    return dados;
}
