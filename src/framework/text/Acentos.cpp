/*
 * Replaces accented Latin letters by plain ones through a shared table and then filters the result
 * in two ways. RetirarAcentosESimbolos drops what is not an ASCII letter or digit, so the text may
 * shrink; RemoverAcentos puts a blank in place of each refused character, so the text never gets
 * shorter.
 */
#include "framework/text/Acentos.h"

namespace {
// Plain letter of an accented one, or a null QChar when it is not mapped.
QChar letraSemAcento(QChar c)
{
    switch (c.unicode()) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: return u'A';
    case 0xC7: return u'C';
    case 0xC8: case 0xC9: case 0xCA: return u'E';
    case 0xCC: case 0xCD: case 0xCE: return u'I';
    case 0xD1: return u'N';
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: return u'O';
    case 0xD9: case 0xDA: case 0xDB: return u'U';
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: return u'a';
    case 0xE7: return u'c';
    case 0xE8: case 0xE9: case 0xEA: return u'e';
    case 0xEC: case 0xED: case 0xEE: return u'i';
    case 0xF1: return u'n';
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: return u'o';
    case 0xF9: case 0xFA: case 0xFB: return u'u';
    // The null result means "keep the character", so callers must test for it before replacing; Ü
    // and ü, for example, are not mapped.
    default: return QChar();
    }
}

constexpr char16_t kOrdinalFeminino = 0xAA;   // ª
constexpr char16_t kOrdinalMasculino = 0xBA;  // º

bool permitido(QChar c)
{
    const char16_t u = c.unicode();
    switch (u) {
    case 3: case 8: case 9: case 10: case 13: case 22: case 26: case u' ':
    case kOrdinalFeminino: case kOrdinalMasculino:
        return true;
    // These three lie inside the printable range accepted below, so they have to be refused first.
    case u'\'': case u'^': case u'`':
        return false;
    default:
        break;
    }
    // The range ends at "}", which leaves "~" out, so it becomes a blank.
    if (u >= u'!' && u <= u'}') return true;
    auto entre = [u](char16_t a, char16_t b) { return u >= a && u <= b; };
    // Letters mapped earlier no longer arrive here accented; an unmapped one inside these ranges,
    // such as Ü (0xDC), is kept as it is.
    return entre(0xC0, 0xC3) || entre(0xC7, 0xCA) || entre(0xCC, 0xCE) || entre(0xD2, 0xD5) || entre(0xD9, 0xDC)
        || entre(0xE0, 0xE3) || entre(0xE7, 0xEA) || entre(0xEC, 0xEE) || entre(0xF2, 0xF5) || entre(0xF9, 0xFC);
}
} // namespace

QString RetirarAcentosESimbolos(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        if (c.unicode() == kOrdinalFeminino) c = u'a';
        else if (c.unicode() == kOrdinalMasculino) c = u'o';
        else if (const QChar p = letraSemAcento(c); !p.isNull()) c = p;
        // The filter sees the letter after mapping, so "Nº 1-Ção" gives "No1Cao".
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) r += c;
    }
    return r;
}

QString RemoverAcentos(const QString &texto, bool percentualParaEspaco, bool pontoParaEspaco)
{
    QString mapeado;
    // The spare room is for the ordinal signs, which grow to two characters each; more of them
    // only cause a reallocation.
    mapeado.reserve(texto.size() + 4);
    for (QChar c : texto) {
        if (c.unicode() == kOrdinalFeminino) mapeado += QStringLiteral("a.");
        else if (c.unicode() == kOrdinalMasculino) mapeado += QStringLiteral("o.");
        else if (const QChar p = letraSemAcento(c); !p.isNull()) mapeado += p;
        else mapeado += c;
    }
    // A second pass over the mapped text, so the point added for an ordinal is subject to the
    // option too: "1ª" becomes "1a." and, with pontoParaEspaco, "1a ".
    for (QChar &c : mapeado) {
        if ((percentualParaEspaco && c == u'%') || (pontoParaEspaco && c == u'.') || !permitido(c)) c = u' ';
    }
    return mapeado;
}
