#pragma once
// "Manutenção da Quantidade Divergente" (formmnqtdediverg): every stock row of the logged
// company with its divergent quantity, the only editable column; a changed row is written
// when the user leaves it, only where the stored quantity is still the one shown.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "stock/pending/EstoquePendente.h"

class QAction;
class QTableWidget;
class QToolButton;

class TFormMnQtdeDiverg;
inline TFormMnQtdeDiverg *FormMnQtdeDiverg = nullptr;

class TFormMnQtdeDiverg : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMnQtdeDiverg(QWidget *pai = nullptr);

    QTableWidget *Grade = nullptr;
    QToolButton *tbAjuda = nullptr, *tbSair = nullptr;
    QAction *acGravarLinha = nullptr;   // the row left

    void Carregar();
    // A click on a column title: the value asked and the first row whose column holds it.
    void BuscarNaColuna(int coluna);
    // The row left: written when its quantity changed; true when nothing was refused.
    bool GravarLinha(int linha);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    QList<TDivergente> m_linhas;
    bool m_carregando = false;
    int m_linhaDeixada = -1;
    bool m_gravou = true;
    TInstanciaJanela<TFormMnQtdeDiverg> m_instancia{FormMnQtdeDiverg, this};
};
