#pragma once
// The customer's special payment plans (clipp): for a plan, a price column of its own, an
// instalment condition and average term, a financial percentage, a discount and extra days.
// The rows of one customer are kept in memory while typed and written at once, in one short
// transaction, by GravarPlanosEspeciais.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

struct TPlanoEspecial {
    int plano = 0;
    int coluna = 0;
    int tipo = 1;
    QString condicao;       // "30;60;90"
    int prazoMedio = 0;
    Decimal percFin, desconto;
    int prorrogacao = 0;
    // shown in the grid
    QString planoDes, colunaDes;
    int dias = 0;
};

// The line as typed ("Condições (Parc.)" ordered without empty items; empty average term:
// the whole-number average of the condition; empty numbers: 0; kind 1). Refusals, in order:
// "Informe o plano de pagamento.", "Informe o código da coluna do livro de preço.",
// "Informe as condições.". A number that cannot be read raises the conversion error.
struct TPlanoDigitado {
    QString plano, coluna, condicao, prazoMedio, percFin, desconto, prorrogacao;
};
struct TRecusaPlano {
    QString mensagem;
    int campo = 0;   // 1 plan, 2 column, 4 condition
};
TRecusaPlano ValidarPlanoEspecial(const TPlanoDigitado &d);
TPlanoEspecial LerPlanoEspecial(const TPlanoDigitado &d);

QList<TPlanoEspecial> LerPlanosEspeciais(int cliente);
// The customer's rows replaced by these, in one transaction.
void GravarPlanosEspeciais(int cliente, const QList<TPlanoEspecial> &planos);
// Every special plan of the customer, in one transaction.
void ExcluirPlanosEspeciais(int cliente);

// The plan lookups: only plans whose own column the book of the customer's locality offers
// (":0" the code or pattern, ":1" the customer).
QString SqlDescricaoPlanoCliente();
QString SqlListaPlanoCliente();
