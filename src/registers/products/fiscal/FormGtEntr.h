#pragma once
// "Manutenção de Grupos de Tributações de Entrada" (menu key formgtentr): the entry
// counterpart of the tax group window, with its ICMS, substitution and CFOP values and the
// group's message.
#include "framework/crud/FormCRUDModulo.h"
#include "registers/parties/party/CampoCodigo.h"
#include "registers/products/fiscal/DMGtEntr.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class TFormGtEntr : public TFormCRUDModulo<TDMGtEntr> {
    Q_OBJECT
public:
    explicit TFormGtEntr(QWidget *pai = nullptr);

    QLineEdit *DBEditDes = nullptr;
    QComboBox *ComboModBC = nullptr;
    QComboBox *ComboModBCST = nullptr;
    QPlainTextEdit *DBMemoMensagem = nullptr;
    TCampoCodigo CFOP, CST;

    void tbExcluirClick() override;

private:
    void atualizarControles();
};
