#pragma once
// The document lists of the card reconciliation and the portfolio transfer: rows of a SELECT
// shown in a table whose first column is the mark ("X"); a double click flips a row, a click
// on the mark column's title marks or unmarks every row.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <QVariantList>

class QTableWidget;

struct TColunaDocumento {
    QString campo, titulo;
    bool editavel = false;
};

// Fills the table (mark column first) with the rows of the SELECT; returns the row count.
// Each row keeps its doccod and docempparcod (Qt::UserRole of the mark cell).
int PreencherGradeDocumentos(QTableWidget *grade, const QString &sql, const QVariantList &valores, const QList<TColunaDocumento> &colunas);
// The mark of the row flipped; the click on the mark title.
void MarcarDocumento(QTableWidget *grade, int linha);
void MarcarTodosDocumentos(QTableWidget *grade);
bool DocumentoMarcado(const QTableWidget *grade, int linha);
// doccod and docempparcod of the row.
std::pair<int, int> ChaveDocumento(const QTableWidget *grade, int linha);
// The cell as a value ("1.234,56" or "1234,56").
Decimal ValorCelulaDocumento(const QTableWidget *grade, int linha, int coluna);
// Count and sum of a money column over the marked rows.
std::pair<int, Decimal> TotaisMarcados(const QTableWidget *grade, int colunaValor);
// A click on a data column's title: asks "Informe (o/a) <title>." in "Busca de Documentos" and
// moves to the first row whose cell starts with the answer (any case); "Documento não
// encontrado." when none.
void BuscarColunaDocumentos(QTableWidget *grade, int coluna);
