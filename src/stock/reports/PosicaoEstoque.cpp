/*
 * Builds the SQL for a company's stock valued at one price book, and reads and formats its totals.
 * A private base statement joins stock, product, packaging, supplier and price and turns the
 * filter into conditions. The product list adds an order to it, while the supplier list and the
 * totals wrap it as a subquery, so all three work on the same rows for the same filter. Column
 * names and operators come from fixed text; typed codes and numbers travel as values beside the
 * SQL.
 */
#include "stock/reports/PosicaoEstoque.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TextoParaValor.h"
#include "stock/counts/AberturaInventario.h"

namespace {

// Accepts whole numbers from 0 up, with blanks around them: " 12 " gives 12, while "12a", "-3" and
// an empty text raise the error that carries the field name.
int codigoPosicao(const QString &texto, const char *campo)
{
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    if (!ok || codigo < 0) throw ErroFiltroInventario(QStringLiteral("Código inválido: ") + texto.trimmed(), QString::fromLatin1(campo));
    return codigo;
}

void filtroPosicao(TFiltroSQL &s, const QString &texto, const QString &coluna, const char *campo)
{
    if (texto.trimmed().isEmpty()) return;
    ExigirColunaFiltro(coluna);
    s.sql += QStringLiteral(" and ") + coluna + QStringLiteral(" = ") + ParametroSQL(s.valores, codigoPosicao(texto, campo));
}

// The base statement (DISTINCT, without order).
TFiltroSQL basePosicao(int empresa, const TFiltroPosicaoEstoque &f)
{
    ExigirLivroPosicao(f);
    TFiltroSQL s;
    // Must be the first value, as the statement below writes :0 for it by hand.
    s.valores << empresa;
    // embcompra is the stock in master packagings, 120 / 12 = 10. qtdedisp takes four quantities
    // off estqtde: 100 less 10, 5, 3 and 2 leaves 80. A null estforalinha counts as 'N', so the
    // product stays.
    s.sql = QStringLiteral(
        "select distinct estprocod, proref, prodes, uvedes, uveun, estqtde, proembmaster, "
        "estqtde / nullif(proembmaster, 0) as embcompra, "
        "estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg as qtdedisp, estqtdemin, estcustocompra, estcustoreal, "
        "precovlvendaatual, estqtde * precovlvendaatual as total, fpeforparcod, forn.pardes as par_forn_pardes "
        "from est join emp on empparcod = estempparcod and coalesce(estforalinha, 'N') <> 'S' "
        "join lp on lpempparcod = empparcod "
        "join pro on procod = estprocod and estempparcod = :0 "
        "join uve on uveprocod = procod and uvetipo = 'P' "
        "join depp on deppcod = prodeppcod "
        "join regtrib on regtribcod = empregtribcod "
        "join cstpiscofins on cstpiscofins_regtribcod = regtribcod and cstpiscofins_cod = estcstpiscofinscod "
        "left join fpe on fpeprocod = estprocod and fpeempparcod = estempparcod and fpetipo = 'P'");
    // Still inside the ON clause of the fpe join, where it narrows the link; the same condition in
    // the WHERE part then drops the products left without one.
    filtroPosicao(s, f.fornecedor, QStringLiteral("fpeforparcod"), "fornecedor");
    // The test on precolpcod sits in WHERE, so products with no price in the chosen book drop out
    // despite the left join.
    s.sql += QStringLiteral(
        " left join par forn on forn.parcod = fpeforparcod "
        "left join scat on scatcod = proscatcod left join cat on catcod = procatcod left join secp on secpcod = prosecpcod "
        "left join preco on precolpcod = lpcod and precoprocod = estprocod "
        "where precolpcod = ") +
             ParametroSQL(s.valores, codigoPosicao(f.livro, "livro"));
    if (f.disponiveisVenda) s.sql += QStringLiteral(" and estdispven = 'S'");
    filtroPosicao(s, f.subcategoria, QStringLiteral("scatcod"), "subcategoria");
    filtroPosicao(s, f.categoria, QStringLiteral("catcod"), "categoria");
    filtroPosicao(s, f.secao, QStringLiteral("secpcod"), "secao");
    filtroPosicao(s, f.departamento, QStringLiteral("deppcod"), "departamento");
    filtroPosicao(s, f.marca, QStringLiteral("promarcascod"), "marca");
    filtroPosicao(s, f.fornecedor, QStringLiteral("fpeforparcod"), "fornecedor");
    // value() gives an empty string for an index outside the list, which adds no condition. This
    // choice and qtde both test estqtde and are combined: 1 here with qtde 2 selects nothing.
    static const QStringList estoque = {QString(), QStringLiteral(" and estqtde > 0"), QStringLiteral(" and estqtde = 0")};
    s.sql += estoque.value(f.estoque);
    static const QStringList minimo = {QStringLiteral(" and estqtde > estqtdemin"), QStringLiteral(" and estqtde = estqtdemin"),
                                       QStringLiteral(" and estqtde < estqtdemin")};
    // Index 0 is already a condition in this list, so "no choice" is -1.
    if (f.estoqueMinimo >= 0) s.sql += minimo.value(f.estoqueMinimo);
    // With "30" a product stays if its last entry is 31 or more days old, or if it has no entry
    // date.
    if (!f.semVenda.trimmed().isEmpty())
        s.sql += QStringLiteral(" and ((cast(now() as date) - cast(estdtultentr as date)) > ") +
                 ParametroSQL(s.valores, codigoPosicao(f.semVenda, "semVenda")) + QStringLiteral(" or estdtultentr is null)");
    static const QStringList qtde = {QString(), QStringLiteral(" and estqtde > 0"), QStringLiteral(" and estqtde = 0"),
                                     QStringLiteral(" and estqtde < 0")};
    s.sql += qtde.value(f.qtde);
    // Both comparisons are strict: "10,50" with valorSobre 1 and valorSentido 1 keeps prices under
    // 10.50 but not 10.50 itself.
    if (!f.valor.trimmed().isEmpty())
        s.sql += (f.valorSobre == 1 ? QStringLiteral(" and precovlvendaatual") : QStringLiteral(" and estcustoreal")) +
                 (f.valorSentido == 1 ? QStringLiteral(" < ") : QStringLiteral(" > ")) +
                 ParametroSQL(s.valores, QVariant::fromValue(TextoParaValor(f.valor)));
    return s;
}

} // namespace

