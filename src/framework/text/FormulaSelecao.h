#pragma once
// Selection formulas typed by the user to choose documents, such as "1-5;8;20-?":
// items separated by ";", each a number (8), a closed range (1-5), "below" (?-5, exclusive)
// or "above" (20-?, exclusive).
#include "framework/db/FiltroSQL.h"

#include <QString>
#include <QStringList>

// Blanks removed, then runs of "?", "-" and ";" collapsed to one.
QString NormalizarFormula(const QString &formula);

// Shape of an item by character classes: "n" digits, "t" "-", "p" ";", "c" "?", " " anything
// else; a run of one class counts once. Valid items are "n", "ntn", "ctn" and "ntc".
QString PadraoFormula(const QString &item);

// Normalises and splits the formula into itens. An empty formula warns "Informe a fórmula
// corretamente."; the first item of another shape warns "Sintaxe da fórmula incorreta.".
bool ValidarFormulaSelecao(const QString &formula, QStringList &itens);

// The condition of the items on the column: "((procod in (:0)) or (procod between :1 and :2)) "
// with the values 8, 1, 5 for the items 1-5 and 8. The values are bound, never pasted; the
// column must be a plain (optionally qualified) identifier from the caller's own list, else
// Excecao. Placeholders are numbered from primeiroParametro so the filter can follow the
// caller's own parameters.
TFiltroSQL MontarFiltroSelecao(const QString &coluna, const QStringList &itens, int primeiroParametro = 0);

// The variant whose single values form a bare list, kept as a text in a record (the loading
// list of the collection map): the items 3 and 7 give " 3,7 "; ranges become comparisons on
// the column (operator and bounds alone when the column is empty). Only items of a valid shape
// are accepted (Excecao "Sintaxe da fórmula incorreta." otherwise), so the text holds only
// digits, the column and fixed words.
QString MontarFiltroSelecaoLista(const QString &coluna, const QStringList &itens);
