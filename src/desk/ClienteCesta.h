#pragma once
// The customer of a basket order as the header shows it once chosen: document, trade name,
// credit limit and available credit, first charge type and default plan, and the price book
// of the customer in the company; the price row of a product for the order.
#include "framework/core/Decimal.h"

#include <QString>

struct TClienteCesta {
    int codigo = 0;
    QString nome, documento, fantasia;
    bool bloqueado = false;          // clibloq 'S'
    int cobranca = 0;                // the first of clitc
    QString cobrancaDes;
    int plano = 0;                   // cli_plano_pagamento
    QString planoDes;
    Decimal limite, disponivel;
    int livro = 0;
    QString livroDes;
};
TClienteCesta LerClienteCesta(int cliente, int empresa);

// The price load of a product and packaging for the order (the values of the item entry).
struct TPrecoCesta {
    bool encontrado = false;
    Decimal valorTabela, valorVenda, percDesc, percAum, estoque, divisor{1}, multiplicador{1};
    Decimal custoCompra, custoReal, pesoBruto;
    QString mensagem, sigla, embalagemDes, unidade;
    int promocao = 0;
};
TPrecoCesta PrecoProdutoCesta(int empresa, int rca, int cliente, int plano, int cobranca, int produto, int embalagem);
