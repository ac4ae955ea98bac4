#pragma once
// The controls of the filter panels of the cash windows: named edits, date pickers, a row of
// controls side by side, read-only result grids, and a dataset reopened on a built SELECT.
#include <QDate>
#include <QList>
#include <QString>

class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QTableView;
class QWidget;
class TDataSet;
class TListaSelecao;
struct TFiltroSQL;

QLineEdit *EditFiltro(const QString &nome, QWidget *pai, bool somenteLeitura = false, int larguraMaxima = 0);
QDateEdit *DataFiltro(const QString &nome, QWidget *pai, const QDate &dia);
QHBoxLayout *LinhaControles(const QList<QWidget *> &controles);
// The progress bar of a list's mark-all walk: hidden, shown while TListaSelecao::MarcarTodos
// reports, hidden again at the end.
QProgressBar *BarraProgressoMarcacao(const QString &nome, QWidget *pai, TListaSelecao &lista);
// A read-only grid of 20-pixel rows without row headers (whole rows selected on request).
QTableView *GradeLeitura(const QString &nome, QWidget *pai, bool linhasInteiras = false);
// Closes the dataset, gives it the SELECT and its values, and opens it.
void AbrirComFiltro(TDataSet &ds, const TFiltroSQL &s);
