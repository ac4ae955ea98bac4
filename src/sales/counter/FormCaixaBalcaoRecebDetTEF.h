#pragma once
// "DETALHES DO CHEQUE": the cheque of a payment document, read from its CMC-7 line (a typing
// scanner writes into "CMC7"; the line fills bank, agency, account and number).
#include "sales/counter/RecebimentoAssistente.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Fills the cheque fields of the document from a CMC-7 line; an unreadable line fills nothing.
bool PreencherChequeCMC7(const QString &linha, TDocumentoRecebimento &d);

class TFormCaixaBalcaoRecebDetTEF : public QDialog {
    Q_OBJECT
public:
    explicit TFormCaixaBalcaoRecebDetTEF(QWidget *pai = nullptr);
    void EditCMC7Exit();
    bool ok() const { return m_ok; }

    QLineEdit *EditCMC7 = nullptr, *EditBanCod = nullptr, *EditBanDes = nullptr, *EditAg = nullptr, *EditCC = nullptr, *EditNum = nullptr;
    QPushButton *bbOk = nullptr, *bbCancel = nullptr;

private:
    bool m_ok = false;
};
