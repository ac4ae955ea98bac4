#pragma once
// The simple payroll of one employee: base salary plus the fixed and the variable addition,
// less the deduction and the advances. Not rounded here.
#include "framework/core/Decimal.h"

class TPoliticaFolhaPagamento {
public:
    TPoliticaFolhaPagamento(const Decimal &salario, const Decimal &adicional, const Decimal &ajudaCusto, const Decimal &desconto,
                            const Decimal &adiantamentos)
        : m_salario(salario), m_adicional(adicional), m_ajudaCusto(ajudaCusto), m_desconto(desconto), m_adiantamentos(adiantamentos) {}

    Decimal SalarioLiquido() const { return m_salario + m_adicional + m_ajudaCusto - m_desconto - m_adiantamentos; }

private:
    Decimal m_salario, m_adicional, m_ajudaCusto, m_desconto, m_adiantamentos;
};
