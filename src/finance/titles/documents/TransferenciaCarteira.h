#pragma once
// Transfer of open receivable documents between collection portfolios: each marked
// document's doc_cart_codigo becomes the target and its history gets a row with its
// unchanged status. Only open ("LA", not settled) documents move; one transaction, each
// document locked and read again.
#include "finance/titles/model/ConexaoServico.h"

#include <QDate>
#include <QList>
#include <QString>

struct TFiltroTransfCart {
    int empresa = 0;
    int tipoData = 0;            // 0 launch date, 1 due date
    bool qualquerData = false;
    QDate de, ate;
    QString documento, notaFiscal;
    int cliente = 0, grupo = 0, cobranca = 0, carteira = 0;
};

// The SELECT of the documents that may move, with its values in order.
std::pair<QString, QVariantList> ConsultaTransfCart(const TFiltroTransfCart &f);

// Moves the documents (doccod, docempparcod pairs); returns how many moved. Refuses a target
// of 0 ("Informe a carteira."), an empty list ("Selecione ao menos um Título.") and a document
// no longer open.
int TransferirCarteira(const QList<std::pair<int, int>> &documentos, int carteira, TBancoDados *banco = nullptr);
