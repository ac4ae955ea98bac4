#pragma once
// The counter order without its window: a new order stored at once (channel "BL"), the order
// its clerk left in typing and its give-up, the checks of the customer chosen, and the items
// priced from the customer's book, checked and written one by one, each in one transaction
// that also moves the order's totals and its discount value.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PoliticaPVI.h"
#include "sales/orders/ServicoPedido.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// A refusal of the counter order; campo names the field to focus ("cliente", "produto",
// "quantidade", "desconto", "venda" or "").
class ErroPVBalcao : public Excecao {
public:
    ErroPVBalcao(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// "&Novo": the order is stored at once ("DIGITANDO", "AA" or "AP" by conf_usa_pv_orc, "BL",
// pvnumped = pvcod). Returns its code.
int NovoPedidoBalcao(int empresa, int usuario);
// The clerk's newest counter order left in typing in the company (pedido 0: none).
PedidoEmDigitacao PedidoBalcaoEmDigitacao(int empresa, int usuario);
// (the recovery question is PerguntaRecuperarPedido's)
// Refusing the recovery, or Esc on an order stored by "&Novo": in one transaction its discount
// requests are deleted, it becomes "EX" and the company's reservation is recomputed; an
// existing order only loses the edit marker.
void DesistirPedidoBalcao(int empresa, int pedido, bool novoGravado, int usuario);

// "Situação" of the counter order window: code and caption, in the box's order.
const std::vector<std::pair<QString, QString>> &SituacoesPedidoBalcao();
// Only "Orçamento" ("AP") and "Aprovado" ("AA") may be chosen: "Só é possivel alterar a
// situação do pedido em Aprovado e/ou Pendente" otherwise.
void VerificarSituacaoEscolhidaBalcao(const QString &status);

// What the customer gives the order once accepted.
struct ClienteBalcao {
    int livro = 0;                 // f_livro_do_cliente
    QString livroDescricao;
    QString ufLivro;
    QString ufCliente;             // of the delivery municipality
    bool somenteCPF = false;       // document with fewer than 12 digits
    int plano = 0;                 // the customer's own plan, 0 none
    int operacao = 0;              // the customer's own operation, 0 none
    PendenciaCliente pendencia;    // automatic reception block (the window shows it and the analysis)
};
// The checks of a chosen customer, in the window's order: blocked ("Cliente Bloqueado." and
// the note), the automatic reception block (not for a quote nor for card, cash or "other"
// charge types), the price book and its state. Refusals raise ErroPVBalcao on "cliente"; a
// flagged reception block comes back in pendencia.
ClienteBalcao VerificarClienteBalcao(int cliente, int empresa, const QString &statusPedido, int cobranca);
// Fiscal operations the order may take: active, of nature "S", linked to the company, status
// in the list; a CPF customer only those marked eol_vende_cpf.
std::vector<int> OperacoesPedidoBalcao(int empresa, bool somenteCPF, bool somenteFiscal);

// The price row of a product and packaging for the order (the query the insert dialog shares).
using LinhaPrecoItem = TProdutoPedido;
// Price row with its refusals: no price, no state or federal tax, no NCM.
LinhaPrecoItem CarregarPrecoProdutoBalcao(const TContextoItemPedido &ctx, int produto, int embalagem);

// The item typed in the editor.
struct ItemBalcao {
    int produto = 0;
    int embalagem = 0;
    QString quantidade;            // as typed
    Decimal precoProduto;          // "Vl.Produto"
    Decimal venda;                 // "Vl.Venda"
    Decimal percAplicado;          // "%Desc.Apl"
    int faixa = 0;                 // "Desc Qtde"
};
// The editor after a quantity was typed: a band holding it sets its rate and sale value; out of
// every band a rate a band had set goes back to the product price.
void AplicarDescontoQuantidadeBalcao(const std::vector<FaixaDescontoQtde> &faixas, ItemBalcao &item, bool &faixaAplicada);

// The band the editor's quantity last fell in (-1 none) and the sale value it left; before the
// first quantity of a product loaded nothing is known yet.
struct TFaixaAtualBalcao {
    bool conhecida = false;
    int indice = -1;
    Decimal venda;
};
// Index of the band holding the quantity typed (its whole part), -1 when none.
int IndiceFaixaQuantidadeBalcao(const std::vector<FaixaDescontoQtde> &faixas, const QString &quantidade);
// The editor after a quantity key: a band is applied (or a band's price given back) only when
// the quantity moves into another band, so a discount the clerk typed stays while the quantity
// stays in its band. An empty or zero quantity changes nothing. When the move replaces a sale
// value the clerk typed, the text telling him so is returned; otherwise an empty text.
QString AplicarFaixaQuantidadeDigitadaBalcao(const std::vector<FaixaDescontoQtde> &faixas, ItemBalcao &item, bool &faixaAplicada,
                                             TFaixaAtualBalcao &atual);

// The item's checks; true when the clerk agreed to request a discount authorisation (the item
// is then written with its request). confirmar asks the clerk a yes/no question. A discount
// above the product's, out of any quantity band, passes within the order's discount rule
// (RegraDescontoItemBalcao).
bool ValidarItem(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const ItemBalcao &item, const LinhaPrecoItem &p,
                 const std::vector<FaixaDescontoQtde> &faixas, const std::function<bool(const QString &)> &confirmar);
// The order's discount rule (BuscarRegraDescontoPV for customer, seller and plan) that allows
// the item's discount when it is above the product's and out of any quantity band; 0 none.
int RegraDescontoItemBalcao(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const ItemBalcao &item, const LinhaPrecoItem &p);
// Writes the item whole, in one transaction: the same product and packaging keep their
// sequence, a new one takes the next; the order's totals and discount value follow; the
// discount rule that allowed it becomes the order's (pvdescpvcod); with
// requisitar the item's authorisation request is filed (RequisitarAutorizacaoItem). Returns
// the sequence.
int GravarItem(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const ItemBalcao &item, const LinhaPrecoItem &p, bool requisitar);
// Removes the item of that product and packaging with its requests; totals follow.
void ExcluirItem(const TContextoItemPedido &ctx, int produto, int embalagem);
// Files the discount request of a written item.
int RequisitarAutorizacaoItem(const TContextoItemPedido &ctx, int produto, int sequencia, const Decimal &permitido, const Decimal &solicitado);

// The order's discount value: sum over its items of quantity x (table - sale).
Decimal DescontoItensPedido(int pedido, int empresa);
// pvvldesc of a counter order follows its items (inside the caller's transaction).
void AtualizarDescontoPedidoBalcao(const TContextoItemPedido &ctx);
