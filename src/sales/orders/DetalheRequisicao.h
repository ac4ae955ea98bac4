#pragma once
// What the supervisor sees of a special-discount request before deciding it: the order's
// parties and terms, and the values of the discount allowed and asked for.
#include "framework/core/Decimal.h"

#include <QString>

struct TDetalheRequisicao {
    int pedido = 0;
    QString vendedor;
    QString cliente;
    QString operacao;
    QString plano;
    QString cobranca;
    QString canal;               // "TELEMARKETING", "BALCAO", "FORÇA DE VENDAS" or ""
    Decimal totalSemDesconto;    // " Vl total s/desc"
    Decimal descontoPermitido;   // "Vl Desc/Permitido"
    Decimal descontoSolicitado;  // "Vl desc/solicitado"
    Decimal totalComDesconto;    // "Vl total c/desc "
    Decimal percDiferenca;       // "%.Diferença"
    Decimal valorMinimo;         // "Vl.Min. p/ Pedido"
    Decimal valorSolicitado;     // "Vl solicitado"
    QString acao;
};

// 'TL' "TELEMARKETING", 'BL' "BALCAO", 'FV' "FORÇA DE VENDAS", anything else "".
QString DescricaoCanalPedido(const QString &canal);
// (asked - allowed) / allowed x 100, rounded to 2 places; 100 when nothing was allowed.
Decimal PercentualDiferencaDesconto(const Decimal &permitido, const Decimal &solicitado);

// A whole-order request: the values over the order's total before the discount.
TDetalheRequisicao DetalheRequisicaoPedido(int requisicao);
// The pending item requests of an order: the values summed over their lines' table prices.
TDetalheRequisicao DetalheRequisicoesItens(int pedido);
