#pragma once
// The customer's and the rep's tabs of the order window: "Débito/Crédito do Vendedor" (the
// rep's balance against the order's discount), "Extrato Financeiro do Cliente" (the open
// titles, overdue ones in red) and "Histórico de Compras do Cliente" (the customer's invoices
// filtered by invoice, order, customer's order and product, with the items of the invoice the
// grid is on).
#include "framework/core/Decimal.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TPainelDebCredPV : public QWidget {
    Q_OBJECT
public:
    explicit TPainelDebCredPV(QWidget *pai = nullptr);
    // The rep's balance (none without a rep) and what is left of it after the order's discount.
    void Mostrar(int rca, const Decimal &desconto);

    QLabel *LabelDCPedido = nullptr, *LabelDCAcumulado = nullptr, *LabelDCPrevisto = nullptr;
    QLabel *LabelFlexSaldo = nullptr, *LabelFlexDisponivel = nullptr;
};

class TPainelExtratoClientePV : public QWidget {
    Q_OBJECT
public:
    explicit TPainelExtratoClientePV(QWidget *pai = nullptr);
    // The customer's open titles with the columns of the customer analysis (empty without one).
    void Carregar(int cliente);

    QTableWidget *DBGridRota = nullptr;
};

class TPainelHistoricoClientePV : public QWidget {
    Q_OBJECT
public:
    // cliente gives the order's customer when the history is asked for
    explicit TPainelHistoricoClientePV(std::function<int()> cliente, QWidget *pai = nullptr);
    // The customer's invoices under the filters typed.
    void Carregar();

    QLineEdit *EditHCNFnum = nullptr, *EditHCPVCod = nullptr, *EditHCPedCli = nullptr, *EditHCProCod = nullptr;
    QPushButton *bbSelecionarHistorico = nullptr;   // "&Selecionar"
    QTableWidget *GradeHistorico = nullptr, *GradeHistoricoItens = nullptr;

private:
    std::function<int()> m_cliente;
};
