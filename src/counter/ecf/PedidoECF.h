#pragma once
// The fiscal-printer order without its window: what it does otherwise than the cash-and-carry
// order (PedidoVarejo.h) when a customer is chosen, when a product is shown in the item entry,
// when an item is checked and added, and what its order search lists and sums.
#include "framework/db/FiltroSQL.h"
#include "counter/varejo/PedidoVarejo.h"
#include "sales/orders/ClientePedido.h"

#include <QString>

struct TProdutoPedido;

// A customer refused. analisar: the automatic block (an overdue instalment or a returned
// cheque of the customer, or of the order's guarantor): the window shows the reason as a
// warning and opens "Análise do Cliente"; otherwise the reason is information.
class ErroClienteECF : public ErroClientePedido {
public:
    ErroClienteECF(QString mensagem, bool analisar) : ErroClientePedido(std::move(mensagem)), m_analisar(analisar) {}
    bool analisar() const { return m_analisar; }

private:
    bool m_analisar;
};

// What the customer load shows beside the customer.
struct TClienteECF {
    QString documento;        // the CPF/CNPJ punctuated
    QString fantasia;
    Decimal limite;           // "Limite": the guarantor's representative limit, else the customer's
    Decimal disponivel;       // "Disponível": the customer's available credit
    QString aviso;            // "Não existe RCA configurado para este cliente. Informe um!" or ""
};

// The customer chosen. Only consumers (CPF/CNPJ of at most 11 characters) are found ("Cliente
// não encontrado."). Under the automatic block (clibloqauto "S") the party examined is the
// guarantor when the order has one, else the customer: a returned cheque wins over an
// instalment overdue by the company's days. Then the manual block: "Cliente Bloqueado.". A
// refusal, like no customer at all, leaves the order without customer, charge type and plan.
// Accepted: the customer's first charge type, his active principal representative (none: the
// representative is emptied and aviso asks for one), his price book and document.
TClienteECF CarregarClienteECF(TPedidoVarejo &p, int cliente);

// "&Novo": the logged employee as representative, the first operation of type "VV", the
// server's date as programmed date; no customer, charge type, plan or cash box.
TPedidoVarejo NovoPedidoECF(int empresa, int funcionario);

// What an order loaded shows of its customer: document, trade name, his credit limit and the
// available credit of the customer, or of the guarantor when the order has one.
TClienteECF ClientePedidoECF(const TPedidoVarejo &p);

// The product shown in the item entry: the price in "Valor" and "Valor Unitário Venda", the
// discount "0,00", the whole packagings free in "Estoque Dist." (the order's own served
// quantity counted back on an order being edited), the promotion and the price table's
// discount and increase. With an operation that is not fiscal only ('C') and nothing shown,
// aviso tells of loose units (information) or "Não existe estoque deste produto." (a warning),
// which clears the entry when the company locks products without stock.
struct TDadosProdutoECF {
    bool encontrado = false;
    QString valor, venda, desconto, estoque, promocao, percDesc, percAum;
    Decimal tabela, descontoLivro, aumentoLivro;   // the same list price and book figures unrounded
    Decimal preco;     // the price the order windows start from (a promotion's while one is in force)
    Decimal divisor;   // the packaging's price divisor: "Vl. Un." is the sale price over it
    QString aviso;
    bool advertencia = false;
    bool recusar = false;
};
// avisarEstoque: the stock notice (and the stock lock's refusal) of a product without stock;
// the cash-and-carry gives it on an approved order only, the fiscal printer always.
TDadosProdutoECF CarregarDadosProdutoECF(const TPedidoVarejo &p, int produto, int embalagem, bool avisarEstoque = true);

// The item as typed in the entry.
struct TItemECFDigitado {
    int produto = 0;
    int embalagem = 0;
    QString venda;            // "Valor Unitário Venda"
    QString desconto;         // "Desconto (%)"
    QString quantidade;
    QString cesta;
};

// A refusal of the item; informacao: shown as information rather than a warning. campo as
// ErroPVVarejo ("produto", "venda", "desconto", "quantidade", "cesta" or "").
class ErroItemECF : public ErroPVVarejo {
public:
    ErroItemECF(QString mensagem, QString campo, bool informacao) : ErroPVVarejo(std::move(mensagem), std::move(campo), informacao) {}
};

