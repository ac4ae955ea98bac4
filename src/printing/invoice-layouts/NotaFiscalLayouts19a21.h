#pragma once
// The dot-matrix invoice forms of layouts 19 (22-blank margin, an uncounted line after line 2,
// the item discount), 20 (the wide form; operation 214 without exit date and time; no file
// route) and 21 (the wide form with the basic-food basket summary and its components before
// the other items), as data on the invoice text engine.
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include <QList>
#include <QString>

// The layout's description (19, 20, 21 and the forms of NotaFiscalLayouts22a30.h and
// NotaFiscalLayouts31a40.h and NotaFiscalLayoutsLargos.h); any other code raises.
const TLayoutNotaTexto &LayoutNotaFiscalTexto(int codigo);

// The run of a layout on a printer queue or, for "<Arquivo>", on its desktop file ("Notas.txt"
// for 19, "Nota.txt" for 21; replaced whole and opened in the editor). Refused before anything
// is written: no printer, layout 20 to "<Arquivo>", items per form below 2. Answers whether it
// printed; the invoices whose instalments did not fit are added to omitidas. With abrirDepois
// a layout that opens its file only after its closing message (19) writes the file and leaves
// its path there for the caller to open (AbrirArquivoNotaTexto) after the message.
bool ImprimirNotaFiscalLayoutTexto(int codigo, const QList<int> &notas, const QString &impressora, QStringList *omitidas = nullptr,
                                   QString *abrirDepois = nullptr);
inline bool ImprimirNotaFiscalLayout19a21(int codigo, const QList<int> &notas, const QString &impressora, QStringList *omitidas = nullptr,
                                          QString *abrirDepois = nullptr)
{
    return ImprimirNotaFiscalLayoutTexto(codigo, notas, impressora, omitidas, abrirDepois);
}

// The entries of each layout (the registry's procedures for codes 19, 20 and 21).
bool ImprimirNotaFiscalLayout19(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout20(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout21(const QList<int> &notas, const QString &impressora);

// Opens a file written by a layout in the desktop's editor (told where it is when none opens).
void AbrirArquivoNotaTexto(const QString &arquivo);

// Registers every dot-matrix invoice form (19 to 23 and 27 to 40) with the invoice print
// dispatcher.
void RegistrarNotaFiscalLayouts19a21();
