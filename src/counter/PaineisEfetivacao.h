#pragma once
// The three status panels of a settlement of instalments (the counter cashier and the
// cash-and-carry settlement tab): the marked instalments' count and total, the documents'
// count, net total and the debtor's credit, and the differences between both.
#include <QString>

class TDesdobramentoEfetivacao;

struct TPaineisEfetivacao {
    QString parcelas;     // "Qtde de documentos: 02   Total Parcelas a Efetivar: 30,00"
    QString documentos;   // "Qtde de documentos: 1   Total Parcelas: 10,00   Crédito: 0,00"
    QString diferencas;   // "Diferença de Qtdes.: 01   Diferença dos Totais: 20,00"
};
TPaineisEfetivacao PaineisEfetivacao(const TDesdobramentoEfetivacao &d);
