#pragma once
// F9 "Mesmo valor" of the cash side's marking grids: one value typed once is written into the
// grid's current column of every marked row.
#include <QString>
#include <optional>

class QTableView;
class QWidget;
class TListaSelecao;

// Asks "Atribuir para <column> o Valor: "; nothing when the current column takes no typing or
// the user gave the question up.
std::optional<QString> PerguntarMesmoValor(QWidget *janela, const QTableView *grade);
// Writes the value into the current column of every marked row of the list (the current row
// is kept), the window's status bar saying so meanwhile; nothing for a column that takes no
// typing or a list not selected.
void AtribuirMesmoValor(QWidget *janela, const QTableView *grade, TListaSelecao &lista, const QString &valor);
