#pragma once
// The rep's and the customer's tabs of the basket order window: "Débito/Crédito do Vendedor"
// (the rep's order, forecast and accumulated balances), "Extrato Financeiro do Cliente" (the
// customer's figures above his open titles) and "Histórico de Compras do Cliente" (his invoices
// and the lines of the invoice the grid is on). Each tab is loaded when it is shown.
#include <QWidget>

class QLineEdit;
class QTableWidget;

class TAbaDebCredPVCB : public QWidget {
    Q_OBJECT
public:
    explicit TAbaDebCredPVCB(QWidget *pai = nullptr);
    // The rep's balances in the logged company (zero without a rep).
    void Carregar(int rca);

    QLineEdit *EditPrevisto = nullptr, *EditAcumulado = nullptr, *EditPedido = nullptr;
};

class TAbaExtratoPVCB : public QWidget {
    Q_OBJECT
public:
    explicit TAbaExtratoPVCB(QWidget *pai = nullptr);
    // The customer's figures and open titles (empty without a customer).
    void Carregar(int cliente);

    QLineEdit *EditExtCliente = nullptr, *EditExtPrimCompra = nullptr, *EditExtUltCompra = nullptr, *EditExtMaiorCompra = nullptr,
              *EditExtMaiorAtraso = nullptr, *EditExtVencido = nullptr, *EditExtBloq = nullptr;
    QTableWidget *GradeExtrato = nullptr;
};

class TAbaHistoricoPVCB : public QWidget {
    Q_OBJECT
public:
    explicit TAbaHistoricoPVCB(QWidget *pai = nullptr);
    // The customer's invoices; their lines follow the invoice the grid is on.
    void Carregar(int cliente);

    QTableWidget *GradeNF = nullptr, *GradeNFI = nullptr;
};
