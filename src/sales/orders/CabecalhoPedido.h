#pragma once
// The header of an order as the order window shows and edits it: read in one SELECT with the
// descriptions of its codes, and written back by the header save (checks first, then one
// transaction: header, observations that changed, block by the open discount requests,
// situation by status, supervisor of the rep, edit marker cleared, the order's reservation).
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class TConsulta;
struct TContextoItemPedido;

struct TCabecalhoPedido {
    int pedido = 0;
    int empresa = 0;
    QString canal;
    QString status;
    QString situacao;
    int cliente = 0;
    int rca = 0;
    int operacao = 0;
    int plano = 0;
    int cobranca = 0;
    int endereco = 0;          // pvcliendcod
    int notaReferencia = 0;    // pvrefnfcod
    int proposta = 0;
    QString pedidoCliente;
    QString tipoFrete = QStringLiteral("0");
    QDate programado;
    QDateTime cadastro;
    Decimal frete;
    Decimal seguro;
    Decimal desconto;
    Decimal indice;
    Decimal total;
    bool bloqueado = false;
    QString obsPedido;
    QString obsMapa;
    QString obsNF;
};

// What the window shows beside the codes of an order.
struct TDescricoesPedido {
    QString empresa;
    QString rca;
    QString cliente;
    QString fantasia;
    QString documento;          // punctuated CPF/CNPJ
    Decimal limite;             // clilim
    QString cobranca;
    QString plano;
    int prazoMedio = 0;
    QString operacao;           // "description - status"
    QString bairro;
    QString localidade;
    QString endereco;           // delivery address in one line
    QString notaReferencia;     // "number - series"
    QString mensagemGravacao;   // pvfvresposta
    QString bloqueioObs;
};

// A header that cannot be saved; campo names the edit the message belongs to ("" none).
class ErroCabecalhoPedido : public Excecao {
public:
    ErroCabecalhoPedido(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// The order of the company; pedido 0 in the result when it does not exist.
TCabecalhoPedido CarregarCabecalhoPedido(int pedido, int empresa);
// The descriptions of the codes the header holds now (typed or stored).
TDescricoesPedido DescreverCodigosPedido(const TCabecalhoPedido &c);
// The same for the stored order, with its recording message and block text.
TDescricoesPedido DescreverPedido(int pedido, int empresa);

// The header checks that need no items: rep, customer, operation, plan and charge type given
// (in the window's words), the charge type fitting the plan, and the status rules against the
// stored order (statusInicio: the status when the edit began). One read of the database.
void ValidarCabecalhoPedido(const TCabecalhoPedido &c, const QString &statusInicio);
// Only the codes given (rep, customer, operation, plan, charge type), without the database.
void ValidarCamposCabecalhoPedido(const TCabecalhoPedido &c);
// The checks that read the database, on a row of f_validacao_cabecalho_pedido's shape (read
// by the caller, e.g. with the save's locks).
void VerificarCabecalhoPedido(const TCabecalhoPedido &c, const QString &statusInicio, const TConsulta &dados);
// Only the NF-e checks of that row: an operation that issues an NF-e needs the customer's
// delivery street and district and a CNPJ/CPF other than "*".
void VerificarEnderecoNFePedido(const TConsulta &dados);

// A new order keeps the codes chosen so far (customer, rep, operation, plan, charge type) in
// its stored row while it is typed, so that it can be offered back; only while "DIGITANDO".
void GuardarCodigosPedidoDigitando(const TCabecalhoPedido &c);

// Saves the header in one transaction (see above); anterior holds the observations as they
// were loaded, so only changed ones are written. Returns whether a pending discount request
// blocks the order ('S' in pvbloq).
bool GravarCabecalhoPedido(const TCabecalhoPedido &c, const TCabecalhoPedido &anterior, const QString &statusInicio, int usuario);
// The writing part of the header save, for a save that holds its own transaction with the
// order's row locked and the header checked: header, observations that changed, block,
// supervisor, marker, totals, customer's automatic block and reservation. With
// descontoFlexivel (the whole order's save) also the freight shared over the items, and the
// order's discount the rep's flexible balance must cover is written there (0 when the rep or
// the customer does not use it). Returns whether the order is blocked.
// With atender (the whole order's save), the lines are served in the closing's statement,
// before the totals, from what the committed saves leave, without the serving lock and without
// the reservation: the save ends with ConfirmarAtendimentoPedido, its last statement, which
// takes the company's serving lock and serves again under it (totals written again only when
// a line changed), sent with the commit of the transaction `dono` owns in one round trip
// (TControleTransacao::ExecutarEConfirmar), so the save holds it only for that statement and
// its commit; the reservation follows the commit. Returns whether the sales restriction cut
// some line.
struct TAtendimentoCabecalho {
    bool contabil = false;   // a fiscal-only operation serves from the fiscal stock
    bool trava = false;      // nothing served without stock
};
bool EscreverCabecalhoPedido(const TCabecalhoPedido &c, const TCabecalhoPedido &anterior, Decimal *descontoFlexivel = nullptr,
                             const TAtendimentoCabecalho *atender = nullptr);
bool ConfirmarAtendimentoPedido(const TCabecalhoPedido &c, const TAtendimentoCabecalho &a, const void *dono);

// The context of the order's items under the header as typed: customer, rep, plan, charge
// type, status and operation from the header (an alteration writes them only at save), the
// price book of the typed customer; the rest from the stored order.
TContextoItemPedido ContextoItemCabecalho(const TCabecalhoPedido &c);
