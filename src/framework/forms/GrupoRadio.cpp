/*
 * Lays radio buttons out in a grid and gives each one its list index as its id in a button group.
 * Reading, setting and lookup all go through those ids, so no separate index is stored.
 */
#include "framework/forms/GrupoRadio.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TGrupoRadio::TGrupoRadio(const QString &titulo, const QStringList &itens, int colunas, QWidget *pai) : QGroupBox(titulo, pai)
{
    m_grupo = new QButtonGroup(this);
    auto *grade = new QGridLayout(this);
    const int n = qMax(1, colunas);
    for (int i = 0; i < itens.size(); ++i) {
        auto *b = new QRadioButton(itens[i], this);
        b->setObjectName(QStringLiteral("item%1").arg(i));
        m_grupo->addButton(b, i);
        // With 3 columns, item 4 goes to row 4 / 3 = 1, column 4 % 3 = 1; n is at least 1, so the
        // division is defined.
        grade->addWidget(b, i / n, i % n);
    }
}

int TGrupoRadio::count() const { return m_grupo->buttons().size(); }

int TGrupoRadio::currentIndex() const { return m_grupo->checkedId(); }

void TGrupoRadio::setCurrentIndex(int indice)
{
    if (QAbstractButton *b = m_grupo->button(indice)) {
        b->setChecked(true);
        return;
    }
    // none checked: an exclusive group keeps its last choice unless it lets go for a moment
    m_grupo->setExclusive(false);
    for (QAbstractButton *b : m_grupo->buttons()) b->setChecked(false);
    m_grupo->setExclusive(true);
}

QRadioButton *TGrupoRadio::botao(int indice) const { return static_cast<QRadioButton *>(m_grupo->button(indice)); }
