/*
 * Weighted digit sums are reduced modulo 11 to one check digit, and
 * AcrescentarDigitosVerificadores applies that twice to extend a numeric code.
 */
#include "framework/documents/DigitosVerificadores.h"

#include "framework/core/Excecao.h"
#include "framework/documents/TextoDocumento.h"

#include <limits>

int DigitoModulo11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

int SomaPesosDaDireita(const QString &digitos, int pesoMaximo)
{
    if (digitos.isEmpty()) return -1;
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        if (!TextoDocumento::EhDigito(digitos[i])) return -1;
        soma += TextoDocumento::ValorDigito(digitos[i]) * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

int AcrescentarDigitosVerificadores(long long codigo)
{
    constexpr long long maximo = std::numeric_limits<int>::max();
    // 21474836 is the largest code let through; it becomes 2147483604, which still fits an int.
    if (codigo < 0 || codigo > maximo / 100)
        throw Excecao(QStringLiteral("O código %1 está fora do limite para receber dígitos verificadores.").arg(codigo));
    QString texto = QString::number(codigo);
    // The second pass must read the text that already holds the first digit: 1 sums to 2 and gives
    // 9, then 19 sums to 21 and gives 1, so 191.
    texto += QString::number(DigitoModulo11(SomaPesosDaDireita(texto, 8)));
    texto += QString::number(DigitoModulo11(SomaPesosDaDireita(texto, 8)));
    const long long resultado = texto.toLongLong();
    if (resultado > maximo)
        throw Excecao(QStringLiteral("O código %1 está fora do limite para receber dígitos verificadores.").arg(codigo));
    return int(resultado);
}
