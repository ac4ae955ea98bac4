#pragma once
// Values that several Sintegra records write the same way: a party's CNPJ/CPF in a numeric
// field, its state registration, the invoice model and number.
#include "books/LeiauteFixo.h"

#include <QString>

// The CNPJ/CPF as stored, without its punctuation (".", "/", "-", blanks); 14 zeros when
// empty. A document holding letters (an alphanumeric CNPJ) cannot go into the layout's
// numeric field: raises naming the party and the record.
QString DocumentoSintegra(const QString &parcnpjcpf, int parceiro, const QString &registro);
// The digits of the state registration; "ISENTO" when none remains.
QString InscricaoSintegra(const QString &inscricao);
// The model of an invoice: its own (nfmodelo) when set, else the window's code; read as a
// number of two digits. Raises when it is not one.
QString ModeloSintegra(const QString &modeloNota, const QString &modeloJanela);
// The invoice number reduced to its last six digits.
qlonglong NumeroNotaSintegra(qlonglong numero);
// The same CNPJ once both lose their punctuation (the record 54 setting against the company).
bool MesmoDocumentoSintegra(const QString &a, const QString &b);
