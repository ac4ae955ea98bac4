#pragma once
// The date period of the portfolio and prospect filters: a titled box with "Dti" "até" "Dtf"
// (today, calendar pop-up, dd/MM/yyyy) and "Qualquer Data" ticked, added as a row of the form.
#include <QString>

class QCheckBox;
class QDateEdit;
class QFormLayout;
class QWidget;

struct TPeriodoCarteira {
    QDateEdit *inicio = nullptr;
    QDateEdit *fim = nullptr;
    QCheckBox *qualquerData = nullptr;
};

TPeriodoCarteira CriarPeriodoCarteira(QWidget *pai, QFormLayout *form, const QString &titulo, const QString &nomeGrupo);
