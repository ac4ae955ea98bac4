#pragma once
// One cash movement written by the cheque and anticipation services, with its first history
// row (start and end the transaction's time), inside the caller's transaction. Its box must
// have passed the closing check first (VerificarCaixaFechado, which also locks the box).
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

class TConexaoServico;

struct TMovimentoCaixaDocumento {
    int empresa = 0;
    int tipoMovimento = 0;     // tcxmvcod
    QString numeroDocumento;
    QString tipo;              // "C" credit, "D" debit
    int caixa = 0;
    Decimal valor;
    QVariant conta, centroCusto, documento, cobranca;   // null when none
    QDate conciliacao;
    QString obs;               // the movement's note (empty: none)
    QString obsHistorico;
};

// The new movement's code.
int InserirMovimentoCaixaDocumento(const TConexaoServico &conexao, const TMovimentoCaixaDocumento &m);
// The type of the sigla (0 when missing).
int TipoMovimentoSigla(const TConexaoServico &conexao, const QString &sigla);
