#pragma once
// Display text of a value of any kind, and the test for an "empty" value (0, "", the
// missing-date markers 01/01/1500 and 30/12/1899).
#include <QString>
#include <QVariant>

// Texts as they are; integers "#0"; real numbers and Decimal "#,##0.00" (1.234,50);
// dates dd/MM/yyyy (with hh:mm:ss when the time is not midnight, or when the date is a
// missing-date marker); booleans "Verdadeiro"/"Falso"; empty, null and other kinds "".
QString TextoVariant(const QVariant &valor);
// The same shape with every value as its text: a list gives a list of texts.
QVariant VariantComoTexto(const QVariant &valor);
// Empty and null; numbers equal to 0; empty texts; the missing-date markers at midnight.
// Booleans are never empty.
bool VariantVazio(const QVariant &valor);

class QDateTime;
// The text of a date in a list cell: blank when there is none or it is a missing-date marker
// (EhDataVazia), else the date in the format given ("dd/MM/yyyy hh:mm" and the like).
QString TextoDataLista(const QDateTime &data, const QString &formato);
