#pragma once
// A stock conversion of the logged company apart from any window: the sources registered for
// a final product (proconvert), each typed quantity taken out of stock (refused above what is
// available, under the stock row's lock), the final product put into stock with the sum of
// quantity x conversion multiplier, a source's costs copied to it, the production order "PD"
// recorded (OrdemConversao) and the reservations refreshed: one transaction owned by dono.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

inline const QString kTituloConversao = QStringLiteral("CONVERSÃO DE ESTOQUE[v21.06.12.01]");
inline const QString kMensagemConversaoSemQtde = QStringLiteral("Informe a quantidade em pelo menos um dos itens");

struct TProdutoFinalConversao {
    bool encontrado = false;
    int produto = 0;
    QString referencia, descricao, embalagem;
    Decimal estoque, custoCompra, custoReal;
};

struct TOrigemConversao {
    int produto = 0;
    QString referencia, descricao, embalagemDes, unidade;
    int embalagem = 0;
    Decimal estoque;
    int mult = 1;               // final units per source unit
    Decimal qtde;               // typed, in the source's base packaging
    Decimal custoCompra, custoReal, vlUltEntrada;
    Decimal calculado() const { return qtde * Decimal(mult); }
};

struct TConversaoFeita {
    int ordem = 0;
    Decimal total;
    QString resumo;             // the log: "Recebeu:" and each source's "Perdeu:"
};

// The final-product list: ":0" the description pattern (products with sources only).
QString SQLProdutoFinalConversao(int empresa);
TProdutoFinalConversao LerProdutoFinalConversao(int empresa, int produto);
// The sources of the final product, quantities 0.
QList<TOrigemConversao> LerOrigensConversao(int empresa, int produtoFinal);
TConversaoFeita ConverterEstoque(int empresa, const TProdutoFinalConversao &final, const QList<TOrigemConversao> &origens, const void *dono);
