#pragma once
// The debit/credit panel of the representative register: for "Pedido", "Faturado",
// "Devolvido", "Bonificação" and "Troca" the table value, the sale value, the debit/credit
// amount and its percentage; the summary row repeats the five amounts beside "Saldo" (red
// when negative), "Déb/Créd C.Corrente", "Déb/Créd Bonus PV" and "Déb/Créd Bonus NF".
#include "registers/parties/representatives/DebitoCreditoRCA.h"

#include <QGroupBox>
#include <QList>

class QLineEdit;

class TPainelDebitoCreditoRCA : public QGroupBox {
    Q_OBJECT
public:
    explicit TPainelDebitoCreditoRCA(QWidget *pai = nullptr);

    // [group][column]: the four boxes of each of the five groups.
    QLineEdit *Caixa(int grupo, int coluna) const { return m_caixas[grupo * 4 + coluna]; }
    // The group's amount again in the summary row.
    QLineEdit *Resumo(int grupo) const { return m_resumo[grupo]; }
    QLineEdit *EditSaldo = nullptr, *EditVlExtra = nullptr, *EditBonusPV = nullptr, *EditBonusNF = nullptr;

    void Mostrar(const TDebitoCreditoRCA &dc);

private:
    QList<QLineEdit *> m_caixas;
    QList<QLineEdit *> m_resumo;
};
