#pragma once
// "AGENDAMENTO DA PRÓXIMA VISITA": the date, the type ("Normal", "Retorno", "Pós Venda", none
// chosen at first) and the observation of a customer's next visit. "OK" refuses a date before
// the server's current day, a missing type and an empty observation; closing the window in any
// other way is a cancel: the caller writes nothing.
#include <QDateTime>
#include <QDialog>

class QComboBox;
class QDateTimeEdit;
class QPlainTextEdit;
class QPushButton;

class TFrmAddVisita : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAddVisita(QWidget *pai = nullptr);

    QDateTimeEdit *DataProVisita = nullptr;
    QPlainTextEdit *memoaddobs = nullptr;
    QComboBox *ComboTipo = nullptr;
    QPushButton *bbOk = nullptr;

    // The first letter of the type chosen ("N", "R", "P"); empty when none.
    QString tipo() const;
    // "OK": the checks, then the dialog closes accepted. False when it stays open.
    bool bbOkClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};

// The desk's question of the next visit answered by this dialog (wired at start-up).
void InstalarPerguntaProximaVisita();
