#pragma once
// Searching a value in one column of a grid bound with VincularGrade.
#include <QString>

class QTableView;
class QTableWidget;

// Asks "Informe (o/a) <label>." in the input box "Busca" and moves to the first row whose field
// starts with the typed text, without regard to case; "Registro não encontrado." when none.
// Only for a data field (not a calculated one); a QTableWidget is searched by its cells'
// texts (BuscarNaColunaTabela). A grid of one kind of row may name the box and
// the not-found notice ("Busca de Produto", "Produto não encontrado.").
void BuscarNaColuna(QTableView *grade, int coluna, const QString &titulo = QStringLiteral("Busca"),
                    const QString &naoEncontrado = QStringLiteral("Registro não encontrado."));

// The same over the texts of a plain table widget: the column's title in the question, the
// first row whose cell starts with the typed text (case ignored) becomes current.
void BuscarNaColunaTabela(QTableWidget *grade, int coluna, const QString &titulo = QStringLiteral("Busca"),
                          const QString &naoEncontrado = QStringLiteral("Registro não encontrado."));
