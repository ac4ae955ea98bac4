#pragma once
// Own cheques: issuing one on a bank cash box (the box's row locked, its counter only moving
// forward, the identity bank-branch-account-number unique), paying open payables with it
// (each document linked to the cheque with what it held before), and cancelling it (each
// document restored from its link).
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

class TBancoDados;
class TConexaoServico;

struct TDadosChequeProprio {
    int caixa = 0;           // the bank cash box the cheque is drawn on
    QString numero;          // digits; the text of the window's "N.Cheque"
    QString agencia;
    QString contaCorrente;
    QString emitente;
    QString nominal;         // empty for transfer cheques
    Decimal valor;
    bool comJuros = false;   // a payment records its interest, a transfer none
    Decimal juros;
};

// Whether the charge type is a cheque type (tc.tctdoc "CH").
bool TipoCobrancaCheque(const TConexaoServico &conexao, int tipoCobranca);

// Inside the caller's transaction: checks the cheque ("Informe o número do cheque",
// "Informe o valor do cheque", "Informe o código do banco", "Código do banco incorreto",
// "Informe a agência", "Informe a conta corrente"), locks the box, refuses a number already
// issued on the account, writes the row, moves the box's counter forward. Returns cheq_id.
int EmitirChequeProprio(const TConexaoServico &conexao, const TDadosChequeProprio &dados);

struct TDocumentoCheque {
    int empresa = 0;
    int documento = 0;
};

// Pays the documents with one cheque in one transaction: the cheque's interest (the window's
// "Juros", JurosDoCheque when the value was typed) must make value - interest equal the
// documents' total; it is spread over them in proportion, each one "AC" carrying the cheque's number
// and bank data. Refusals: "Selecione ao menos um documento.", "Soma total das parcelas não
// confere com o valor do cheque.", a document no longer open, and the cheque's own. Returns
// cheq_id.
int PagarComCheque(const TDadosChequeProprio &cheque, const QList<TDocumentoCheque> &documentos, TBancoDados *banco = nullptr);

// The interest of a cheque over the documents' total: the difference when positive, else 0.
Decimal JurosDoCheque(const Decimal &valorCheque, const Decimal &totalDocumentos);

// Cancels the cheque in one transaction: each paid document regains its status, value, charge
// type, number and bank data from its link, its "AC" history goes, the cheque row goes. A
// cheque one of whose documents is renegotiated, settled or excluded is refused. The box's
// counter is not touched.
void CancelarChequeProprio(int cheque, TBancoDados *banco = nullptr);
