#pragma once
// The face of an own cheque for a dot-matrix printer loaded with the bank's cheque form: the
// amount, the amount in words, the payee, the place and the date, in one of four fixed
// layouts chosen by the bank number. Bytes in Latin-1, lines ending in CR LF.
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// What goes on the face.
struct TDadosFaceCheque {
    int banco = 0;
    Decimal valor;
    QString nominal;
    QString cidade;
    QDate data;  // the day of printing
};

// The amount in words, behind recuo blanks, upper case without accents, cut into linhas lines
// of exactly largura characters (words are cut where the line ends); the rest of a line past
// the end of the text is filled "-x-x..." and text beyond linhas * largura is dropped.
QStringList MontarExtensoCheque(int recuo, int largura, int linhas, const Decimal &valor);

// Whether the bank has a layout (banks 1, 3, 237, 399, 70 and 341).
bool LayoutChequeConfigurado(int banco);

// The face's bytes. paraImpressora adds the printer set-up sequences at the start. A bank
// without a layout raises "O Layout de cheque para este banco Não está configurado!".
QByteArray MontarFaceCheque(const TDadosFaceCheque &dados, bool paraImpressora);

// Sends the face to the port chosen in the printer chooser: the queue, or "cheque.txt" on the
// desktop (replaced whole) for "<Arquivo>". Returns the file written, "" for a queue. Nothing
// is written for a bank without a layout.
QString ImprimirChequeTexto(const QString &porta, const TDadosFaceCheque &dados);
