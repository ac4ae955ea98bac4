#include "framework/crud/BarraStatus.h"

#include <QLabel>
#include <algorithm>
#include <QLayout>
#include <QMainWindow>

TBarraStatus::TBarraStatus(QWidget *pai, std::initializer_list<int> larguras) : QStatusBar(pai)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    for (int l : larguras) adicionarPainel(l);
}

void TBarraStatus::adicionarPainel(int largura)
{
    auto *p = new QLabel(this);
    p->setObjectName(QStringLiteral("Painel%1").arg(m_paineis.size()));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setFixedWidth(largura);
    addWidget(p);
    m_paineis << p;
    m_larguras << largura;
}

QLabel *TBarraStatus::painel(int indice) const { return indice >= 0 && indice < m_paineis.size() ? m_paineis[indice] : nullptr; }

QString TBarraStatus::textoPainel(int indice) const
{
    QLabel *p = painel(indice);
    return p ? p->text() : QString();
}

void TBarraStatus::definirTextoPainel(int indice, const QString &texto)
{
    if (QLabel *p = painel(indice)) p->setText(texto);
}

namespace {
int LarguraTextoPainel(const QLabel *p, const QString &texto)
{
    return p->fontMetrics().horizontalAdvance(texto) + 2 * p->frameWidth() + 2 * p->margin() + 8;
}
} // namespace

void TBarraStatus::definirTextoPainelInteiro(int indice, const QString &texto)
{
    QLabel *p = painel(indice);
    if (!p) return;
    p->setText(texto);
    p->setFixedWidth(std::max(m_larguras[indice], LarguraTextoPainel(p, texto)));
}

int TBarraStatus::larguraPainel(int indice) const
{
    QLabel *p = painel(indice);
    return p ? p->minimumWidth() : 0;
}

void TBarraStatus::definirLarguraPainel(int indice, int largura)
{
    if (QLabel *p = painel(indice)) {
        p->setFixedWidth(largura);
        m_larguras[indice] = largura;
    }
}

QStatusBar *CriarBarraStatus(QWidget *janela, const QList<int> &larguras)
{
    if (!janela) return nullptr;
    auto *barra = new TBarraStatus(janela);
    for (int l : larguras) barra->adicionarPainel(l);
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

bool DefinirLegendaPainel(QWidget *janela, int painel, const QString &texto)
{
    QLabel *p = PainelBarraStatus(janela, painel);
    if (!p) return false;
    p->setText(texto);
    const int largura = LarguraTextoPainel(p, texto);
    if (p->minimumWidth() < largura) p->setFixedWidth(largura);
    return true;
}

QString TextoPainel(QWidget *janela, int painel)
{
    QLabel *p = PainelBarraStatus(janela, painel);
    return p ? p->text() : QString();
}
