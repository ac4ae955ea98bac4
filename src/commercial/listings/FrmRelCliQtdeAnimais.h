#pragma once
// "Relatório Clientes X Produto." (menu key frmrelcliqtdeanimais): customers chosen by their
// number of cattle heads, with their last sale invoice and its items ("CliQtdeAnimais").
#include "commercial/listings/VendasClientesProdutos.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFrmRelCliQtdeAnimais;
inline TFrmRelCliQtdeAnimais *FrmRelCliQtdeAnimais = nullptr;

class TFrmRelCliQtdeAnimais : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelCliQtdeAnimais(QWidget *pai = nullptr);

    QPushButton *ToolButton1 = nullptr, *tbExportar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QLineEdit *EditCli = nullptr, *EditCliDes = nullptr, *EditQtdeAnimais = nullptr;
    QToolButton *bbCli = nullptr;
    QComboBox *ComboFlagV = nullptr;

    FiltroCliQtdeAnimais Filtro() const;
    // "&Imprimir": the number of customers printed; 0 when refused or none found (the message
    // shown).
    int ToolButton1Click();

protected:
    // this window leaves Esc, F1 and Enter to its controls
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;

private:
    TInstanciaJanela<TFrmRelCliQtdeAnimais> m_instancia{FrmRelCliQtdeAnimais, this};
};
