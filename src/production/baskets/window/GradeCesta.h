#pragma once
// The controls the basket production windows share: read-only grids of whole rows, filled from
// rows of texts (numeric columns right-aligned), line edits, and the number formats they show.
#include "framework/core/Decimal.h"

#include <QColor>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QTableWidget;
class QWidget;

QTableWidget *CriarGradeCesta(QWidget *pai, const char *nome, const QStringList &titulos);
// Replaces the rows; the current row is kept when it still exists (else the first); cor, when
// valid for a row, is its font colour.
void PreencherGradeCesta(QTableWidget *grade, const QList<QStringList> &linhas, const QList<int> &numericas = {},
                         const QList<QColor> &cores = {});
QLineEdit *EditCesta(QWidget *pai, const char *nome, int tamanho = 0, bool somenteLeitura = false);
QString InteiroCesta(const Decimal &d);     // "#0"
QString QuantidadeCesta(const Decimal &d);  // "#,##0.##" as whole numbers show
QString DinheiroCesta(const Decimal &d);    // "#,##0.00"
// A typed money or quantity text ("1.234,56"); 0 when it is not a number.
Decimal LerDecimalCesta(const QString &texto);
