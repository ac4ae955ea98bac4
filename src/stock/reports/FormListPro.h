#pragma once
// "Listagem de produtos" (formlistpro): prints the company's stocked products grouped by stock
// address and supplier on a dot-matrix printer or into a file (ListagemProdutos).
#include "framework/forms/FormBase.h"

class QToolButton;

class TFormListPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormListPro(QWidget *pai = nullptr);

    // The printer chooser, then every copy with the wait box shown; a failure reaches the
    // application's error handler after the wait box closed.
    void tbImprimirClick();

    QToolButton *tbImprimir = nullptr;
    QToolButton *tbSair = nullptr;

protected:
    void FormShow(QObject *sender) override;
};
