/*
 * Computes one employee's payroll from a single set of typed values. TRecebimentos adds up the
 * earnings and yields the taxable base, TDescontos applies the deduction rates, and
 * TPoliticaFolhaPagamentoCompleta feeds that base from the first into the second and derives FGTS,
 * IRRF and the net salary. Results are recomputed on every call and nothing is cached.
 */
#include "finance/titles/payroll/PoliticaFolhaPagamentoCompleta.h"

namespace {
// Rates are percent points: 8 on 2500 gives 8 * 2500 / 100 = 200.
Decimal PercentualDe(const Decimal &percentual, const Decimal &valor) { return percentual * valor / Decimal(100); }
} // namespace

Decimal TRecebimentos::ValorInsalubridade() const { return PercentualDe(m_v.percInsalubridade, m_salario.Valor()); }

Decimal TRecebimentos::Total() const
{
    return ValorInsalubridade() + m_salario.Valor() + m_v.salarioFamilia + m_v.gratificacao + m_v.quinquenio + m_v.ajudaCusto + m_v.horaExtra +
           m_v.assiduidade + m_v.adicionalNoturno + m_v.descansoRemunerado + m_v.comissao;
}

Decimal TRecebimentos::Tributaveis() const
{
    return m_salario.Valor() + m_v.gratificacao + m_v.quinquenio + ValorInsalubridade() + m_v.horaExtra + m_v.assiduidade + m_v.adicionalNoturno;
}

Decimal TDescontos::ValorINSS(const Decimal &base) const { return PercentualDe(m_v.percINSS, base); }
Decimal TDescontos::ValorINSSEmpregador(const Decimal &base) const { return PercentualDe(m_v.percINSSEmpregador, base); }
Decimal TDescontos::ValorValeTransporte() const { return PercentualDe(m_v.percValeTransporte, m_salario.Valor()); }
Decimal TDescontos::ValorValeRefeicao() const { return PercentualDe(m_v.percValeRefeicao, m_salario.Valor()); }
Decimal TDescontos::ValorValeAlimentacao() const { return PercentualDe(m_v.percValeAlimentacao, m_salario.Valor()); }

// Only INSS uses the base passed in; the three benefit rates apply to the base salary. IRRF and
// the employer's INSS are not in this sum.
Decimal TDescontos::Total(const Decimal &base) const
{
    return ValorINSS(base) + m_v.mensalidadeSindical + ValorValeTransporte() + ValorValeRefeicao() + ValorValeAlimentacao() + m_v.pensaoAlimenticia +
           m_v.faltas;
}

// m_recebimentos and m_descontos keep references to m_salario and m_valores of this same object,
// so those two must stay declared before them, and a copied object would point into its source.
TPoliticaFolhaPagamentoCompleta::TPoliticaFolhaPagamentoCompleta(const TValoresFolhaCompleta &valores)
    : m_valores(valores), m_salario(m_valores.salario), m_recebimentos(m_salario, m_valores), m_descontos(m_salario, m_valores)
{
}

Decimal TPoliticaFolhaPagamentoCompleta::BaseCalculo() const { return m_recebimentos.Tributaveis(); }
Decimal TPoliticaFolhaPagamentoCompleta::ValorINSS() const { return m_descontos.ValorINSS(BaseCalculo()); }
Decimal TPoliticaFolhaPagamentoCompleta::ValorINSSEmpregador() const { return m_descontos.ValorINSSEmpregador(BaseCalculo()); }
Decimal TPoliticaFolhaPagamentoCompleta::ValorFGTS() const { return PercentualDe(m_valores.percFGTS, BaseCalculo()); }

Decimal TPoliticaFolhaPagamentoCompleta::ValorIRRF() const
{
    // With a base of 3000, INSS 300, dependentesIRRF 200, percIRRF 15 and deducaoIRRF 300: 15
    // percent of 2500 is 375, less 300 leaves 75. A deducaoIRRF of 400 would give -25, returned as
    // 0.
    const Decimal irrf = PercentualDe(m_valores.percIRRF, BaseCalculo() - ValorINSS() - m_valores.dependentesIRRF) - m_valores.deducaoIRRF;
    return irrf.negativo() ? Decimal(0) : irrf;
}

Decimal TPoliticaFolhaPagamentoCompleta::TotalDescontos() const { return m_descontos.Total(BaseCalculo()); }

Decimal TPoliticaFolhaPagamentoCompleta::SalarioLiquido(const Decimal &adiantamentos) const
{
    return m_recebimentos.Total() - TotalDescontos() - ValorIRRF() - adiantamentos;
}
