#pragma once
// A transfer between two cash boxes: a "TR" debit on the origin and a "TR" credit on the
// destination, each holding the other's code in cxmvdoccod (the reversal takes both), written
// in one transaction with the boxes' rows locked (lowest code first, as the closing and every
// cash writer lock them). A cheque charge type first issues an own cheque on the origin.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>

class TBancoDados;

struct TDadosTransferencia {
    int origem = 0;
    int destino = 0;
    int contaDebito = 0;
    int contaCredito = 0;
    int tipoCobranca = 0;
    QDate conciliacaoDebito;
    QDate conciliacaoCredito;
    QString obsDebito;
    QString obsCredito;
    Decimal valor;
    // the cheque, for a charge type of document kind "CH"
    QString numeroCheque;
    QString agencia;
    QString contaCorrente;
    QString emitente;
    // false: a cheque charge type names the money moved and no cheque is issued (cash adjustment)
    bool emitirCheque = true;
};

struct TResultadoTransferencia {
    int movimentoDebito = 0;
    int movimentoCredito = 0;
    int cheque = 0;  // 0 when none was issued
};

// Which control a refusal belongs to, for the window to focus.
enum class CampoTransferencia { Nenhum, Origem, DataDebito, Destino, DataCredito, ContaCredito, ContaDebito, Valor, Cheque };

class ExcecaoTransferencia;

// The checks made before anything is written, in the window's order; raises
// ExcecaoTransferencia with the message and the control.
void ValidarTransferencia(const TDadosTransferencia &dados, TBancoDados *banco = nullptr);

// Checks and writes the transfer in one transaction (a caller's running one is joined).
TResultadoTransferencia TransferirEntreCaixas(const TDadosTransferencia &dados, TBancoDados *banco = nullptr);
