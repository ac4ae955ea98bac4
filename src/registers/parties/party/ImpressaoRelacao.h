#pragma once
// The printed page of a register's list (the driver list, the employee list): a title, the
// heading lines, the rows of the list as the grid shows them, and a closing line.
#include <QString>
#include <QStringList>

class QTextDocument;
class QWidget;
class TDataSet;

// The document of the list's rows (the dataset does not move); the caller owns it. A list not
// selected or empty has nothing to print: the warning "Nao há o que ser Impresso" and nullptr.
QTextDocument *DocumentoRelacao(const QString &titulo, const QStringList &cabecalho, const TDataSet &lista, const QString &rodape);

// Shows the document in the print preview (print or cancel there).
void VisualizarDocumento(QTextDocument *documento, const QString &titulo, QWidget *pai);