void ExigirLivroPosicao(const TFiltroPosicaoEstoque &f)
{
    if (f.livro.trimmed().isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos o livro de preço."));
}

QStringList OrdensPosicao(bool porFornecedor)
{
    // Positions matter: f.ordem indexes the column lists in SQLPosicaoPorProduto, so 3 means
    // "Custo Com" (estcustocompra) here and "Qtde" (estqtde) in the product list. Change both
    // sides together.
    if (porFornecedor)
        return {QStringLiteral("Codigo Fornecedor"), QStringLiteral("Descrição Fornecedor"), QStringLiteral("Custo"), QStringLiteral("Custo Com"),
                QStringLiteral("Pr. Venda")};
    return {QStringLiteral("Codigo"), QStringLiteral("Descrição"), QStringLiteral("Referência"), QStringLiteral("Qtde"), QStringLiteral("Custo"),
            QStringLiteral("Valor de Venda")};
}

TFiltroSQL SQLPosicaoPorProduto(int empresa, const TFiltroPosicaoEstoque &f)
{
    TFiltroSQL s = basePosicao(empresa, f);
    // the first entry of either list orders by code; never descending
    static const QStringList produto = {QStringLiteral("estprocod"), QStringLiteral("prodes"), QStringLiteral("proref"), QStringLiteral("estqtde"),
                                        QStringLiteral("estcustoreal"), QStringLiteral("precovlvendaatual")};
    static const QStringList fornecedor = {QStringLiteral("estprocod"), QStringLiteral("par_forn_pardes"), QStringLiteral("estcustoreal"),
                                           QStringLiteral("estcustocompra"), QStringLiteral("precovlvendaatual")};
    const QStringList &ordens = f.porFornecedor ? fornecedor : produto;
    // DISTINCT allows only selected columns in the order, which both lists respect; the product
    // code breaks ties and is the fallback for an unknown index.
    s.sql += QStringLiteral(" order by ") + ordens.value(f.ordem, QStringLiteral("estprocod")) + QStringLiteral(", estprocod");
    return s;
}

TFiltroSQL SQLPosicaoPorFornecedor(int empresa, const TFiltroPosicaoEstoque &f)
{
    TFiltroSQL s = basePosicao(empresa, f);
    // Only total is weighted by quantity: two products costing 3 and 5, with stock 10 and 2 and
    // prices 4 and 6, give estcustoreal 8 and total 52. Products without a principal supplier
    // share one row with a null code.
    s.sql = QStringLiteral("select fpeforparcod, par_forn_pardes, sum(estcustoreal) as estcustoreal, sum(estcustocompra) as estcustocompra, "
                           "sum(precovlvendaatual) as precovlvendaatual, sum(estqtde * precovlvendaatual) as total from (") +
            s.sql + QStringLiteral(") as tab1 group by fpeforparcod, par_forn_pardes order by fpeforparcod");
    return s;
}

TTotaisPosicao LerTotaisPosicao(int empresa, const TFiltroPosicaoEstoque &f)
{
    const TFiltroSQL b = basePosicao(empresa, f);
    // Here the costs are multiplied by the stock: 3 and 5 with stock 10 and 2 give 40. Null costs
    // and prices count as 0, and an empty selection gives zeros.
    const QVariantList v = SelecionarValor(
        QStringLiteral("select count(*), coalesce(sum(coalesce(estcustoreal, 0) * estqtde), 0), coalesce(sum(coalesce(estcustocompra, 0) * estqtde), 0), "
                       "coalesce(sum(estqtde * coalesce(precovlvendaatual, 0)), 0) from (") +
            b.sql + QStringLiteral(") as j1"),
        b.valores).toList();
    TTotaisPosicao t;
    t.produtos = ValorInteiro(v.value(0));
    t.custoReal = ValorDecimal(v.value(1));
    t.custoCompra = ValorDecimal(v.value(2));
    t.total = ValorDecimal(v.value(3));
    return t;
}

QString TextoTotaisPosicao(const TTotaisPosicao &t)
{
    const QString f = QStringLiteral("#,##0.00");
    return QStringLiteral("Qtde de Produtos:") + QString::number(t.produtos) + QStringLiteral("     Custo Real: ") + FormatarNumero(f, t.custoReal) +
           QStringLiteral("    Custo Compra: ") + FormatarNumero(f, t.custoCompra) + QStringLiteral("        Vlr Venda * Qtde: ") +
           FormatarNumero(f, t.total);
}
