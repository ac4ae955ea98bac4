#pragma once
// "Avarias" (formavarias, classic entry "Controle de Avarias"): the stock figures of a product
// of the logged company and its pending (damaged) quantity, changed with Enter through a
// pending movement of the difference (AlterarQuantidadePendente).
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QAction;
class QLineEdit;
class QToolButton;

class TFormAvarias;
inline TFormAvarias *FormAvarias = nullptr;

class TFormAvarias : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAvarias(QWidget *pai = nullptr);

    QLineEdit *EditPro = nullptr, *EditProDes = nullptr, *EditMult = nullptr;
    QLineEdit *EditQtde = nullptr, *EditQtdeRes = nullptr, *EditQtdeBloq = nullptr, *EditQtdeDiverg = nullptr, *EditQtdeDisp = nullptr;
    QLineEdit *EditQtdePend = nullptr;
    QToolButton *tbAjuda = nullptr, *tbSair = nullptr;
    QAction *acGravarPendente = nullptr;   // Enter in "Qtde Pendente"

    // The product code left: its figures shown.
    void SairProduto();
    // Enter in "Qtde Pendente".
    void GravarPendente();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void limparQuantidades();
    int m_produto = 0;
    TInstanciaJanela<TFormAvarias> m_instancia{FormAvarias, this};
};
