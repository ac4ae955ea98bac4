#pragma once
// The header codes of an order edited in the approval window: representative, alternative
// representative, customer, guarantor, charge type, payment plan, operation and the state of
// a manifest sale. Each code chosen is checked and, when accepted, written at once on the
// stored order the supervisor holds under the edit marker, as the items typed in the panel
// are (EdicaoAprovacao.h): the item prices and checks read the header from the order, and the
// decision (AprovacaoPedido.h) re-checks it under lock. A refusal raises ErroCabecalhoPedido
// (campo names the edit to clear and focus) and writes nothing.
#include "framework/core/Decimal.h"
#include "sales/orders/CabecalhoPedido.h"
#include "sales/orders/RegrasPrecoPedido.h"
#include "sales/orders/ValoresCabecalhoAprovacao.h"

#include <QString>
#include <functional>

// The codes of the approval header with the texts shown beside them.
struct TCabecalhoAprovacao {
    TCabecalhoPedido pedido;          // codes read by CarregarCabecalhoPedido
    TDescricoesPedido descricoes;     // their descriptions
    int rcaAlternativo = 0;           // pvrcaaltparcod
    QString rcaAlternativoDes;
    int avalista = 0;                 // pvavalparcod
    QString avalistaDes;
    QString uf;                       // pvufmf
    bool vendaManifesto = false;      // the operation's type is 'MF'
    bool clienteCPF = false;          // the customer's document has at most 11 characters
    Decimal limite;                   // the guarantor's rcalim when set, else the customer's clilim
    Decimal limiteDisponivel;
    bool temItens = false;
    TValoresCabecalhoAprovacao valores;   // programmed date, remote code, freight ... (ValoresCabecalhoAprovacao.h)
};
TCabecalhoAprovacao CarregarCabecalhoAprovacao(int pedido, int empresa);

// A customer the approval refuses. analisar: the automatic block (an overdue title or a
// returned cheque of the customer, or of the guarantor when the order has one): the window
// shows the message as a warning and opens the customer analysis; else "Cliente Bloqueado.".
class ErroClienteAprovacao : public ErroCabecalhoPedido {
public:
    ErroClienteAprovacao(QString mensagem, bool analisar) : ErroCabecalhoPedido(std::move(mensagem), QStringLiteral("cliente")), m_analisar(analisar) {}
    bool analisar() const { return m_analisar; }

private:
    bool m_analisar;
};

// Why the automatic block stops the party's orders ("" none): a returned cheque wins over a
// title overdue by conf.confdiasatraso days or more.
QString MotivoBloqueioAutomatico(int parte, int empresa);

// Customer chosen (0 clears customer, charge type and plan). Writes the customer, his first
// charge type and his active main representative (none: the representative is emptied and
// the result's aviso asks for one). Returns the header as it now stands.
struct TResultadoClienteAprovacao {
    TCabecalhoAprovacao cabecalho;
    QString aviso;                    // "Não existe RCA configurado para este cliente. Informe um!"
};
TResultadoClienteAprovacao EscolherClienteAprovacao(int pedido, int empresa, int cliente);

// Representative (or alternative representative) chosen.
void EscolherRcaAprovacao(int pedido, int empresa, int rca, bool alternativo);

// Guarantor chosen: a representative; his limit and available limit go to the header boxes.
void EscolherAvalistaAprovacao(int pedido, int empresa, int avalista);

// The boleto minimum of the customer for the order's plan, "Valor mínimo para boleto: ..."
// ("" when the charge type is no boleto or there is no minimum).
QString AvisoMinimoBoletoAprovacao(int pedido, int empresa, int cobranca);
// Charge type chosen: needs a customer ("Informe o cliente." typed, "Informe o cliente" from
// the button); the representative's commission for it is checked for a boleto, and for every
// charge type chosen from the list.
void EscolherCobrancaAprovacao(int pedido, int empresa, int cobranca, bool daLista);

// Plan chosen: needs a customer; refused over the credit term or without credit. With items,
// confirmar is asked "Deseja recalcular os preços dos itens de acordo com o plano de pagamento
// selecionado?" and on yes every item is repriced for the plan keeping its discount (one
// transaction with the plan). Returns the customer's own discount for the plan (clippdesc).
Decimal EscolherPlanoAprovacao(int pedido, int empresa, int plano, const std::function<bool(const QString &)> &confirmar);

// Operation chosen; true for a manifest sale (the UF is asked), else the UF is emptied.
bool EscolherOperacaoAprovacao(int pedido, int empresa, int operacao);

// The customer's own order number ("Ped Cli", at most 15 characters; "" clears it).
void EscolherPedidoClienteAprovacao(int pedido, int empresa, const QString &pedidoCliente);

// State of a manifest sale ("" clears it); an unknown state is refused.
void EscolherUFAprovacao(int pedido, int empresa, const QString &uf);

// The header check before items are typed, in the window's order (rep, customer, plan, its
// term, operation, UF of a manifest sale). Returns "Código Remoto já cadastrado." when another
// order of the customer holds the remote code (a warning only), else "".
QString ValidarCabecalhoAprovacao(int pedido, int empresa);

// "Justificar": how the price of the product and packaging was obtained for the order; needs
// the representative, the customer, the plan, the product and the packaging, in that order
// ("Selecione o RCA." ...).
JustificativaPreco JustificarPrecoAprovacao(int pedido, int empresa, int produto, int embalagem);
