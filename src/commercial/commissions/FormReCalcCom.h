#pragma once
// "Recalcular Comissões" (menu key formrecalccom): asks the server to recalculate the
// commission percentages of every order and invoice of the current company launched in the
// period and shows its answer under "Retorno". An answer without success is an error.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QDateEdit;
class QPlainTextEdit;
class QToolButton;

class TFormReCalcCom;
inline TFormReCalcCom *FormReCalcCom = nullptr;

class TFormReCalcCom : public TFormBase {
    Q_OBJECT
public:
    explicit TFormReCalcCom(QWidget *pai = nullptr);

    QDateEdit *Dtinicio = nullptr, *Dtfim = nullptr;
    QToolButton *tbCalcular = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QPlainTextEdit *MemoRetorno = nullptr;

    void tbCalcularClick();

private:
    TInstanciaJanela<TFormReCalcCom> m_instancia{FormReCalcCom, this};
};
