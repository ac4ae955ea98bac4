#pragma once
// Taxpayer numbers of persons (CPF, 11 digits) and companies (CNPJ, 14 characters).
// Kinds: 'F' person, 'J' company, 'A' by length (fewer than 12 characters is a CPF).
#include <QChar>
#include <QString>

// Checks the number after reducing it to digits and letters. A 14-character CNPJ with
// letters is accepted without digit check; any other kind gives false. Never raises.
bool ValidarCPFCNPJ(const QString &texto, QChar tipo);

// 11 characters: 999.999.999-99; any other length: the CNPJ punctuation 99.999.999/9999-99
// (separators only where characters follow). The text is trimmed and punctuation it already
// carries (".", "/", "-") is dropped first, so formatting twice gives the same text.
QString FormatarCPFCNPJ(const QString &texto);

// Edit mask for a CPF/CNPJ value (literals not stored, "_" as the blank): "" for "*",
// "AA.AAA.AAA/AAAA-00;0;_" with letters and more than 11 characters,
// "000.000.000-00;0;_" up to 11 characters, "00.000.000/0000-00;0;_" otherwise.
QString MascaraCPFCNPJ(const QString &conteudo);
