/*
 * Offers two kinds of printer in a modal dialog and hands the choice back as text. "OK" or a
 * double click accepts; "Cancelar", Esc or Enter rejects, and EscolherTipoImpressora then leaves
 * the caller's variable as it was.
 */
#include "framework/output/FormEscolheImpr.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormEscolheImpr::TFormEscolheImpr(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormEscolheImpr"));
    setWindowTitle(QStringLiteral("Escolha o Tipo de Impressora"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    ListaTipos = new QListWidget(this);
    ListaTipos->setObjectName(QStringLiteral("ListaTipos"));
    ListaTipos->addItem(QStringLiteral("Impressora Matricial"));
    ListaTipos->addItem(QStringLiteral("Impressora Jato de Tinta"));
    // A row is current from the start, so "OK" has an answer even when the user touches nothing.
    ListaTipos->setCurrentRow(0);
    layout->addWidget(ListaTipos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BotaoOK = new QPushButton(QStringLiteral("&OK"), this);
    // Enter closes the dialog as Esc does, without a choice: only "OK" chooses
    BotaoOK->setAutoDefault(false);
    BotaoCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BotaoCancelar->setAutoDefault(false);
    botoes->addWidget(BotaoOK);
    botoes->addWidget(BotaoCancelar);
    layout->addLayout(botoes);
    connect(BotaoOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BotaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListaTipos, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TFormEscolheImpr::keyPressEvent(QKeyEvent *evento)
{
    // Key_Return is the main key and Key_Enter the keypad's. Both are handled before QDialog sees
    // them, as it would look for a default button to click.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        reject();
        return;
    }
    QDialog::keyPressEvent(evento);
}

QString TFormEscolheImpr::TipoEscolhido() const
{
    // Any row but the second, even none (-1), gives "MATRICIAL".
    return ListaTipos->currentRow() == 1 ? QStringLiteral("JATO") : QStringLiteral("MATRICIAL");
}

bool EscolherTipoImpressora(QString &tipo, QWidget *pai)
{
    TFormEscolheImpr form(pai);
    if (form.exec() != QDialog::Accepted) return false;
    // exec has returned and the dialog is hidden, but the object still lives and its list keeps
    // the chosen row.
    tipo = form.TipoEscolhido();
    return true;
}
