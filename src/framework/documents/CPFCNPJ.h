#pragma once
// Taxpayer numbers of persons (CPF, 11 digits) and companies (CNPJ, 14 characters).
// Kinds: 'F' person, 'J' company, 'A' by length (fewer than 12 characters is a CPF).
//
// A CNPJ is numeric or alphanumeric: its first 12 positions are digits or capital letters,
// its two check digits always digits. Each position weighs its ASCII code minus 48 ('0'..'9'
// are 0..9, 'A'..'Z' 17..42), with the weights and the modulus 11 of the numeric CNPJ, so a
// numeric CNPJ is the special case. A CNPJ is text everywhere: stored, compared and written
// out as its characters, never as a number.
#include <QChar>
#include <QString>

// Checks the number after reducing it to ASCII digits and letters (letters upper-cased, so
// lower case typed is accepted). A text of one repeated digit is refused, and so is any letter
// or digit outside ASCII ("５" is not 5). Any other kind gives false. Never raises.
bool ValidarCPFCNPJ(const QString &texto, QChar tipo);

// Punctuated from the number's digits and letters only (letters upper-cased; blanks and
// punctuation already there are dropped): 11 characters as 999.999.999-99, any other length
// with the CNPJ punctuation 99.999.999/9999-99 (separators only where characters follow), so
// "12abc34501de35" gives "12.ABC.345/01DE-35". "*" stays "*"; formatting twice gives the same.
QString FormatarCPFCNPJ(const QString &texto);

// Edit mask for a CPF/CNPJ value (literals not stored, "_" as the blank): "" for "*",
// "AA.AAA.AAA/AAAA-00;0;_" with letters and more than 11 characters,
// "000.000.000-00;0;_" up to 11 characters, "00.000.000/0000-00;0;_" otherwise.
QString MascaraCPFCNPJ(const QString &conteudo);
