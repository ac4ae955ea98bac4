/*
 * Turns typed filter text into checked values: each function trims, matches a pattern, then
 * converts the text or refuses it.
 */
#include "commercial/portfolio/CodigosCarteira.h"

#include "framework/core/Excecao.h"

#include <QRegularExpression>

std::optional<int> CodigoCarteira(const QString &digitado, const QString &campo)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Nine digits at most keep toInt below from overflowing an int: 999999999 fits, and a tenth
    // digit is refused.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    if (!inteiro.match(t).hasMatch()) throw Excecao(QStringLiteral("O código informado em \"%1\" não é válido.").arg(campo));
    return t.toInt();
}

QString UFCarteira(const QString &digitado)
{
    const QString uf = digitado.trimmed().toUpper();
    if (uf.isEmpty()) return uf;
    static const QRegularExpression duasLetras(QStringLiteral("^[A-Z]{2}$"));
    if (!duasLetras.match(uf).hasMatch()) throw Excecao(QStringLiteral("O estado informado em \"UF\" não é válido."));
    return uf;
}

bool ValorDigitadoCarteira(const QString &texto, Decimal &saida)
{
    static const QRegularExpression formato(QStringLiteral("^-?[0-9.]*,?[0-9]*$"));
    const QString t = texto.trimmed();
    if (t.isEmpty() || !formato.match(t).hasMatch()) return false;
    QString semMilhar = t;
    // Dots only group, wherever they stand: "1.234,56" becomes "1234,56", and "1.5" is read as 15.
    semMilhar.remove(u'.');
    Decimal d;
    if (!Decimal::tentarLer(semMilhar, d)) return false;
    saida = d;
    return true;
}
