#pragma once
// Enter, Tab and Shift+Tab in every editable grid of the program go to the next (previous)
// editable column, so what is typed next lands in a cell that takes it, never in a read-only
// column (the bank's name beside its code, a description, a total):
// - a column is editable when it is shown, its cell takes editing (its field not read-only) and
//   it is not the grid's mark column (TGridCustomizado: Space and a double click flip it);
// - past the last editable column the row is posted and the next row starts at its first
//   editable column; Shift+Tab goes back the same way;
// - Tab past the last row's last editable column (Shift+Tab before the first row's first)
//   leaves the grid for the next (previous) control; Enter there goes back to the row's first
//   editable column, as the Enter of AvancarColunaGrade does;
// - a cell being edited takes its text into its field; after Tab the cell reached opens its
//   editor, after Enter it is selected (a key typed opens it).
// A grid is editable when it opens editors (edit triggers) and its current row has an editable
// column; other grids keep Qt's keys. The Enter of a grid with a key routine of its own (a
// window's AvancarColunaGrade, a code lookup's) or declared its own (DeclararEnterProprio) stays
// its own, whether a cell is being edited or not (the key routines of the framework's own grid
// helpers, which follow this rule, are no window's own).
//
// TFormBase gives this to every grid and cell editor (ComportamentoEntrada.h); VincularGrade and
// AvancarColunaGrade speak the same rule.
class QEvent;
class QKeyEvent;
class QModelIndex;
class QObject;
class QTableView;
class TRotinaTecla;

// The key taken by the rule (true: handled) for the grid or cell editor that receives it.
bool TratarTeclaNavegacaoGrade(QObject *receptor, QKeyEvent *evento);
// A click on the editable cell already current (and selected) opens its editor at once, its text
// selected, instead of Qt's opening after the double-click interval, which drops the keys typed
// meanwhile (a click on the cell Enter moved to, then 7: the 7 was lost). For a grid's viewport.
bool TratarCliqueNavegacaoGrade(QObject *receptor, QEvent *evento);

// The move itself: to the next (avancar) or previous editable column from the current cell.
// False when the grid has none there (the grid left alone).
enum class TFimGrade { Sair, Voltar };
bool MoverColunaEditavel(QTableView *grade, bool avancar, TFimGrade fim, bool abrirEditor);
// Whether the cell takes typing by the rule above.
bool ColunaEditavelGrade(const QTableView *grade, const QModelIndex &indice);

// A key routine a framework helper installs on a grid (a code lookup's, a mark column's): the
// grid's Enter stays this rule's.
void DeclararRotinaGradeDoFramework(TRotinaTecla *rotina);
