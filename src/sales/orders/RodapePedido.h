#pragma once
// The footer of the order window and the instalment sums, read in one SELECT over the order.
#include "framework/core/Decimal.h"

struct TRodapePedido {
    Decimal tabela;          // "Vl Tabela": sum of table price x ordered quantity
    Decimal st;              // "(+)ST"
    Decimal ipi;             // "(+)IPI"
    int itens = 0;           // "Itens"
    Decimal desconto;        // "(R$)Desc": pvvldesc
    Decimal subTotal;        // "Sub-Total.": table total - discount
    Decimal total;           // "Vl. Total ": pvvltotal + insurance + ST + IPI
    Decimal percDesconto;    // "%Desc": discount / table total x 100 (0 without a table total)
    Decimal frete;
    Decimal seguro;
    Decimal indice;
    Decimal lancado;         // "Total Lançado: ": sum of the negotiated instalments
    Decimal diferenca;       // "Diferença:": total - launched
};

TRodapePedido CalcularRodapePedido(int pedido, int empresa);
