#pragma once
// "Cadastro Geral de Layouts de Etiquetas" (frmconfgetiq): the general label layouts, sheets of
// labels on an ordinary printer, and their test sheet in the print preview.
#include "framework/crud/FormBaseCadastro.h"

class QComboBox;
class QLineEdit;

class TFrmConfGEtiq : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFrmConfGEtiq(QWidget *pai = nullptr);

    QLineEdit *EditDescricao = nullptr;
    QComboBox *ComboImpressora = nullptr, *ComboPagina = nullptr, *ComboFonte = nullptr;

    // "&Testar": the test sheet of the layout shown.
    void tbTestarClick();
};
