#pragma once
// "Simulação de Preço": what a base price becomes in every sold packaging of a product and in
// each of the eight payment-plan columns of a price book. Enter in the base price recomputes.
#include <QDialog>

class QLineEdit;
class QTableWidget;

class TFormPrecoSimulacao : public QDialog {
    Q_OBJECT
public:
    static constexpr int TopicoAjuda = 108;
    explicit TFormPrecoSimulacao(QWidget *pai = nullptr);

    QLineEdit *EditLPCod = nullptr, *EditLPDes = nullptr, *EditProCod = nullptr, *EditProDes = nullptr, *EditPrecoBase = nullptr;
    QTableWidget *DBGridSim = nullptr;
    int Livro = 0, Produto = 0;

    void Calcular();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
