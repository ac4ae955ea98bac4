/*
 * Builds a window's status bar and finds it again by object name. No pointer is kept: the creation
 * routine names the bar and numbers its panels from 0, and the other routines look those names up
 * on each call, so the names must not change afterwards.
 */
#include "framework/BarraStatus.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>

QStatusBar *CriarBarraStatus(QWidget *janela, const QList<int> &larguras)
{
    if (!janela) return nullptr;
    auto *barra = new QStatusBar(janela);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    barra->setSizeGripEnabled(false);
    for (int i = 0; i < larguras.size(); ++i) {
        auto *painel = new QLabel(barra);
        painel->setObjectName(QStringLiteral("Painel%1").arg(i));
        painel->setFrameShape(QFrame::Panel);
        painel->setFrameShadow(QFrame::Sunken);
        painel->setMinimumWidth(larguras[i]);
        // Only the last panel has a stretch factor and takes the spare width: with 300, 100 and 50
        // the third one grows.
        barra->addWidget(painel, i == larguras.size() - 1 ? 1 : 0);
    }
    // Outside a QMainWindow and without a layout the bar is still a child of the window and can be
    // found, but nothing positions it.
    if (auto *principal = qobject_cast<QMainWindow *>(janela)) principal->setStatusBar(barra);
    else if (janela->layout()) janela->layout()->addWidget(barra);
    return barra;
}

QStatusBar *BarraStatus(QWidget *janela)
{
    return janela ? janela->findChild<QStatusBar *>(QStringLiteral("StatusBar1")) : nullptr;
}

QLabel *PainelBarraStatus(QWidget *janela, int painel)
{
    QStatusBar *barra = BarraStatus(janela);
    return barra ? barra->findChild<QLabel *>(QStringLiteral("Painel%1").arg(painel)) : nullptr;
}

bool DefinirTextoPainel(QWidget *janela, int painel, const QString &texto)
{
    QLabel *p = PainelBarraStatus(janela, painel);
    if (!p) return false;
    p->setText(texto);
    return true;
}

QString TextoPainel(QWidget *janela, int painel)
{
    QLabel *p = PainelBarraStatus(janela, painel);
    return p ? p->text() : QString();
}
