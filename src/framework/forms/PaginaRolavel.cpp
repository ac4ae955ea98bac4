/*
 * Wraps a page in a scroll area before making it a tab, so the tab's widget is the area and
 * IndicePagina has to look inside it.
 */
#include "framework/forms/PaginaRolavel.h"

#include <QFrame>
#include <QScrollArea>
#include <QTabWidget>

QWidget *AdicionarPaginaRolavel(QTabWidget *abas, QWidget *pagina, const QString &titulo)
{
    auto *area = new QScrollArea(abas);
    area->setObjectName(pagina->objectName().isEmpty() ? QString() : pagina->objectName() + QStringLiteral("Rolagem"));
    area->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with the tab; scroll bars appear once the area is smaller than the page's
    // minimum size.
    area->setWidgetResizable(true);
    area->setWidget(pagina);
    abas->addTab(area, titulo);
    return pagina;
}

int IndicePagina(const QTabWidget *abas, const QWidget *pagina)
{
    for (int i = 0; i < abas->count(); ++i) {
        const QWidget *w = abas->widget(i);
        if (w == pagina) return i;
        if (const auto *area = qobject_cast<const QScrollArea *>(w); area && area->widget() == pagina) return i;
    }
    return -1;
}
