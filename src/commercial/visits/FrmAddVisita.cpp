#include "commercial/visits/FrmAddVisita.h"

#include "sales/desk/VisitasApoio.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>

TFrmAddVisita::TFrmAddVisita(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FrmAddVisita"));
    setWindowTitle(QStringLiteral("AGENDAMENTO DA PRÓXIMA VISITA"));
    setModal(true);
    auto *f = new QFormLayout(this);
    DataProVisita = new QDateTimeEdit(this);
    DataProVisita->setObjectName(QStringLiteral("DataProVisita"));
    DataProVisita->setCalendarPopup(true);
    DataProVisita->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
    memoaddobs = new QPlainTextEdit(this);
    memoaddobs->setObjectName(QStringLiteral("memoaddobs"));
    ComboTipo = new QComboBox(this);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    ComboTipo->addItems({QStringLiteral("Normal"), QStringLiteral("Retorno"), QStringLiteral("Pós Venda")});
    ComboTipo->setCurrentIndex(0);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("bbOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    f->addRow(QStringLiteral("Data da Próxima Visita"), DataProVisita);
    f->addRow(QStringLiteral("Tipo"), ComboTipo);
    f->addRow(QStringLiteral("Observações"), memoaddobs);
    f->addRow(ok);
}

QString TFrmAddVisita::tipo() const { return ComboTipo->currentText().left(1).toUpper(); }

void InstalarPerguntaProximaVisita()
{
    DefinirPerguntaProximaVisita([](const TProximaVisita &proposta) {
        TFrmAddVisita d;
        d.DataProVisita->setDateTime(proposta.data);
        d.memoaddobs->setPlainText(proposta.obs);
        d.exec();
        TProximaVisita r;
        r.data = d.DataProVisita->dateTime();
        r.obs = d.memoaddobs->toPlainText();
        r.tipo = d.tipo();
        return r;
    });
}
