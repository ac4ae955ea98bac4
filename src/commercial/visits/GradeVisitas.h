#pragma once
// The visit grid and its eight counters, shared by the visit management and the rescheduling
// windows: the grid filled from a visit list (with a check column first when asked), the row's
// visit code and customer type kept on each row, and the counters panel.
#include "commercial/visits/TotaisVisitas.h"
#include "framework/db/FiltroSQL.h"

#include <QList>
#include <functional>

class QLineEdit;
class QMenu;
class QTableWidget;
class QWidget;

// Fills the grid; the counters' rows come back in lineas. Returns the number of rows.
int CarregarGradeVisitas(QTableWidget *grade, const TFiltroSQL &sql, bool colunaMarca, QList<TLinhaTotalVisita> &linhas);
// The visit code of a row (0 when none) and its customer type ("Ativo" / "Prospect").
int VisitaDaLinha(const QTableWidget *grade, int linha);
QString TipoClienteDaLinha(const QTableWidget *grade, int linha);

// The counters' read-only edits, named as the window's (EditVSelecionadas ... EditVPedidos).
QWidget *CriarPainelTotaisVisitas(QWidget *pai, QList<QLineEdit *> &edits);
void MostrarTotaisVisitas(const QList<QLineEdit *> &edits, const TTotaisVisitas &t);

// The check column: a double click toggles the row ("X" / blank); a click on its title marks
// or unmarks every row and writes the mark into the title. The rows marked.
void AlternarMarcaLinha(QTableWidget *grade, int linha);
void MarcarTodasLinhas(QTableWidget *grade);
QList<int> LinhasMarcadas(const QTableWidget *grade);

// Runs a write of a visit window; an error is shown as a warning (the server's message).
// True when it went through.
bool ExecutarMostrandoErro(const std::function<void()> &trabalho);

// The grid's popup: "Visualizar" and the brown-list item ("Lista Marrom" for an "Ativo" row,
// "Expurgar" otherwise), which is not available (disabled, with the tooltip saying so).
// The popup does not open on an empty list.
void LigarMenuVisitas(QTableWidget *grade, QWidget *dono, std::function<void(int visita)> visualizar);
