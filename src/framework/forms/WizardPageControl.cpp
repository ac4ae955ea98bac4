/*
 * Moves a tab widget one page at a time, checking the first and last page before going through
 * IrParaPagina; once the tab widget is destroyed, the calls do nothing.
 */
#include "framework/forms/WizardPageControl.h"

#include <QTabBar>
#include <QTabWidget>

TWizardPageControl::TWizardPageControl(QTabWidget *paginas) : m_paginas(paginas) { IrParaPagina(0); }

void TWizardPageControl::Avancar()
{
    if (m_paginas && m_paginas->currentIndex() < m_paginas->count() - 1) IrParaPagina(m_paginas->currentIndex() + 1);
}

void TWizardPageControl::Voltar()
{
    if (m_paginas && m_paginas->currentIndex() > 0) IrParaPagina(m_paginas->currentIndex() - 1);
}

void TWizardPageControl::IrParaPagina(int indice)
{
    if (!m_paginas) return;
    m_paginas->tabBar()->hide();
    m_paginas->setCurrentIndex(indice);
}