// The discount is above the largest of: the price table's discount of the product, the
// category discounts of the order's representative and of the logged employee, the
// customer's discount for the plan and his order discount. Equal passes.
bool DescontoAcimaLimiteECF(const TPedidoVarejo &p, const TProdutoPedido &produto, const Decimal &desconto, int funcionario);

// The checks of the item, in the window's order: product, packaging, a price, a sale value or
// a discount, the discount limit, the quantity, the stock shown (whatever the operation and
// the lock), the representative's commission for the product, its taxation, the basket.
// The discount checked is the one the sale value gives when there is one.
void ValidarItemECF(const TPedidoVarejo &p, const TProdutoPedido &produto, const TItemECFDigitado &item, int funcionario);
// Checks and adds the item (the same product and packaging: that item is replaced).
void AdicionarItemECF(TPedidoVarejo &p, const TItemECFDigitado &item, int funcionario);

// The discount of a sale value over the price ("#0.00"), and the sale value of a discount.
QString DescontoDaVendaECF(const QString &valor, const QString &venda);
QString VendaDoDescontoECF(const QString &valor, const QString &desconto);

// "&Buscar": code, company, customer, representative and value of the company's counter
// orders ("BL") approved ("AA") or pending ("AP"), and mapped ("MP") when the company lets
// mapped orders change (conf_per_alt_pv_map "S"); a representative logged in sees only his
// own when confvenvispedoutven is "N". ":0" the typed text.
TFiltroSQL SQLBuscaPedidoECF(int empresa, int parceiroUsuario);

// The order found: "Sub.Total" the served quantities at their price, "%Desconto" what the
// served value leaves of it ("" when there is nothing served).
struct TSomasBuscaECF {
    QString subtotal;
    QString percentual;
};
TSomasBuscaECF SomasBuscaECF(int pedido, int empresa);

// The representatives' list while the order has a customer: only his principal representative
// ("PRINCIPAL") and his alternative ones ("ALTERNATIVO"), active. ":0" the typed text, ":1"
// the customer.
QString SQLListaRCAClienteECF();
// The representative's name beside his code: with a customer only when he is one of the
// customer's representatives, without one when he is any active representative; else "".
QString DescricaoRCAECF(int rca, int cliente);
// The category discount of the representative (crdesc of his category; 0 when none).
Decimal DescontoRCAECF(int rca);

// After an item is written or removed: the total is the items at their sale value and the
// header discount what they lost against their price (0 when the total is 0). "Sub.Total" the
// items at their price; "%Desconto" the discount's share of it, two decimals at most ("" when
// the total is 0).
struct TTotaisECF {
    QString subtotal;
    QString percentual;
};
TTotaisECF TotalizarItensECF(TPedidoVarejo &p);

// What the window lets the user touch in each state of the order.
enum class EstadoPedidoECF { Navegando, Inserindo, Editando };
struct TControlesECF {
    bool entradaItens = false;        // item entry, its list buttons, basket and new customer
    bool escolheClienteRCA = false;   // the customer's and the representative's list buttons and edits
    bool observacao = false;          // "Observação para Nota Fiscal" writable
    bool excluir = false;             // "&Excluir"
    bool limparPainelItens = false;   // the items panel's caption emptied
};
TControlesECF ControlesECF(EstadoPedidoECF estado, bool pedidoMostrado, bool podeExcluir);
// The items grid's quantity: the served one while an order is browsed whose status is "AA",
// "MP", "MT", "FN" or "FT"; the ordered one otherwise.
bool QuantidadeAtendidaNaGradeECF(EstadoPedidoECF estado, const QString &status);

// The header discount typed, spread over the items. A value must stay below the subtotal
// ("Só é possível conceder um desconto menor que o valor do pedido"), a percentage below 100
// ("Só é possível conceder um desconto menor que 100%"): a refusal is told in mensagem and
// changes nothing. With no items nothing is spread (mensagem "Não há nenhum valor a ser
// descontado" for a value). percentual: the value's share of the subtotal ("#,##0.00").
struct TDescontoCabecalhoECF {
    QString mensagem;
    QString percentual;
};
TDescontoCabecalhoECF DescontoValorCabecalhoECF(TPedidoVarejo &p, const Decimal &valor);
TDescontoCabecalhoECF DescontoPercentualCabecalhoECF(TPedidoVarejo &p, const Decimal &percentual);
