#pragma once
// "Análise do Cliente": the customer's open receivables with delay and charges, the purchase
// figures and block, and the purchase history (invoices and their lines); read-only, shown
// modally by the order windows when a customer's situation needs a look.
#include <QDialog>

class QLabel;
class QTabWidget;
class QTableWidget;

class TFormExt : public QDialog {
    Q_OBJECT
public:
    // empresa is kept for the callers; the statement covers every company of the customer.
    TFormExt(int cliente, int empresa, QWidget *pai = nullptr);
    void CarregarCliente(int cliente);

    QLabel *LabelCliente = nullptr;
    QLabel *LabelPrimeiraCompra = nullptr;
    QLabel *LabelUltimaCompra = nullptr;
    QLabel *LabelMaiorCompra = nullptr;
    QLabel *LabelMaiorAtraso = nullptr;
    QLabel *LabelVencido = nullptr;
    QLabel *LabelBloqueio = nullptr;
    QTabWidget *Paginas = nullptr;
    QTableWidget *Grade = nullptr;              // "Extrato Financeiro"
    QTableWidget *GradeNotas = nullptr;         // "Histórico de Compras": invoices
    QTableWidget *GradeItensNota = nullptr;     // and the lines of the current one

private:
    void CarregarItensNota();
};
