#include "registers/parties/party/DocumentoParceiro.h"

#include "framework/documents/CPFCNPJ.h"
#include "framework/documents/TextoDocumento.h"

namespace {

const QString kMascaraCPF = QStringLiteral("000.000.000-00;0;_");
const QString kMascaraCNPJ = QStringLiteral("00.000.000/0000-00;0;_");
const QString kMascaraCNPJAlfa = QStringLiteral("AA.AAA.AAA/AAAA-00;0;_");

// The punctuated form reduced to its digits when the punctuation is where it belongs.
QString semPontuacao(const QString &t, std::initializer_list<std::pair<int, QChar>> sinais, int tamanhoPontuado)
{
    if (t.size() != tamanhoPontuado) return t;
    QString r = t;
    for (auto it = std::rbegin(sinais); it != std::rend(sinais); ++it) {
        if (r.at(it->first) != it->second) return t;
        r.remove(it->first, 1);
    }
    return r;
}

bool repetido(const QString &t) { return !t.isEmpty() && t.count(t.front()) == t.size(); }

TAvaliacaoDocumento resultado(bool valido, const QString &palavra, const QString &mascara)
{
    return {valido, valido ? QString() : QStringLiteral("Informe um ") + palavra, mascara};
}

} // namespace

bool CPFValido(const QString &texto)
{
    const QString t = semPontuacao(texto, {{3, u'.'}, {7, u'.'}, {11, u'-'}}, 14);
    if (t.size() != 11 || !TextoDocumento::TodosDigitos(t) || repetido(t)) return false;
    return ValidarCPFCNPJ(t, u'F');
}

bool CNPJValido(const QString &texto)
{
    const QString t = semPontuacao(texto, {{2, u'.'}, {6, u'.'}, {10, u'/'}, {15, u'-'}}, 18);
    if (t.size() != 14 || !TextoDocumento::TodosDigitos(t) || t == QLatin1String("00000000000000")) return false;
    return ValidarCPFCNPJ(t, u'J');
}

QString ReduzirDocumento(const QString &texto)
{
    if (texto.trimmed() == SemDocumento) return SemDocumento;
    return ApenasAlfanumericos(texto);
}

TAvaliacaoDocumento AvaliarDocumento(const QString &texto, TRegraDocumento regra)
{
    const QString t = ReduzirDocumento(texto);
    if (t.isEmpty() || t == SemDocumento) return {true, {}, {}};
    const QString cpf = QStringLiteral("CPF válido.");
    const QString cnpj = QStringLiteral("CNPJ válido.");
    switch (regra) {
    case TRegraDocumento::CPFouCNPJ:
        if (t.size() < 12) return resultado(CPFValido(t), cpf, kMascaraCPF);
        if (ContemLetras(t)) return resultado(t.size() == 14, cnpj, kMascaraCNPJAlfa);
        return resultado(CNPJValido(t), cnpj, kMascaraCNPJ);
    case TRegraDocumento::Funcionario:
        if (ContemLetras(t) && t.size() > 11) return resultado(t.size() == 14, cnpj, kMascaraCNPJAlfa);
        return resultado(CPFValido(t), cpf, kMascaraCPF);
    case TRegraDocumento::Empresa:
        return resultado(CNPJValido(t), cnpj, kMascaraCNPJ);
    }
    return {};
}
