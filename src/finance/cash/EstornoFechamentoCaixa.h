#pragma once
// The reversal of a cash closing: every closing of the box in the logged company on or after
// the day is copied into hcxf (with who reversed it and when) and deleted, in one
// transaction under the cash-box lock, so a retry never copies twice and a failed delete
// leaves no copy behind.
#include <QDate>

class TBancoDados;

class TEstornoFechamentoCaixa {
public:
    explicit TEstornoFechamentoCaixa(TBancoDados *banco = nullptr) : m_banco(banco) {}

    // Whether a closing of the box is on or after the day (else "Não há estorno para ser
    // realizado!" is the answer).
    bool HaEstorno(int caixa, const QDate &desde) const;
    // Raises "Informe o número do Caixa!" or "Não há estorno para ser realizado!"; returns
    // the number of closings reversed.
    int Estornar(int caixa, const QDate &desde);

    static QString Confirmacao(const QDate &desde);

private:
    TBancoDados *m_banco;
};
