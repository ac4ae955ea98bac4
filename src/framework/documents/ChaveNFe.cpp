/*
 * Computes the last digit of an access key from the 43 before it, and checks a whole key by
 * comparing the two.
 */
#include "framework/documents/ChaveNFe.h"

#include "framework/documents/DigitosVerificadores.h"
#include "framework/documents/TextoDocumento.h"

QString DigitoChaveNFe(const QString &primeiros43)
{
    const int soma = SomaPesosDaDireita(primeiros43.trimmed(), 9);
    if (soma < 0) return QString();
    return QString::number(DigitoModulo11(soma));
}

bool ValidarChaveNFe(const QString &chave)
{
    // The key is not trimmed, so a surrounding blank fails the length test.
    if (chave.size() != 44 || !TextoDocumento::TodosDigitos(chave)) return false;
    return chave.right(1) == DigitoChaveNFe(chave.left(43));
}
