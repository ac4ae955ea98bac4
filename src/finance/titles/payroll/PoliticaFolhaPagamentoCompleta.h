#pragma once
// The complete payroll of one employee line: earnings, deductions, INSS of employee and
// employer, FGTS, IRRF and the net salary. No tax tables: every rate is the line's own
// percentage (percent points) and the IRRF deductions are amounts typed per employee.
// Nothing is rounded here; the payables round to cents when they are written.
#include "framework/core/Decimal.h"

// The 26 values of a line, in the order the policy takes them.
struct TValoresFolhaCompleta {
    Decimal salario;                 // base salary S
    Decimal salarioFamilia, gratificacao, quinquenio, ajudaCusto;
    Decimal percInsalubridade;       // percent of S
    Decimal horaExtra, assiduidade, adicionalNoturno, descansoRemunerado, comissao;
    Decimal percINSS;                // employee
    Decimal percValeTransporte, percValeRefeicao, percValeAlimentacao;   // percent of S
    Decimal percINSSEmpregador;
    Decimal valeTransporteEmpregador, valeRefeicaoEmpregador, valeAlimentacaoEmpregador;
    Decimal mensalidadeSindical;
    Decimal percIRRF, percFGTS;
    Decimal deducaoIRRF, dependentesIRRF;
    Decimal pensaoAlimenticia, faltas;
};

class TSalarioBase {
public:
    explicit TSalarioBase(const Decimal &valor) : m_valor(valor) {}
    const Decimal &Valor() const { return m_valor; }

private:
    Decimal m_valor;
};

class TRecebimentos {
public:
    TRecebimentos(const TSalarioBase &salario, const TValoresFolhaCompleta &v) : m_salario(salario), m_v(v) {}
    Decimal ValorInsalubridade() const;
    // Base salary and every earning.
    Decimal Total() const;
    // The earnings INSS, FGTS and IRRF are taken on (family and expense allowance, paid
    // weekly rest and commission are not).
    Decimal Tributaveis() const;

private:
    const TSalarioBase &m_salario;
    const TValoresFolhaCompleta &m_v;
};

class TDescontos {
public:
    TDescontos(const TSalarioBase &salario, const TValoresFolhaCompleta &v) : m_salario(salario), m_v(v) {}
    Decimal ValorINSS(const Decimal &base) const;
    Decimal ValorINSSEmpregador(const Decimal &base) const;
    Decimal ValorValeTransporte() const;
    Decimal ValorValeRefeicao() const;
    Decimal ValorValeAlimentacao() const;
    Decimal Total(const Decimal &base) const;

private:
    const TSalarioBase &m_salario;
    const TValoresFolhaCompleta &m_v;
};

class TPoliticaFolhaPagamentoCompleta {
public:
    explicit TPoliticaFolhaPagamentoCompleta(const TValoresFolhaCompleta &valores);
    TPoliticaFolhaPagamentoCompleta(const TPoliticaFolhaPagamentoCompleta &) = delete;
    TPoliticaFolhaPagamentoCompleta &operator=(const TPoliticaFolhaPagamentoCompleta &) = delete;

    const TRecebimentos &Recebimentos() const { return m_recebimentos; }
    const TDescontos &Descontos() const { return m_descontos; }

    Decimal BaseCalculo() const;
    Decimal ValorINSS() const;
    Decimal ValorINSSEmpregador() const;
    Decimal ValorFGTS() const;
    // Never below 0: a deduction larger than the tax gives no tax, never a credit.
    Decimal ValorIRRF() const;
    Decimal TotalDescontos() const;
    Decimal SalarioLiquido(const Decimal &adiantamentos) const;

private:
    TValoresFolhaCompleta m_valores;
    TSalarioBase m_salario;
    TRecebimentos m_recebimentos;
    TDescontos m_descontos;
};
