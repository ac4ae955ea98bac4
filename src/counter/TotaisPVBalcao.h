#pragma once
// The totals panel of the counter order, without its window: "Vl. Tabela", the discount,
// "Sub-Total", freight and insurance, the order's total and the weight, read from the stored
// order in one statement; the freight type and the freight and insurance typed, each written
// at once.
#include "framework/core/Decimal.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

struct TTotaisPVBalcao {
    Decimal tabela;         // "Vl. Tabela": sum of table price x quantity, each item rounded to 2 decimals
    Decimal desconto;       // pvvldesc
    Decimal subTotal;       // "Sub-Total": table value - discount
    Decimal frete;          // pvvlfrete
    Decimal seguro;         // pvvlseguro
    Decimal total;          // sub-total + freight (insurance is not added)
    Decimal percDesconto;   // discount / table value x 100 when the discount is above 0
    Decimal peso;           // sum of quantity x gross weight of the packaging, each item rounded to 4 decimals
    QString tipoFrete;      // pvtipofrete
    Decimal atendido;       // "Total.Atendido": pvvltotalate
    Decimal indice;         // "Índice": pvindice
    QString statusOperacao; // status of the order's fiscal operation ("G", "C", "GC"; empty: none)
};

// The order's totals (all 0 for an order without items or not found).
TTotaisPVBalcao TotaisPedidoBalcao(int pedido, int empresa);

// Texts of the panel: money "#,##0.00", the weight a plain decimal number ("12,5").
QString TextoValorBalcao(const Decimal &valor);
QString TextoPesoBalcao(const Decimal &peso);

// "Tipo de Frete": code and caption, in the box's order.
const std::vector<std::pair<QString, QString>> &TiposFretePedidoBalcao();
// Stores the freight type of the order; a code out of the list is refused ("Tipo de frete
// inválido.") and nothing changes.
void GravarTipoFretePedidoBalcao(int pedido, int empresa, const QString &tipo);
// Freight and insurance as typed (empty: 0) are stored with the order's totals, in one
// transaction. Text that is not a value, a negative value or one beyond the column is refused
// ("Informe um valor de frete válido." on "frete", "Informe um valor de seguro válido." on
// "seguro") and nothing changes.
void GravarFreteSeguroPedidoBalcao(int pedido, int empresa, const QString &frete, const QString &seguro);

// "Índice" is shown and taken only for a management operation (status "G").
bool IndicePermitidoBalcao(const QString &statusOperacao);
// Stores the price index typed (empty: 0). Text that is not a value, a negative value or one
// beyond the column is refused ("Informe um índice válido."); an index above 0 with an
// operation other than "G" is refused ("Não é permitido aplicar índice para o tipo de operação
// informado."); both on "indice", and nothing changes.
void GravarIndicePedidoBalcao(int pedido, int empresa, const QString &indice);
// The operation of the order changed: an operation other than "G" sets the index back to 0.
void AjustarIndiceOperacaoBalcao(int pedido, int empresa);

// "Total.Atendido" typed: the header discount becomes what takes the order from its table value
// plus freight down to the total typed, and is spread over the items as a typed discount value
// is (AplicarValorDescontoCabecalho, with its refusals). Text that is not a value is refused
// ("Informe um valor atendido válido."), a total above the table value plus freight too ("O
// valor atendido não pode ser maior que o valor do pedido."), both on "atendido", and nothing
// changes.
void AplicarTotalAtendidoBalcao(int pedido, int empresa, const QString &total, const std::function<bool(const QString &)> &confirmar,
                                const std::function<void(const QString &)> &informar);
