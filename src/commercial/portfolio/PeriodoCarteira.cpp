/*
 * Builds one date-range row for a filter form and hands back its three input widgets, which the
 * caller reads when it filters.
 */
#include "commercial/portfolio/PeriodoCarteira.h"

#include "framework/db/AcessoServidor.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

TPeriodoCarteira CriarPeriodoCarteira(QWidget *pai, QFormLayout *form, const QString &titulo, const QString &nomeGrupo)
{
    auto *grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(nomeGrupo);
    auto *linha = new QHBoxLayout(grupo);
    // One reading of the server's clock serves both edits, so the range starts as a single day and
    // does not depend on the workstation's date.
    const QDate hoje = DataHoraServidor().date();
    TPeriodoCarteira p;
    p.inicio = new QDateEdit(hoje, grupo);
    p.inicio->setObjectName(QStringLiteral("Dti"));
    p.fim = new QDateEdit(hoje, grupo);
    p.fim->setObjectName(QStringLiteral("Dtf"));
    for (QDateEdit *d : {p.inicio, p.fim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    p.qualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), grupo);
    p.qualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    p.qualquerData->setChecked(true);
    linha->addWidget(p.inicio);
    linha->addWidget(new QLabel(QStringLiteral("até"), grupo));
    linha->addWidget(p.fim);
    linha->addWidget(p.qualquerData);
    linha->addStretch(1);
    form->addRow(grupo);
    // The struct carries plain pointers: the group box is the widgets' parent and deletes them, so
    // they must not be used after it.
    return p;
}
