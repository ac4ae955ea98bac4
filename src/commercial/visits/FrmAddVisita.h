#pragma once
// "AGENDAMENTO DA PRÓXIMA VISITA": the date, the notes and the kind ("Normal", "Retorno", "Pós
// Venda") of a customer's next visit. The caller sets date and notes, shows it modally and reads
// the three values back, however it was closed.
#include <QDateTime>
#include <QDialog>

class QComboBox;
class QDateTimeEdit;
class QPlainTextEdit;

class TFrmAddVisita : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAddVisita(QWidget *pai = nullptr);

    QDateTimeEdit *DataProVisita = nullptr;
    QPlainTextEdit *memoaddobs = nullptr;
    QComboBox *ComboTipo = nullptr;

    // The first letter of the kind chosen ("N", "R", "P").
    QString tipo() const;
};

// The desk's question of the next visit answered by this dialog (wired at start-up).
void InstalarPerguntaProximaVisita();
