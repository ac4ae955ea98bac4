#pragma once
// Arithmetic of one order item and of the value/percentage pair the item panel keeps in step.
// Every figure is a Decimal; the ST and IPI values are those of the whole item.
#include "framework/core/Decimal.h"

#include <QString>
#include <vector>

struct TPoliticaPVI {
    Decimal venda;         // sale value of one packaging
    Decimal tabela;        // table price of one packaging
    Decimal divisor;       // uvedivunit
    Decimal quantidade;
    Decimal st;            // ST of the whole item
    Decimal ipi;           // IPI of the whole item

    // venda / divisor, the divisor taken as 1 when not positive
    Decimal ValorUnitario() const;
    // (tabela - venda) / tabela x 100 to cents; 0 without a table price
    Decimal PercentualDesconto() const;
    Decimal ValorDesconto() const { return tabela - venda; }
    Decimal ValorST() const;
    Decimal ValorIPI() const;
    // venda x quantidade + ST + IPI
    Decimal ValorFinalItem() const;
    // venda + the ST and IPI of one packaging (the item's divided by the quantity)
    Decimal ValorFinalUnitario() const;
};

// IPI of an item: quantity x value x index to cents, a half cent going to the even cent.
Decimal ValorIPIItem(const Decimal &quantidade, const Decimal &venda, const Decimal &indice);

// Applied discount of a sale value over the table value: (tabela - venda) x 100 / tabela, to
// cents; 0 without a table value. Negative: an increase.
Decimal PercentualAplicado(const Decimal &tabela, const Decimal &venda);
// Sale value of a table value with a discount percentage, to cents.
Decimal VendaComDesconto(const Decimal &tabela, const Decimal &percentual);

// The value/percentage coupling of the item panel: it remembers what each edit held on entry
// and says whether the user changed it (an empty edit reads 0).
class TPoliticaCalculoEditValorDesc {
public:
    void AoEntrarValor(const QString &texto);
    void AoEntrarPercentual(const QString &texto);
    bool ValorAlterado(const Decimal &base, const QString &texto) const;
    bool PercentualAlterado(const Decimal &base, const QString &texto) const;

private:
    Decimal m_valor;
    Decimal m_percentual;
};

// Reads a typed number (Brazilian or plain); empty or not a number is 0.
Decimal LerNumeroDigitado(const QString &texto);
// Reads a value typed into an order's numeric field: empty is 0; false when it is not a number,
// is negative or, rounded to `casas`, does not stay below `limite` (what the column holds).
bool LerValorDigitado(const QString &texto, int casas, long long limite, Decimal &valor);

// One tier of a quantity discount: quantities de..ate; valor > 0 a fixed sale value of the
// packaging, else taxa a discount percentage.
struct FaixaDescontoQtde {
    int codigo = 0;
    Decimal de;
    Decimal ate;
    Decimal taxa;
    Decimal valor;
};

// What the panel shows of the sale while tiers apply.
struct ValoresVendaItem {
    Decimal venda;             // "Vl.Venda"
    Decimal percAplicado;      // "%Desc.Apl"
    int faixa = 0;             // "Desc/Qtde"
    bool faixaAplicada = false;
};

// The first tier (in the given order, de then ate) holding the quantity truncated to an
// integer sets the sale value from the product price ("Vl.Produto", TProdutoPedido::preco); with
// none, a value a tier had set goes back to the product price.
void AplicarDescontoQuantidade(const std::vector<FaixaDescontoQtde> &faixas, const Decimal &quantidade, const Decimal &precoProduto,
                               ValoresVendaItem &valores);
// Tier holding the quantity as typed (not truncated); null when none.
const FaixaDescontoQtde *FaixaDaQuantidade(const std::vector<FaixaDescontoQtde> &faixas, const Decimal &quantidade);
