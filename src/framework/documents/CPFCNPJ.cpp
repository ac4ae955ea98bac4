#include "framework/documents/CPFCNPJ.h"

#include "framework/documents/DigitosVerificadores.h"
#include "framework/documents/TextoDocumento.h"

#include <initializer_list>

using namespace TextoDocumento;

namespace {

// Modulo-11 digit over the first pesos.size() characters; -1 on a character that is not a digit.
int DigitoPorPesos(const QString &texto, std::initializer_list<int> pesos)
{
    int soma = 0;
    qsizetype i = 0;
    for (int peso : pesos) {
        if (i >= texto.size() || !EhDigito(texto[i])) return -1;
        soma += ValorDigito(texto[i++]) * peso;
    }
    return DigitoModulo11(soma);
}

bool Confere(const QString &texto, qsizetype posicao, int digito)
{
    return digito >= 0 && EhDigito(texto[posicao]) && ValorDigito(texto[posicao]) == digito;
}

bool CPFValido(const QString &t)
{
    if (t.size() != 11) return false;
    return Confere(t, 9, DigitoPorPesos(t, {10, 9, 8, 7, 6, 5, 4, 3, 2})) &&
           Confere(t, 10, DigitoPorPesos(t, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool CNPJValido(const QString &t)
{
    if (t.size() != 14) return false;
    return Confere(t, 12, DigitoPorPesos(t, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) &&
           Confere(t, 13, DigitoPorPesos(t, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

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
    const QString t = ApenasAlfanumericos(texto);
    if (tipo == u'A') tipo = t.size() < 12 ? u'F' : u'J';
    if (tipo == u'F') return CPFValido(t);
    if (tipo == u'J') {
        if (ContemLetras(t) && t.size() == 14) return true;
        return CNPJValido(t);
    }
    return false;
}

QString FormatarCPFCNPJ(const QString &texto)
{
    QString t = texto.trimmed();
    t.remove(u'.').remove(u'/').remove(u'-');
    if (t.size() == 11) return Pontuar(t, {{3, u'.'}, {6, u'.'}, {9, u'-'}});
    return Pontuar(t, {{2, u'.'}, {5, u'.'}, {8, u'/'}, {12, u'-'}});
}

QString MascaraCPFCNPJ(const QString &conteudo)
{
    if (conteudo == QLatin1String("*")) return QString();
    if (ContemLetras(conteudo) && conteudo.size() > 11) return QStringLiteral("AA.AAA.AAA/AAAA-00;0;_");
    if (conteudo.size() <= 11) return QStringLiteral("000.000.000-00;0;_");
    return QStringLiteral("00.000.000/0000-00;0;_");
}
