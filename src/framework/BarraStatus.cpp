#include "framework/BarraStatus.h"

#include <QLabel>

TBarraStatus::TBarraStatus(QWidget *pai, std::initializer_list<int> larguras) : QStatusBar(pai)
{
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

int TBarraStatus::larguraPainel(int indice) const
{
    QLabel *p = painel(indice);
    return p ? p->minimumWidth() : 0;
}

void TBarraStatus::definirLarguraPainel(int indice, int largura)
{
    if (QLabel *p = painel(indice)) p->setFixedWidth(largura);
}
