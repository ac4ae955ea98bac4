/*
 * Cuts a cheque's magnetic line into fields by fixed position, after checking its length and four
 * separators, and yields nothing if a field read is not numeric.
 */
#include "framework/documents/LinhaCMC7.h"

#include "framework/documents/TextoDocumento.h"

#include <cstring>

namespace {
// Characters from..to of the line, counted from 1.
QString Trecho(const QString &linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }
bool Em(QChar c, const char *permitidos) { return c.unicode() < 128 && std::strchr(permitidos, char(c.unicode())) != nullptr; }
} // namespace

std::optional<TLinhaCMC7> LerLinhaCMC7(const QString &linha)
{
    if (linha.size() != 34) return std::nullopt;
    if (!Em(linha[0], ".<") || !Em(linha[9], ".<") || !Em(linha[20], ".>") || !Em(linha[33], ".:<?C")) return std::nullopt;
    TLinhaCMC7 r;
    r.banco = Trecho(linha, 2, 4);
    r.agencia = Trecho(linha, 5, 8);
    r.numeroCheque = Trecho(linha, 14, 19);
    // The account ends at character 32, so its length sets the start: 26 for bank 237, 25 for 001,
    // otherwise 23.
    const int tamanhoConta = r.banco == QLatin1String("237") ? 7 : r.banco == QLatin1String("001") ? 8 : 10;
    const QString conta = Trecho(linha, 32 - tamanhoConta + 1, 32);
    using TextoDocumento::TodosDigitos;
    if (!TodosDigitos(r.banco) || !TodosDigitos(r.agencia) || !TodosDigitos(r.numeroCheque) || !TodosDigitos(conta)) return std::nullopt;
    // The numeric round trip drops leading zeros: 0012345 becomes 12345, then "1234-5".
    const QString semZeros = QString::number(conta.toLongLong());
    r.conta = semZeros.left(semZeros.size() - 1) + u'-' + semZeros.right(1);
    return r;
}
