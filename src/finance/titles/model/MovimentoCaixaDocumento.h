#pragma once
// The one writer of a cash movement and its first history row, inside the caller's
// transaction: settlements, reversals and card reconciliations of TDMDoc, anticipation,
// custody, returned cheques and payments with received cheques. Its box must have passed the
// closing check first (VerificarCaixaFechado, which also locks the box).
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class TConexaoServico;

struct TMovimentoCaixaDocumento {
    int empresa = 0;
    int tipoMovimento = 0;     // tcxmvcod
    QString numeroDocumento;
    QString tipo;              // "C" credit, "D" debit
    int caixa = 0;
    Decimal valor;             // kept to four places
    QVariant conta, centroCusto, documento, cobranca;   // null when none (0 counts as none)
    QDate conciliacao;
    QString obs;               // the movement's note (empty: none)
    QString obsHistorico;
    QString status = QStringLiteral("B");
    QDateTime lancamento;      // cxmvdlanc and cxmvdsis; invalid: the transaction's time
    // The history row starts at the launch time; it ends there too unless left open for the
    // next status change to end it.
    bool historicoAberto = false;
    // Not empty: first the document's earlier movements become legacy with this note, each
    // with its history row (the open one ended, a new open one of its status with the note,
    // both at the transaction's time), in the same statement as the new movement.
    QString obsLegado;
};

// The new movement's code.
int InserirMovimentoCaixaDocumento(const TConexaoServico &conexao, const TMovimentoCaixaDocumento &m);
// The type of the sigla (0 when missing).
int TipoMovimentoSigla(const TConexaoServico &conexao, const QString &sigla);
