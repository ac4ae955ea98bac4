#pragma once
// The product search of the order window ("Busca Produto"): the sellable packagings of the
// company's products with their available stock and the price the order's customer,
// representative, plan and charge type would get, marking promotions and gift campaigns.
// Every value is a parameter; the search column comes from a fixed list; the typed text
// becomes a LIKE pattern (PadraoPesquisa). The last search of the session is kept so that a
// reopened dialog shows it again.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"
#include "sales/orders/ItemPedido.h"

#include <QString>

struct FiltroBuscaProdutoPedido {
    TContextoItemPedido pedido;   // company, book, representative, customer, plan, charge type
    QString campoFiltro;          // "procod", "proref" or "uvecodbar" (with valorFiltro)
    QString valorFiltro;          // matched exactly; empty: an open search
    bool semEstoque = false;      // "Sem estoque": only packagings without available stock
    bool promocao = false;        // "Promoção": only products on promotion
};

// The columns of the list, in grid order, and their titles.
QStringList ColunasBuscaProdutoPedido();
QStringList TitulosBuscaProdutoPedido();
// A column the user may make the search column.
bool ColunaBuscaProdutoPedidoValida(const QString &coluna);
// The description column is searched only from three typed characters on.
bool BuscaProdutoPedidoLiberada(const QString &coluna, const QString &texto);
// The list's SELECT and values. An empty column searches the description (the dialog's
// start); another column moves the LIKE and the order to it and drops the exact filter.
TFiltroSQL ConsultaBuscaProdutoPedido(const FiltroBuscaProdutoPedido &f, const QString &coluna, const QString &texto);

// How a row of the list is painted.
enum class DestaqueBuscaProduto { SemEstoque, Promocao, Campanha, Flexivel, Normal };
DestaqueBuscaProduto DestaqueLinhaBuscaProduto(const Decimal &disponivel, int promocao, int campanha, const Decimal &percFlex);

// The last search of the session (the dialog's data): its statement, whether it was a
// filtered one, and the grid column in use when the dialog closed.
struct TDMPVBuscaPro {
    TFiltroSQL consulta;
    bool aberta = false;
    int UltimaColuna = 1;
    static TDMPVBuscaPro &Instancia();
};
