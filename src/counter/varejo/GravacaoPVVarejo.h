#pragma once
// "&Gravar" of the cash-and-carry order: every check first (nothing written on a refusal),
// then one transaction (the order row locked and its status read again, the stock rows of
// its products locked in product order, served quantities from what is free, items, history,
// commissions, the customer's marks, the reservation, the observation); only after the
// commit the finalisation: "AA" -> "FN" (one conditional statement, so two stations never
// both finalise), the client invoicing with the automatic settlement off for this call, the
// prints, and the invoice's open instalments for the settlement tab. A failed invoicing gives
// the order back to "AA"; a rolled-back save finalises nothing.
#include "counter/varejo/PedidoVarejo.h"

#include <QList>
#include <QStringList>
#include <functional>

class IImpressoraFiscal;

// What the fiscal-printer order window does otherwise.
struct TPoliticaVarejo {
    QString origem = QStringLiteral("balcao_pvvarejo");   // invoicing origin ("balcao_ecf" for coupon operations)
    bool efetivaNoLocal = false;                           // load the settlement tab after the invoicing
    // the fiscal-printer order: a consumer's sale (a customer whose CPF/CNPJ has at most 11
    // characters), always approved, each item served with what the stock leaves free whatever
    // the lock setting, "RE" when nothing is served; none of the cash-and-carry's minimum
    // value, nickname, representative pair, whole quantities, coupon document question or
    // serial, CPF operation and manifest state checks; after the invoicing only the invoice
    // is printed
    bool cupomFiscal = false;
};

// The prints after the invoicing, plugged in at start-up by the later modules (printing,
// logistics); each may raise, the road goes on.
struct TImpressoesVarejo {
    // the invoice of a counter sale in its text layout, marked printed
    std::function<void(int empresa, int notaFiscal)> ImprimirNFBalcao;
    // the dot-matrix separation map of the listed orders "(pvcod)"
    std::function<void(int empresa, const QString &pedidos)> ImprimirMapaSeparacao;
    // the bank slips of this sale's invoice only
    std::function<void(int empresa, int notaFiscal)> ImprimirBoletosNota;
    // the draft of the invoice
    std::function<void(int empresa, int notaFiscal)> ImprimirRascunhoNF;
};
void DefinirImpressoesVarejo(TImpressoesVarejo impressoes);

struct TResultadoVarejo {
    int pedido = 0;
    QString status;             // as stored at the end
    bool finalizado = false;    // went to "FN"
    bool faturado = false;
    QList<int> notas;           // nfcod of the invoices
    QString cortes;             // the cuts report (empty: the memo stays hidden)
    QString barraStatus;        // "Pedido gravado com sucesso." or empty
    QStringList mensagens;      // information for the user, in order
    QString erroFaturamento;    // the invoicing's failure
};

// The save. confirmar asks a yes/no question ("Deseja informar o CNPJ/CPF do cliente.").
// A refusal raises ErroPVVarejo; a database failure of the save raises with the process and
// the database's message and leaves nothing written. On success p carries the order's code,
// served quantities and status.
TResultadoVarejo GravarPedidoVarejo(TPedidoVarejo &p, const TConfVarejo &conf, IImpressoraFiscal &impressora,
                                    const std::function<bool(const QString &)> &confirmar, const TPoliticaVarejo &politica = {});

// The order's invoice with open instalments (0 when none), for the settlement tab.
int NotaParcelasAbertasVarejo(int pedido, int empresa);

// Inside the save, once the order is written: a term sale (the plan's average term above 0)
// must fit its served total (pvvtate, freight included) in the customer's available credit
// leaving this order out, else "Valor ultrapassa o limite de crédito disponível."
// (ErroPVVarejo on "total").
void ValidarCreditoServidoVarejo(const TPedidoVarejo &p);
