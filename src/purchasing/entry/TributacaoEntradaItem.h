#pragma once
// The company's entry tax rule of a product from a supplier under an operation (`tribentr`,
// one row per company, product and supplier; the operation a column), as the entry of an
// item reads it, and the rule an item creates when there is none.
#include "framework/core/Decimal.h"

#include <QString>

class TBancoDados;

struct TRegraTributacaoEntrada {
    int Produto = 0;              // 0: no rule for this operation
    int Operacao = 0;
    Decimal AliquotaICMS, AliquotaICMSST, IVA, AliquotaICMSEfetiva;
    int CFOP = 0;
    QString CST;
};

TRegraTributacaoEntrada LerTributacaoEntrada(int empresa, int produto, int fornecedor, int operacao);

// Writes the rule at once, outside any save; a rule of the same company, product and
// supplier already there (another post at the same moment) keeps it: true only when this
// call's row went in.
bool InserirTributacaoEntrada(int empresa, int produto, int fornecedor, int operacao, const Decimal &aliquotaICMS, int cfop,
                              const QString &cst, const Decimal &aliquotaICMSST, TBancoDados *banco = nullptr);

// The ICMS-ST base when the rule's ST rate replaces the item's: the ICMS base grown by the
// rule's IVA (base x (1 + IVA / 100)), rounded to the cent.
Decimal BaseSTTributacaoEntrada(const Decimal &baseICMS, const Decimal &iva);
