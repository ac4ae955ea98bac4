#pragma once
// What the separation confirmation and the order divergence windows show of one order of the
// company: the header (customer, document, channel, values, operation, representative), the
// items and their batches.
#include "framework/core/Decimal.h"

#include <QString>
#include <vector>

// The two windows read the same order with their own columns: the confirmation the
// separated value (pvvtate, pvvtatecar), the divergence the loaded one (pvvltotal,
// pvvltotalatecar).
enum class TVisaoSeparacao { Confirmacao, Divergencia };

struct TCabecalhoSeparacao {
    int pvcod = 0;
    QString status;
    int cliente = 0;
    QString clienteNome, documento;   // documento punctuated
    QString canal;
    Decimal valor, valorCar;
    int operacao = 0;
    QString operacaoNome;
    int rca = 0;
    QString rcaNome;
};

struct TItemSeparacaoPedido {
    int produto = 0;
    int embalagem = 0;
    QString referencia, descricao, embalagemDes, unidade;
    Decimal mult, atendida, carregada;
};

struct TLoteSeparacaoPedido {
    int produto = 0;
    int embalagem = 0;
    int lote = 0;
    QString descricao;
    Decimal qtde, carregada;
};

// The order when it is of the company and "MP" or "MT"; pvcod 0 otherwise.
TCabecalhoSeparacao LerCabecalhoSeparacao(int empresa, int pedido, TVisaoSeparacao visao);
// The confirmation lists the items with a served quantity; the divergence every item.
std::vector<TItemSeparacaoPedido> LerItensSeparacao(int empresa, int pedido, TVisaoSeparacao visao);
std::vector<TLoteSeparacaoPedido> LerLotesSeparacao(int empresa, int pedido);

// The search of both windows: the company's orders in separation by the customer's name
// (":0" the pattern, ":1" the company), names in descending order.
QString SQLPesquisaSeparacao(TVisaoSeparacao visao);
