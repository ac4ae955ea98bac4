#pragma once
// The frame the visit management and visit rescheduling windows share: the toolbar with
// "Selecionar" and "Sair", the title, the page control with the filter tab and the "Visitas"
// tab (the visit grid, with its view on double click and menu; each window adds its own
// controls under it), and the scheduling date edit.
#include "commercial/visits/PainelFiltroVisitas.h"

#include <QDateTime>
#include <functional>

class QDateTimeEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TFormBase;

struct TJanelaListaVisitas {
    QToolButton *selecionar = nullptr;
    QTabWidget *paginas = nullptr;
    TPainelFiltroVisitas *filtro = nullptr;
    QWidget *paginaVisitas = nullptr;
    QVBoxLayout *layoutVisitas = nullptr;
    QTableWidget *grade = nullptr;
};

// "Selecionar" runs selecionar (an error is shown); "Sair" closes the window.
TJanelaListaVisitas MontarJanelaListaVisitas(TFormBase *janela, const QString &titulo, const char *dicaSelecionar, TPainelFiltroVisitas::Uso uso,
                                             const QDate &hoje, std::function<void()> selecionar);
// "Data de Agendamento" as a weekday and a date, from the given moment.
QDateTimeEdit *CriarDataAgendamento(QWidget *pai, const QDateTime &agora);
// The visit of the grid's current row in the visit view, mode "G".
void VisualizarVisitaDaGrade(QWidget *janela, QTableWidget *grade);
