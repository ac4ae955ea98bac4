#pragma once
// "Exportar a Carteira" (menu key frmexportcart): the customers of one sales area, or of all
// areas, to "Carteira.txt" on the desktop ("Exportar") and to the printed portfolio
// ("&Imprimir").
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QLineEdit;
class QToolButton;

class TFrmExportCart;
inline TFrmExportCart *FrmExportCart = nullptr;

class TFrmExportCart : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmExportCart(QWidget *pai = nullptr);

    QToolButton *tbExportar = nullptr, *ToolButton1 = nullptr, *tbSair = nullptr;
    QLineEdit *EditAV2 = nullptr, *EditAV2Des = nullptr;
    QToolButton *bbAV2 = nullptr;

    // The area typed (0: every area); a text that is no code raises its message.
    int AreaVenda() const;
    void tbExportarClick();
    void ToolButton1Click();

private:
    TInstanciaJanela<TFrmExportCart> m_instancia{FrmExportCart, this};
};
