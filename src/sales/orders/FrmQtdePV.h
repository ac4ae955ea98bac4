#pragma once
// "Qtde de Pedidos e Venda": month by month, the orders of the company's special operation.
#include <QWidget>

class QLabel;
class QTableWidget;

class TFrmQtdePV : public QWidget {
    Q_OBJECT
public:
    explicit TFrmQtdePV(QWidget *pai = nullptr);
    void Atualizar();

    QTableWidget *Grade = nullptr;
    QLabel *LabelTotal = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
};
