#pragma once
// Prices of a basket proposal: every price comes from f_preco under the proposal's price book,
// the logged user's employee as seller, the proposal's customer (0 when it has none), payment
// plan and charge type; the item's price is round(fprvlven, 2) of the product's packaging and a
// product without a row has no price. The five values are always bound, never written into
// the text. The product search lists a page of in-line products of the company (each sold
// packaging a row) and prices only the products of that page, one f_preco narrowed to each
// product's code; the proposal's copy and the basket item swap price through the same join.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QString>
#include <vector>

struct TCondicoesProposta {
    int empresa = 0;
    int livro = 0;
    int vendedor = 0;
    int cliente = 0;    // 0: a customer not registered
    int plano = 0;
    int cobranca = 0;
};

// "left join lateral (...) preco on true" giving vlven (round(fprvlven,2)), percdesc and
// promocao for the product and packaging named by the two column expressions (from the
// caller's own text, never from input); the five values are appended to valores.
QString JuncaoPrecoProposta(const TCondicoesProposta &c, const QString &colunaProduto, const QString &colunaEmbalagem,
                            QVariantList &valores);

// The unit price of one product in its main packaging ('P') under the conditions; null when it
// has none (the proposal copy and the item swap reprice with it).
QVariant PrecoProdutoProposta(const TCondicoesProposta &c, int procod);

// The product search's grid columns, in order: field, title, text column or not.
struct TColunaBuscaProposta {
    const char *campo;
    const char *titulo;
    bool texto;
};
const std::vector<TColunaBuscaProposta> &ColunasBuscaProposta();
int IndiceColunaBuscaProposta(const QString &campo);   // -1 when not a grid column

// The LIKE pattern of the typed text: blanks become "%", "%" appended, and on a text column
// "%" in front too; on a numeric column a "," becomes "."; LIKE's own wildcards typed are
// escaped, so they find themselves. "ARROZ T" on a text column gives "%ARROZ%T%", "1,5" on a
// numeric column "1.5%".
QString PadraoBuscaProposta(const QString &digitado, bool colunaTexto);

// The list SELECT searching on the grid column (its index; -1: the description's first 30
// characters, as the dialog opens), ordered by it, 50 rows, with the pattern bound.
TFiltroSQL SQLBuscaProposta(const TCondicoesProposta &c, int coluna, const QString &padrao);

struct TLinhaBuscaProposta {
    int procod = 0;
    QString prodes;
    QString uvedes;
    int uvecod = 0;
    int proembmaster = 0;
    Decimal estdisp;
    bool temPreco = false;
    Decimal vlven;
    Decimal vlvenunit;
    Decimal percdesc;
    int promocao = 0;
    int campanha = 0;
    int brinde = 0;
};
std::vector<TLinhaBuscaProposta> BuscarProdutosProposta(const TCondicoesProposta &c, int coluna, const QString &padrao);

// Row colour of the list, the first rule that holds: no stock maroon, a promotion green, a
// running gift campaign teal, a gift blue, a flexible discount (whole part above 0) the window
// text colour; otherwise the row is drawn normally.
enum class CorBuscaProposta { Normal, SemEstoque, Promocao, Campanha, Brinde, Flexivel };
CorBuscaProposta CorLinhaBuscaProposta(const TLinhaBuscaProposta &l);
