#pragma once
// Character tests and cleaning shared by the document-number checks and the selection
// formulas. ASCII only: a digit is '0'..'9', a letter 'A'..'Z' or 'a'..'z'.
#include <QString>

// Digits-only, letters and repeated characters: framework/text/TratamentoTexto.h
#include "framework/text/TratamentoTexto.h"

namespace TextoDocumento {

inline bool EhDigito(QChar c) { return c >= u'0' && c <= u'9'; }
inline bool EhLetra(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
inline int ValorDigito(QChar c) { return c.unicode() - u'0'; }

// A letter or digit outside ASCII ("５", "Ａ", "é"): typed into a document number it makes the
// number invalid; it is never dropped as if it were punctuation.
inline bool ContemAlfanumericoNaoASCII(const QString &texto)
{
    for (QChar c : texto)
        if (c.unicode() > 127 && c.isLetterOrNumber()) return true;
    return false;
}

// A non-empty text of one character repeated ("00000000000", "11111111111111").
inline bool UmSoCaractere(const QString &texto) { return !texto.isEmpty() && texto.count(texto.front()) == texto.size(); }

inline bool TodosDigitos(const QString &texto)
{
    for (QChar c : texto)
        if (!EhDigito(c)) return false;
    return !texto.isEmpty();
}


} // namespace TextoDocumento
