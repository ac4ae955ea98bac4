#pragma once
// The dot-matrix layouts of the collection papers as the finance windows call them:
// duplicatas and promissory notes (DuplicatasTexto.h) and pre-printed bank slips
// (BoletosBancarios.h). Each walks the dataset from its first row and returns the bytes of the
// rows it prints; the caller sends them through EnviarTextoImpressora (a validated queue or the
// fixed desktop file).
#include "finance/cash/ImpressaoCobranca.h"

#include <QByteArray>
#include <QString>

class TDataSet;

// One duplicata per row whose mark column holds "X", in layout 0 to 3 (others print nothing);
// an amount that cannot be written in words refuses the run (Excecao).
QByteArray ImprimirDuplicatasTexto(const QString &impressora, TDataSet &dados, int layout, const QString &marca);

// Layout 0 only: one note per marked row (every row when the mark name is empty); before the
// first note on a printer (not the file port) the printer's set-up, a form feed after each.
QByteArray ImprimirPromissoriasTexto(const QString &impressora, TDataSet &dados, int layout, const QString &marca);

// With a mark name: the marked rows whose tcban is the bank; without: every row. Each row in
// the layout of its own tcban (BoletosBancarios.h); rows that do not print are named in the
// notices.
TBoletosBanco ImprimirBoletosPorBanco(TDataSet &dados, const QString &marca, int banco, int empresa);
