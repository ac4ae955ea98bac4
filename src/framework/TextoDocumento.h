#pragma once
// Character tests and cleaning shared by the document-number checks and the selection
// formulas. ASCII only: a digit is '0'..'9', a letter 'A'..'Z' or 'a'..'z'.
#include <QString>

namespace TextoDocumento {

inline bool EhDigito(QChar c) { return c >= u'0' && c <= u'9'; }
inline bool EhLetra(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
inline int ValorDigito(QChar c) { return c.unicode() - u'0'; }

// Only the digits, in their order.
inline QString SoDigitos(const QString &texto)
{
    QString r;
    for (QChar c : texto)
        if (EhDigito(c)) r += c;
    return r;
}

// Only the digits and letters, letters in capitals.
inline QString SoAlfanumericos(const QString &texto)
{
    QString r;
    for (QChar c : texto)
        if (EhDigito(c) || EhLetra(c)) r += c.toUpper();
    return r;
}

inline bool TemLetra(const QString &texto)
{
    for (QChar c : texto)
        if (EhLetra(c)) return true;
    return false;
}

inline bool TodosDigitos(const QString &texto)
{
    for (QChar c : texto)
        if (!EhDigito(c)) return false;
    return !texto.isEmpty();
}

// Every run of the character becomes one occurrence.
inline QString CompactarRepeticoes(const QString &texto, QChar caractere)
{
    QString r;
    for (QChar c : texto)
        if (c != caractere || r.isEmpty() || r.back() != caractere) r += c;
    return r;
}

} // namespace TextoDocumento
