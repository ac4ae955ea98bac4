#pragma once
// "Desconto de Pedido de Venda": the discount rules of orders (customer, rep and plan, each
// open when empty, and the maximum %). A rule used by an order is no longer changed nor deleted.
#include "framework/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormDescPV : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDescPV(QWidget *pai = nullptr);

    void tbNovoClick();
    // Opens the rule for editing; a used one is refused. True when editing.
    bool tbAlterarClick(int codigo);
    // Saves; a refusal is shown as a warning (the % field focused for its own). True when saved.
    bool tbGravarClick();
    bool tbExcluirClick();

    QLineEdit *DBEditCli = nullptr;
    QLineEdit *DBEditRca = nullptr;
    QLineEdit *DBEditPlpg = nullptr;
    QLineEdit *DBEditPerc = nullptr;
    QLabel *LabelCodigo = nullptr;
    QPushButton *tbNovo = nullptr;
    QPushButton *tbGravar = nullptr;
    QPushButton *tbExcluir = nullptr;

private:
    // An empty rule on the screen.
    void LimparRegra();
    int m_codigo = 0;
};
