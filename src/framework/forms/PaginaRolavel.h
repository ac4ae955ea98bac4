#pragma once
// Tab pages that scroll: a page holding more than a laptop screen shows inside a scroll
// area, so the window fits the screen while its toolbar and code panel stay in view.
#include <QString>

class QTabWidget;
class QWidget;

// Adds the page as a tab of its own inside a scroll area; returns the page.
QWidget *AdicionarPaginaRolavel(QTabWidget *abas, QWidget *pagina, const QString &titulo);
// The tab that shows the page, scrolled or not; -1 when none.
int IndicePagina(const QTabWidget *abas, const QWidget *pagina);
