/*
 * Checks a state registration with one predicate per state, which tests the length, the prefix
 * where the state has one, and the check digits. ConsisteInscricaoEstadual picks the predicate
 * from a table by state code; InscricaoEstadualInvalida first strips the punctuation and then
 * calls it. The predicates read characters by position without testing them, so they depend on the
 * digits-only check made before the call and on their own length test coming before any sum.
 */
#include "framework/documents/InscricaoEstadual.h"

#include "framework/documents/DigitosVerificadores.h"
#include "framework/documents/TextoDocumento.h"

#include <QHash>
#include <functional>
#include <initializer_list>

using namespace TextoDocumento;

namespace {

// The index must be inside the text and the character a digit; neither is tested here.
int D(const QString &s, qsizetype i) { return ValorDigito(s[i]); }

// Weighted sum of the digits from position inicio (0-based), one weight per digit.
int Soma(const QString &s, std::initializer_list<int> pesos, qsizetype inicio = 0)
{
    int soma = 0;
    // The weight list alone sets how many digits are read, so callers must have confirmed the
    // length first.
    for (int peso : pesos) soma += D(s, inicio++) * peso;
    return soma;
}

bool ConfereDigitoIE(const QString &s, qsizetype posicao, int digito) { return D(s, posicao) == digito; }

bool Prefixo(const QString &s, std::initializer_list<const char *> prefixos)
{
    for (const char *p : prefixos)
        if (s.startsWith(QLatin1String(p))) return true;
    return false;
}

// The common case: 9 digits, weights 9..2, modulo 11 with remainders 0 and 1 giving 0.
bool NoveDigitosModulo11(const QString &s)
{
    return s.size() == 9 && ConfereDigitoIE(s, 8, DigitoModulo11(Soma(s, {9, 8, 7, 6, 5, 4, 3, 2})));
}

// 11 - remainder, with 10 and 11 giving 0 and 1 (Rondônia, old Pernambuco).
int Modulo11MenosDez(int soma)
{
    // Differs from DigitoModulo11 only when the remainder is 0: this gives 1, the other gives 0.
    // Remainder 1 gives 0 in both.
    const int d = 11 - soma % 11;
    return d >= 10 ? d - 10 : d;
}

// Acre and Distrito Federal: 13 digits, two modulo-11 digits.
bool TrezeDigitosDoisDV(const QString &s)
{
    // The second sum has one weight more because it also covers the first check digit, at position
    // 11.
    return s.size() == 13 && ConfereDigitoIE(s, 11, DigitoModulo11(Soma(s, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))) &&
           ConfereDigitoIE(s, 12, DigitoModulo11(Soma(s, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool AC(const QString &s) { return Prefixo(s, {"01"}) && TrezeDigitosDoisDV(s); }

bool AL(const QString &s)
{
    // 24 NNNNNN D: the state's prefix and the check digit; the third digit takes any value
    if (s.size() != 9 || !Prefixo(s, {"24"})) return false;
    // Multiplying by 10 before the remainder gives the same digit as 11 minus the remainder: a sum
    // of 58 gives 580 % 11 = 8, and 58 % 11 = 3 also leads to 8.
    int d = Soma(s, {9, 8, 7, 6, 5, 4, 3, 2}) * 10 % 11;
    return ConfereDigitoIE(s, 8, d == 10 ? 0 : d);
}

bool AP(const QString &s)
{
    if (s.size() != 9 || !Prefixo(s, {"03"})) return false;
    const int n = s.left(8).toInt();
    // p is added to the weighted sum and dd is the digit used when the subtraction gives 11. Both
    // depend on the number's range and stay 0 above 3019022. Example: 03012345 sums to 74, plus 5
    // is 79, remainder 2, digit 9.
    int p = 0, dd = 0;
    if (n >= 3000001 && n <= 3017000) {
        p = 5;
    } else if (n >= 3017001 && n <= 3019022) {
        p = 9;
        dd = 1;
    }
    int d = 11 - (p + Soma(s, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    if (d == 10) d = 0;
    else if (d == 11) d = dd;
    return ConfereDigitoIE(s, 8, d);
}

bool AM(const QString &s)
{
    if (s.size() != 9) return false;
    const int soma = Soma(s, {9, 8, 7, 6, 5, 4, 3, 2});
    // The separate branch matters only for eight zeros: the sum 0 gives 11, which no digit equals,
    // so the registration is refused where DigitoModulo11 would accept a final 0.
    return ConfereDigitoIE(s, 8, soma < 11 ? 11 - soma : DigitoModulo11(soma));
}

bool BA(const QString &s)
{
    // 8 or 9 digits; the last two are check digits, the last one computed first. Modulo 10
    // or 11 by the first digit (8 digits) or the second (9 digits).
    if (s.size() != 8 && s.size() != 9) return false;
    const int n = int(s.size()) - 2;   // digits before the check digits
    const QChar seletor = s.size() == 8 ? s[0] : s[1];
    const bool modulo10 = QStringLiteral("0123458").contains(seletor);
    auto digito = [modulo10](int soma) {
        if (modulo10) return soma % 10 == 0 ? 0 : 10 - soma % 10;
        return DigitoModulo11(soma);
    };
    // The last digit comes first because the other one's sum includes it with weight 2. Example
    // 12345663: weights 7 to 2 sum to 77, so the last digit is 3; then 3 * 2 plus weights 8 to 3
    // gives 104, so the digit before it is 6.
    int soma2 = 0;
    for (int i = 0; i < n; ++i) soma2 += D(s, i) * (n + 1 - i);
    const int d2 = digito(soma2);
    int soma1 = d2 * 2;
    for (int i = 0; i < n; ++i) soma1 += D(s, i) * (n + 2 - i);
    const int d1 = digito(soma1);
    return ConfereDigitoIE(s, n, d1) && ConfereDigitoIE(s, n + 1, d2);
}

bool DF(const QString &s) { return Prefixo(s, {"07", "08"}) && TrezeDigitosDoisDV(s); }

bool GO(const QString &s)
{
    if (s.size() != 9 || !Prefixo(s, {"10", "11", "15", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29"})) return false;
    const int n = s.left(8).toInt();
    const int resto = Soma(s, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // This one number is accepted with either digit, so it must return before the general rule,
    // which allows a single answer.
    if (n == 11094402) return D(s, 8) == 0 || D(s, 8) == 1;
    int d = 11 - resto;
    if (resto == 0) d = 0;
    else if (resto == 1) d = (n >= 10103105 && n <= 10119997) ? 1 : 0;
    return ConfereDigitoIE(s, 8, d);
}

bool MA(const QString &s) { return Prefixo(s, {"12"}) && NoveDigitosModulo11(s); }

bool MT(const QString &inscricao)
{
    // 11 digits; shorter registrations are completed with zeros on the left
    if (inscricao.size() < 9 || inscricao.size() > 11) return false;
    // The ten weights are aligned to the full length, so padding must come before the sum.
    // Example: 130000019 becomes 00130000019, the sum is 35, the remainder 2 and the digit 9.
    const QString s = inscricao.rightJustified(11, u'0');
    return ConfereDigitoIE(s, 10, DigitoModulo11(Soma(s, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool MS(const QString &s) { return Prefixo(s, {"28", "50"}) && NoveDigitosModulo11(s); }

bool MG(const QString &s)
{
    // 13 digits: municipality (3), serial (6), order (2), two check digits. The first digit
    // works on the first 11 with a "0" after the municipality, weights 1, 2, 1, 2 ... adding
    // the digits of each product, up to the next ten.
    if (s.size() != 13) return false;
    // The inserted zero shifts the later digits by one place and so swaps their weights 1 and 2;
    // it serves the first check digit only. Example 0623079040081: the base 062030790400 sums to
    // 32, so the first digit is 8.
    const QString base = s.left(3) + u'0' + s.mid(3, 8);
    int soma1 = 0;
    for (int i = 0; i < 12; ++i) {
        const int produto = D(base, i) * (i % 2 == 0 ? 1 : 2);
        soma1 += produto / 10 + produto % 10;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    const int d1 = (10 - soma1 % 10) % 10;
    // This sum uses the registration without the inserted zero, plus the first digit with weight
    // 2. In the same example, 203 + 16 = 219, remainder 10, digit 1.
    const int d2 = DigitoModulo11(Soma(s, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3}) + d1 * 2);
    return ConfereDigitoIE(s, 11, d1) && ConfereDigitoIE(s, 12, d2);
}

bool PA(const QString &s) { return Prefixo(s, {"15"}) && NoveDigitosModulo11(s); }

bool PR(const QString &s)
{
    return s.size() == 10 && ConfereDigitoIE(s, 8, DigitoModulo11(Soma(s, {3, 2, 7, 6, 5, 4, 3, 2}))) &&
           ConfereDigitoIE(s, 9, DigitoModulo11(Soma(s, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
}

bool PE(const QString &s)
{
    if (s.size() == 9)
        return ConfereDigitoIE(s, 7, DigitoModulo11(Soma(s, {8, 7, 6, 5, 4, 3, 2}))) &&
               ConfereDigitoIE(s, 8, DigitoModulo11(Soma(s, {9, 8, 7, 6, 5, 4, 3, 2})));
    // the former 14-digit registration
    return s.size() == 14 && ConfereDigitoIE(s, 13, Modulo11MenosDez(Soma(s, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool RJ(const QString &s) { return s.size() == 8 && ConfereDigitoIE(s, 7, DigitoModulo11(Soma(s, {2, 7, 6, 5, 4, 3, 2}))); }

bool RN(const QString &s)
{
    if (!Prefixo(s, {"20"})) return false;
    int soma;
    if (s.size() == 9)
        soma = Soma(s, {9, 8, 7, 6, 5, 4, 3, 2});
    else if (s.size() == 10)
        soma = Soma(s, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    else
        return false;
    // Same arithmetic as in AL; only the number of weights changes with the length.
    const int d = soma * 10 % 11;
    return ConfereDigitoIE(s, s.size() - 1, d == 10 ? 0 : d);
}

bool RS(const QString &s) { return s.size() == 10 && ConfereDigitoIE(s, 9, DigitoModulo11(Soma(s, {2, 9, 8, 7, 6, 5, 4, 3, 2}))); }

bool RO(const QString &s)
{
    if (s.size() == 14) return ConfereDigitoIE(s, 13, Modulo11MenosDez(Soma(s, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
    // the former 9-digit registration: municipality (3), number (5), check digit
    return s.size() == 9 && ConfereDigitoIE(s, 8, Modulo11MenosDez(Soma(s, {6, 5, 4, 3, 2}, 3)));
}

bool RR(const QString &s)
{
    // The remainder by 9 is the digit itself, so a registration ending in 9 is never valid.
    // Example: 24006628 sums to 154, which gives 1.
    return s.size() == 9 && Prefixo(s, {"24"}) && ConfereDigitoIE(s, 8, Soma(s, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

bool SC(const QString &s) { return NoveDigitosModulo11(s); }

bool SP(const QString &inscricao)
{
    // The second remainder turns 10 into 0. Example 110042490114: the first eight digits sum to
    // 164, remainder 10, so the ninth digit is 0.
    const auto digitoSP = [](int soma) { return soma % 11 % 10; };
    if (inscricao.startsWith(u'P')) {
        // rural producer: P, 8 digits, check digit, 3 digits
        const QString s = inscricao.mid(1);
        // Only the digit after the first eight is verified; the last three need only be digits.
        return s.size() == 12 && TodosDigitos(s) && ConfereDigitoIE(s, 8, digitoSP(Soma(s, {1, 3, 4, 5, 6, 7, 8, 10})));
    }
    const QString &s = inscricao;
    return s.size() == 12 && ConfereDigitoIE(s, 8, digitoSP(Soma(s, {1, 3, 4, 5, 6, 7, 8, 10}))) &&
           ConfereDigitoIE(s, 11, digitoSP(Soma(s, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool SE(const QString &s) { return NoveDigitosModulo11(s); }

bool TO(const QString &s)
{
    if (s.size() == 9) return NoveDigitosModulo11(s);
    // 11 digits: the 3rd and 4th give the kind of company and stay out of the check digit
    if (s.size() != 11) return false;
    const QString tipo = s.mid(2, 2);
    if (tipo != QLatin1String("01") && tipo != QLatin1String("02") && tipo != QLatin1String("03") && tipo != QLatin1String("99")) return false;
    // Dropping the kind of company leaves eight digits for the common weights. Example
    // 29010227836: the base 29022783 sums to 170, remainder 5, digit 6.
    const QString base = s.left(2) + s.mid(4, 6);
    return ConfereDigitoIE(s, 10, DigitoModulo11(Soma(base, {9, 8, 7, 6, 5, 4, 3, 2})));
}

bool CE(const QString &s) { return NoveDigitosModulo11(s); }
bool ES(const QString &s) { return NoveDigitosModulo11(s); }
bool PB(const QString &s) { return NoveDigitosModulo11(s); }
bool PI(const QString &s) { return NoveDigitosModulo11(s); }

using Regra = bool (*)(const QString &);

const QHash<QString, Regra> &Regras()
{
    // Built on the first call and shared afterwards; a state missing from this table is reported
    // as invalid.
    static const QHash<QString, Regra> regras = {
        {"AC", AC}, {"AL", AL}, {"AP", AP}, {"AM", AM}, {"BA", BA}, {"CE", CE}, {"DF", DF}, {"ES", ES}, {"GO", GO},
        {"MA", MA}, {"MT", MT}, {"MS", MS}, {"MG", MG}, {"PA", PA}, {"PB", PB}, {"PR", PR}, {"PE", PE}, {"PI", PI},
        {"RJ", RJ}, {"RN", RN}, {"RS", RS}, {"RO", RO}, {"RR", RR}, {"SC", SC}, {"SP", SP}, {"SE", SE}, {"TO", TO},
    };
    return regras;
}

} // namespace

int ConsisteInscricaoEstadual(const QString &inscricao, const QString &uf)
{
    const Regra regra = Regras().value(uf.trimmed().toUpper(), nullptr);
    if (!regra) return 1;
    // Only the SP rule may receive a "P". For another state the letter stays in the text and fails
    // the digits test, which also refuses an empty registration.
    const bool produtorRuralSP = regra == SP && inscricao.startsWith(u'P');
    if (!TodosDigitos(produtorRuralSP ? inscricao.mid(1) : inscricao)) return 1;
    return regra(inscricao) ? 0 : 1;
}

bool InscricaoIsenta(const QString &inscricao)
{
    const QString t = inscricao.trimmed();
    if (t.size() != 6) return false;
    // Must come before toUpper, because letters such as the dotless "ı" become plain ASCII in
    // upper case and would then match.
    for (QChar c : t)
        if (c.unicode() > 127) return false;   // no look-alike letters
    return t.toUpper() == QLatin1String("ISENTO");
}

QString PadronizarIsento(const QString &inscricao) { return InscricaoIsenta(inscricao) ? QStringLiteral("ISENTO") : inscricao; }

bool InscricaoEstadualInvalida(const QString &inscricao, const QString &uf)
{
    if (InscricaoIsenta(inscricao)) return false;
    QString texto = inscricao.trimmed();
    QString digitos;
    if (uf.trimmed().toUpper() == QLatin1String("SP") && texto.startsWith(u'P', Qt::CaseInsensitive)) {
        // A lower-case "p" is stored as "P" because the later checks compare it case-sensitively.
        // It leaves the text here since the loop below refuses letters.
        digitos = QStringLiteral("P");
        texto.remove(0, 1);
    }
    for (QChar c : texto) {
        if (EhDigito(c)) digitos += c;
        else if (c != u'.' && c != u'/' && c != u'-' && c != u' ') return true;   // only the states' punctuation
    }
    return ConsisteInscricaoEstadual(digitos, uf) != 0;
}
