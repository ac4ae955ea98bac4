#pragma once
// The holiday dialog of the calendar: the description of the holiday of one day and month,
// for every year or for one year, saved or removed through the holiday data module.
// Result: 2 nothing done, 0 saved, 1 removed.
#include "framework/calendar/DMFeriado.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormFeriado : public QDialog {
    Q_OBJECT
public:
    enum Resultado { ResultadoSalvo = 0, ResultadoRemovido = 1, ResultadoNada = 2 };

    // registro: the holiday of the day (existente) or a new one for that day and month;
    // anoPadrao: the year offered when "Todos os anos" is unticked.
    TFormFeriado(const TDMFeriado &dm, const TRegistroFeriado &registro, bool existente, int anoPadrao, QWidget *pai = nullptr);

    QLineEdit *DBEdit1 = nullptr;      // fer_desc, upper case
    QLabel *LabelData = nullptr;       // "<day>/<month>"
    QCheckBox *cbAno = nullptr;        // "Todos os anos"
    QLabel *LabelAno = nullptr;
    QLineEdit *EditAno = nullptr;
    QPushButton *bbSalvar = nullptr;
    QPushButton *bbRemover = nullptr;
    QPushButton *bbCancelar = nullptr;

    int resultado() const { return m_resultado; }
    // The holiday as saved (after ResultadoSalvo).
    const TRegistroFeriado &registro() const { return m_registro; }

    void bbSalvarClick();
    void bbRemoverClick();

private:
    void cbAnoClick();
    void terminar(int resultado);

    const TDMFeriado &m_dm;
    TRegistroFeriado m_original;
    TRegistroFeriado m_registro;
    bool m_existente;
    int m_anoPadrao;
    int m_resultado = ResultadoNada;
};
