/*
 * Manages a single wait box held in the global FormAguarde: MostrarAguarde creates or reuses it
 * and forces it onto the screen, and FecharAguarde destroys it. Showing and hiding the window
 * switch the animation through the progress bar's range. Calls are not counted, so one
 * FecharAguarde closes the box however many times it was shown.
 */
#include "framework/forms/FormAguarde.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

// Customised hints with only a title leave the title bar without a close button.
TFormAguarde::TFormAguarde(QWidget *pai) : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FormAguarde"));
    setWindowTitle(QStringLiteral("Processando"));
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    setFixedSize(320, 130);

    auto *painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("Panel1"));
    painel->setAutoFillBackground(true);
    QPalette azul = painel->palette();
    // In hexadecimal the value is C08000 with blue in the high byte: blue C0, green 80, red 00.
    azul.setColor(QPalette::Window, QColor(0x00, 0x80, 0xC0));   // 12615680, a Windows BGR value
    azul.setColor(QPalette::WindowText, Qt::white);
    painel->setPalette(azul);

    Label1 = new QLabel(QStringLiteral("Imprimindo Relatório"), painel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Aguarde..."), painel);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel *l : {Label1, Label2}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    Animate1 = new QProgressBar(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setTextVisible(false);
    Animate1->setRange(0, 1);

    auto *lp = new QVBoxLayout(painel);
    lp->addWidget(Label1);
    lp->addWidget(Label2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(painel);
    l->addWidget(Animate1);
}

// A maximum of 0 is the busy range set by showEvent; hideEvent puts back 1.
bool TFormAguarde::animando() const { return Animate1->maximum() == 0; }

void TFormAguarde::showEvent(QShowEvent *evento)
{
    Animate1->setRange(0, 0);   // busy: runs until stopped
    // Takes the box's own centre, (159, 64) for 320 by 130, from the centre of the screen's
    // available area.
    if (QScreen *tela = screen()) move(tela->availableGeometry().center() - rect().center());
    QWidget::showEvent(evento);
}

void TFormAguarde::hideEvent(QHideEvent *evento)
{
    Animate1->setRange(0, 1);
    QWidget::hideEvent(evento);
}

void MostrarAguarde(int flags)
{
    if (!FormAguarde) FormAguarde = new TFormAguarde;
    // With neither bit set the caption stays as it was, which on a reused box is the text of the
    // previous call.
    if (flags & agProcessando) FormAguarde->Label1->setText(QStringLiteral("Processando Dados"));
    else if (flags & agImprimindo) FormAguarde->Label1->setText(QStringLiteral("Imprimindo Relatório"));
    FormAguarde->show();
    FormAguarde->raise();
    // The caller keeps working without returning to the event loop, so the box has to be painted
    // now. Leaving user input out of processEvents keeps a click from starting another handler in
    // the middle of that work.
    FormAguarde->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FecharAguarde()
{
    if (!FormAguarde) return;
    TFormAguarde *f = FormAguarde;
    // The global is cleared before closing, so code that runs during the close finds no box and
    // does not use one about to be deleted.
    FormAguarde = nullptr;
    f->close();
    delete f;
}
