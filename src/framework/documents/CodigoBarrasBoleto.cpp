/*
 * Builds the 44-digit bar code of a bank slip and the line to be typed from it. The due date
 * becomes a four-digit factor and the amount ten digits of cents; CodigoBarrasBoleto joins them
 * with the bank and the free field, and LinhaDigitavelBoleto cuts that code into fields again. Bad
 * input gives -1 from the numeric steps and an empty text from the two builders.
 */
#include "framework/documents/CodigoBarrasBoleto.h"

#include "framework/documents/DigitosVerificadores.h"

#include <QRegularExpression>

namespace {
const QDate kBaseFator(1997, 10, 7);
// The day before this one has factor 9999, the last with four digits; from this day the count
// starts again at 1000.
const QDate kReinicioFator(2025, 2, 22);

bool SoDigitos(const QString &t)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(t).hasMatch();
}
} // namespace

int FatorVencimentoBoleto(const QDate &vencimento)
{
    // no due date, or one before the base date: the layout's factor 0000 ("no due date")
    if (!vencimento.isValid() || vencimento <= kBaseFator) return 0;
    if (vencimento < kReinicioFator) {
        const qint64 dias = kBaseFator.daysTo(vencimento);
        // A due date 999 days after the base gives -1, as factors start at 1000.
        return dias >= 1000 && dias <= 9999 ? int(dias) : -1;
    }
    const qint64 dias = 1000 + kReinicioFator.daysTo(vencimento);
    return dias <= 9999 ? int(dias) : -1;
}

int DigitoGeralBoleto(const QString &digitos)
{
    const int soma = SomaPesosDaDireita(digitos, 9);
    if (soma < 0) return -1;
    // A sum of 25 leaves 3 and gives 8; remainders 0 and 1 would give 11 and 10, which do not fit
    // one digit and become 1.
    const int d = 11 - soma % 11;
    return d == 0 || d == 10 || d == 11 ? 1 : d;
}

int DigitoModulo10Boleto(const QString &digitos)
{
    if (digitos.isEmpty() || !SoDigitos(digitos)) return -1;
    // Products of two digits add their digits: "18" gives 8*2 = 16, so 7, plus 1*1, total 8 and
    // check digit 2.
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int p = digitos.at(i).digitValue() * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

long long CentavosBoleto(const Decimal &valor)
{
    if (valor < Decimal()) return -1;
    const Decimal centavos = (valor * Decimal(100)).arredondado(0);
    // Compared after rounding, so the amount always fits the ten digits of its field.
    if (centavos > Decimal(9999999999LL)) return -1;
    return centavos.paraTexto(0).toLongLong();
}

QString CodigoBarrasBoleto(int banco, int fator, const Decimal &valor, const QString &campoLivre)
{
    const long long centavos = CentavosBoleto(valor);
    // This also stops the -1 of FatorVencimentoBoleto and CentavosBoleto, which would otherwise
    // spoil the fixed widths.
    if (banco < 0 || banco > 999 || fator < 0 || fator > 9999 || centavos < 0 || campoLivre.size() != 25 || !SoDigitos(campoLivre)) return {};
    const QString inicio = QStringLiteral("%1").arg(banco, 3, 10, QLatin1Char('0')) + QLatin1Char('9');
    const QString resto = QStringLiteral("%1").arg(fator, 4, 10, QLatin1Char('0')) + QStringLiteral("%1").arg(centavos, 10, 10, QLatin1Char('0')) + campoLivre;
    // The check digit covers the other 43 digits and then goes in as the fifth.
    return inicio + QString::number(DigitoGeralBoleto(inicio + resto)) + resto;
}

QString LinhaDigitavelBoleto(const QString &codigo)
{
    if (codigo.size() != 44 || !SoDigitos(codigo)) return {};
    // The free field follows bank 3, the 9, check digit 1, factor 4 and amount 10, hence position
    // 19.
    const QString livre = codigo.mid(19, 25);
    const auto campo = [](const QString &digitos, int corte) {
        const QString comDigito = digitos + QString::number(DigitoModulo10Boleto(digitos));
        return comDigito.left(corte) + QLatin1Char('.') + comDigito.mid(corte);
    };
    // Three fields of 9, 10 and 10 digits each get their own check digit; the general digit
    // follows, then factor and amount together.
    return campo(codigo.left(4) + livre.left(5), 5) + QLatin1Char(' ') + campo(livre.mid(5, 10), 5) + QLatin1Char(' ') + campo(livre.mid(15, 10), 5)
           + QLatin1Char(' ') + codigo.mid(4, 1) + QLatin1Char(' ') + codigo.mid(5, 14);
}
