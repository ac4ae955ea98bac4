#pragma once
// "Análise do Cliente": the customer's open receivables with their delay and interest,
// read-only, shown modally when a customer is refused for overdue titles.
#include <QDialog>

class QTableWidget;

class TFormExt : public QDialog {
    Q_OBJECT
public:
    TFormExt(int cliente, int empresa, QWidget *pai = nullptr);
    QTableWidget *Grade = nullptr;
};
