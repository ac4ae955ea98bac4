#pragma once
// "Relatório Meta de Faturamento." (menu key relmeta): the invoiced orders with their
// confirmation, approval and invoicing dates, per seller and period, printed as "META DE
// FATURAMENTO".
#include "commercial/listings/RelMetaFat.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QToolButton;

class TFrmRelMetaFat;
inline TFrmRelMetaFat *FrmRelMetaFat = nullptr;

class TFrmRelMetaFat : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelMetaFat(QWidget *pai = nullptr);

    QToolButton *ToolButton1 = nullptr, *tbSair = nullptr;
    QDateEdit *DtVi = nullptr, *DtVf = nullptr, *DtFi = nullptr, *DtFf = nullptr;
    QCheckBox *CheckQDV = nullptr, *CheckQDF = nullptr;
    QLineEdit *EditRca = nullptr, *EditRcaDes = nullptr;
    QToolButton *bbRca = nullptr;
    QComboBox *cbOrdem = nullptr;

    // The criteria as typed; a seller code that is no number raises its message.
    TFiltroRelMetaFat Filtro() const;
    void ToolButton1Click();   // "&Imprimir"
    void FormShow(QObject *sender) override;

private:
    bool m_legendaUsuario = false;
    TInstanciaJanela<TFrmRelMetaFat> m_instancia{FrmRelMetaFat, this};
};
