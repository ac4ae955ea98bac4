#pragma once
// The items grid of the counter order ("Itens do Pedido"), without its window: each item with
// its product, brand, quantities, prices, discount and the seller's debit/credit, the colour
// of its row and the display format of the quantities.
#include "framework/core/Decimal.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TItemGradeBalcao {
    int sequencia = 0;
    int produto = 0;               // "Código"
    int embalagem = 0;
    QString descricao;             // "Produto"
    QString embalagemDescricao;    // "Embalagem"
    QString unidade;               // "Un"
    QString marca;                 // "Marca"
    Decimal quantidade;            // "Qtde"
    Decimal atendida;              // "Qtde.Atend"
    Decimal atendidaCarga;
    Decimal tabela;                // "Vl.Tab"
    Decimal venda;                 // "Vl.Venda"
    Decimal total;                 // "Vl.Total"
    Decimal percDesc;              // "%Desc": (table - sale) / table x 100, two decimals (0 without a table price)
    Decimal vlDesc;                // "Vl.Desc": table - sale
    Decimal vlDebCred;             // "Vl Déb/Créd": served-for-loading quantity x (table - sale)
    bool descontoNegado = false;   // its discount request was denied
    // served below what was ordered
    bool cortado() const { return quantidade > atendida; }
};

// The items of the order in sequence order.
std::vector<TItemGradeBalcao> ItensGradePedidoBalcao(int pedido, int empresa);

// The grid's columns, in order; the last ("Vl Déb/Créd") only for sellers that use the
// flexible debit/credit.
const QStringList &ColunasGradeItensBalcao();
constexpr int kColunaDebCredBalcao = 12;
// The row's texts, in the columns' order; quantities in formatoQtde, values "#,##0.00".
QStringList TextosItemGradeBalcao(const TItemGradeBalcao &item, const QString &formatoQtde);

// Display format of the grid's quantities: "#,##0.00" when the company sells fractions
// (conf_usa_qtde_frac "S"), else "#,##0".
QString FormatoQuantidadeGradeBalcao(int empresa);
// Whether the seller uses the flexible debit/credit (rca.rcausadebcred "S").
bool VendedorUsaDebitoCreditoBalcao(int rca);

// The colours of a row: red when served below ordered, maroon when its discount request was
// denied (the legend "Autorização de Desconto Negada"); Normal: the grid's own colour.
enum class CorLinhaBalcao { Normal, Cortada, DescontoNegado };
CorLinhaBalcao CorLinhaItemBalcao(const TItemGradeBalcao &item);

// An item of the order brought back into the item editor (a double click on the grid, or the
// product typed again and "Alterar" chosen). existe false when the order has no item of that
// product and packaging.
struct TItemEditorBalcao {
    bool existe = false;
    Decimal tabela;                // "Vl.Produto": the item's table price
    Decimal venda;                 // "Vl.Venda"
    Decimal percDesc;              // "%Desc.Apl": the item's discount percentage
    Decimal quantidade;            // "Quantidade"
    int faixa = 0;                 // "Desc Qtde"
    int promocao = 0;              // "Promoção"
};
TItemEditorBalcao ItemEditorPedidoBalcao(int pedido, int empresa, int produto, int embalagem);
