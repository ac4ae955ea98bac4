#pragma once
// What the counter order window shows beside its header codes: the seller's name, the
// customer's name, document (punctuated), trade name, credit limit and credit left, the charge
// type's and the plan's descriptions with the plan's average term, and the operation as
// "description - status". Empty texts for a code that names nothing.
#include <QString>

struct TCodigosCabecalhoBalcao {
    int rca = 0, cliente = 0, operacao = 0, plano = 0, cobranca = 0;
};

struct TDescricoesCabecalhoBalcao {
    QString rca, cliente, documento, fantasia, limite, credito, cobranca, plano, prazoMedio, operacao;
};

TDescricoesCabecalhoBalcao DescricoesCabecalhoBalcao(const TCodigosCabecalhoBalcao &codigos);
