/*
 * Checks and punctuates taxpayer numbers. Validation reduces the text to its letters and digits,
 * picks the kind, and compares both check digits with those computed from weights; formatting and
 * the edit mask go by length and content alone and do not check the number.
 */
#include "framework/documents/CPFCNPJ.h"

#include "framework/documents/DigitosVerificadores.h"
#include "framework/documents/TextoDocumento.h"

#include <initializer_list>

using namespace TextoDocumento;

namespace {

// What a position of the number weighs: its ASCII code minus 48 (digits 0..9, capitals 17..42).
int ValorPosicaoDocumento(QChar c) { return c.unicode() - u'0'; }

// Modulo-11 digit over the first pesos.size() positions.
int DigitoPorPesos(const QString &texto, std::initializer_list<int> pesos)
{
    // The text must have at least as many characters as there are weights. For "123456789" with
    // the weights 10 down to 2 the sum is 210.
    int soma = 0;
    qsizetype i = 0;
    for (int peso : pesos) soma += ValorPosicaoDocumento(texto[i++]) * peso;
    return DigitoModulo11(soma);
}

bool Confere(const QString &texto, qsizetype posicao, int digito) { return ValorDigito(texto[posicao]) == digito; }

// 11 digits, not all the same, both check digits right.
bool CPFConfere(const QString &t)
{
    if (t.size() != 11 || !TodosDigitos(t) || UmSoCaractere(t)) return false;
    // The second digit is computed over ten positions, the first check digit among them, so that
    // one is confirmed beforehand.
    return Confere(t, 9, DigitoPorPesos(t, {10, 9, 8, 7, 6, 5, 4, 3, 2})) &&
           Confere(t, 10, DigitoPorPesos(t, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// 12 digits or capitals and two digits, not all the same, both check digits right.
bool CNPJConfere(const QString &t)
{
    if (t.size() != 14 || !TodosDigitos(t.right(2)) || UmSoCaractere(t)) return false;
    for (qsizetype i = 0; i < 12; ++i)
        if (!EhDigito(t[i]) && !(t[i] >= u'A' && t[i] <= u'Z')) return false;
    return Confere(t, 12, DigitoPorPesos(t, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) &&
           Confere(t, 13, DigitoPorPesos(t, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// Positions count characters of the bare text and must ascend. With the CNPJ separators "12345"
// gives "12.345": nothing follows position 5, so no second point is added.
QString Pontuar(const QString &t, std::initializer_list<std::pair<int, QChar>> separadores)
{
    QString r;
    qsizetype inicio = 0;
    for (const auto &[depoisDe, sep] : separadores) {
        if (t.size() <= depoisDe) break;
        r += t.mid(inicio, depoisDe - inicio) + sep;
        inicio = depoisDe;
    }
    return r + t.mid(inicio);
}

} // namespace

bool ValidarCPFCNPJ(const QString &texto, QChar tipo)
{
    // Has to look at the raw text, because the reduction below keeps only ASCII.
    if (ContemAlfanumericoNaoASCII(texto)) return false;
    const QString t = ApenasAlfanumericos(texto);
    // Counted after the reduction, so a punctuated CPF of 14 characters still has 11 here and is
    // taken as a person's.
    if (tipo == u'A') tipo = t.size() < 12 ? u'F' : u'J';
    if (tipo == u'F') return CPFConfere(t);
    if (tipo == u'J') return CNPJConfere(t);
    return false;
}

QString FormatarCPFCNPJ(const QString &texto)
{
    if (texto.trimmed() == QLatin1String("*")) return QStringLiteral("*");
    const QString t = ApenasAlfanumericos(texto);
    if (t.size() == 11) return Pontuar(t, {{3, u'.'}, {6, u'.'}, {9, u'-'}});
    return Pontuar(t, {{2, u'.'}, {5, u'.'}, {8, u'/'}, {12, u'-'}});
}

QString MascaraCPFCNPJ(const QString &conteudo)
{
    // Lengths are compared as they come, so the content should arrive without punctuation.
    if (conteudo == QLatin1String("*")) return QString();
    if (ContemLetras(conteudo) && conteudo.size() > 11) return QStringLiteral("AA.AAA.AAA/AAAA-00;0;_");
    if (conteudo.size() <= 11) return QStringLiteral("000.000.000-00;0;_");
    return QStringLiteral("00.000.000/0000-00;0;_");
}
