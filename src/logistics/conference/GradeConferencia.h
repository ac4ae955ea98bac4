#pragma once
// The grids of the correction windows (conference analysis, divergences, swap, separation):
// read-only cells but the loaded quantities, no row header, editing only in the edit state,
// every column at least as wide as its title.
#include <QString>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

QTableWidgetItem *CelulaConferencia(const QString &texto, bool editavel = false);
QTableWidget *CriarGradeConferencia(QWidget *pai, const char *nome, const QStringList &titulos);

// The column takes value keys only: digits and one decimal comma or point, no sign.
void ColunaValorConferencia(QTableWidget *grade, int coluna);
