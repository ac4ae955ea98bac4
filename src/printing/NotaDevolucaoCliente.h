#pragma once
// The drawn copy of a customer return ("NF_DEVOLUCAO_CLI"): the return invoice with its
// customer, operation, reason, the sale invoice it returns, its items (returned, damaged and
// reprocessing quantities, values) and totals; shown in the print preview (to paper or PDF).
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

class QTextDocument;
class QWidget;

struct TItemNotaDevolucaoCliente {
    int produto = 0;
    QString descricao, embalagem;
    Decimal qtde, avariada, reprocesso, valor;
};

struct TNotaDevolucaoCliente {
    int nfcod = 0, numero = 0, venda = 0, cliente = 0;
    QString serie, status, nome, operacao, motivo, vendaNumero, observacao;
    QString emissao;
    Decimal total;
    QList<TItemNotaDevolucaoCliente> itens;
};

// Raises "Nota fiscal de devolução não encontrada." for a code that is not a customer return.
TNotaDevolucaoCliente CarregarNotaDevolucaoCliente(int nfcod);
// The document; the caller owns it.
QTextDocument *DocumentoNotaDevolucaoCliente(const TNotaDevolucaoCliente &nota);
void VisualizarNotaDevolucaoCliente(int nfcod, QWidget *pai = nullptr);
