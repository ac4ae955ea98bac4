#pragma once
// "DETALHES DO CHEQUE": the cheque of a payment document, read from its CMC-7 line (a typing
// scanner writes into "CMC7"; the line fills bank, agency, account and number). With a cheque
// reader installed at the station (counter/LeitorCMC7.h), "Ler Cheque" waits for
// the reader's line and fills the same fields.
#include "counter/RecebimentoAssistente.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTimer;

// Fills the cheque fields of the document from a CMC-7 line; an unreadable line fills nothing.
bool PreencherChequeCMC7(const QString &linha, TDocumentoRecebimento &d);

class TFormCaixaBalcaoRecebDetTEF : public QDialog {
    Q_OBJECT
public:
    explicit TFormCaixaBalcaoRecebDetTEF(QWidget *pai = nullptr);
    void EditCMC7Exit();
    bool ok() const { return m_ok; }
    // One look at the station's reader: a line delivered goes into "CMC7" and fills the
    // fields (an unreadable one fills nothing). True when a line came.
    bool LerCMC7Leitor();
    // "Ler Cheque": waits for the reader (polling, the window stays responsive) until a line
    // comes, the limit passes or the dialog closes.
    void AguardarLeitor(int limiteMs = 30000);
    bool AguardandoLeitor() const;

    QLineEdit *EditCMC7 = nullptr, *EditBanCod = nullptr, *EditBanDes = nullptr, *EditAg = nullptr, *EditCC = nullptr, *EditNum = nullptr;
    QPushButton *bbOk = nullptr, *bbCancel = nullptr, *bbLerCMC7 = nullptr;

private:
    void pararLeitor();
    bool m_ok = false;
    QTimer *m_leitor = nullptr;
    int m_restanteMs = 0;
};
