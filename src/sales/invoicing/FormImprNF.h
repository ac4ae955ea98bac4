#pragma once
// "Imprimir Notas Fiscais de Venda" (mode "I") and "ReImprimir Notas Fiscais de Venda" (mode
// "R"): selection formulas of loadings, orders and numbers, a series, "Todas" (print) or the
// reason (reprint); the work is TServicoImpressaoNF's.
#include "framework/forms/FormBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TFormImprNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprNF(QWidget *pai = nullptr);

    QLabel *Titulo = nullptr;
    QLineEdit *EditCar, *EditPed, *EditNum, *EditSerie;
    // "Listagem de Carregamentos", "Listagem de Pedidos", "Listagem de Notas Fiscais"
    QToolButton *BotaoListaCar = nullptr, *BotaoListaPed = nullptr, *BotaoListaNum = nullptr;
    QCheckBox *CheckTodas = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BotaoImprimir, *BotaoSair;

    // 'I' print, 'R' reprint: the window's texts follow.
    void DefinirModo(QChar modo);
    QChar Modo() const { return m_modo; }
    void Imprimir();
    // The list of a formula edit (its button, or a space typed in it): the code chosen goes into
    // the edit; the invoice list also fills the series.
    void Listar(QLineEdit *edit);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QChar m_modo = u'I';
};
