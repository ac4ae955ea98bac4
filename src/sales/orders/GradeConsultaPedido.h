#pragma once
// Read-only grids of the order windows filled from one parametrised SELECT.
#include <QString>
#include <QStringList>
#include <QVariant>

class QTableWidget;

// A value as a cell shows it: money and quantities "#,##0.00", dates "dd/MM/yyyy".
QString TextoCelulaConsulta(const QVariant &v);
// Fills the grid with the rows of the SELECT (one column per title, in order) and selects the
// first row; returns the number of rows.
int CarregarGradeConsulta(QTableWidget *grade, const QString &sql, const QVariant &argumentos, const QStringList &titulos);
// A read-only grid with whole-row selection.
QTableWidget *CriarGradeConsulta(QWidget *pai, const QString &nome);
