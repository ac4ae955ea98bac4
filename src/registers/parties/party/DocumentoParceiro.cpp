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

TAvaliacaoDocumento resultado(bool valido, const QString &palavra, const QString &mascara)
{
    return {valido, valido ? QString() : QStringLiteral("Informe um ") + palavra, mascara};
}

} // namespace

bool CPFValido(const QString &texto)
{
    const QString t = semPontuacao(texto, {{3, u'.'}, {7, u'.'}, {11, u'-'}}, 14);
    return t.size() == 11 && TextoDocumento::TodosDigitos(t) && ValidarCPFCNPJ(t, u'F');
}

bool CNPJValido(const QString &texto)
{
    const QString t = semPontuacao(texto, {{2, u'.'}, {6, u'.'}, {10, u'/'}, {15, u'-'}}, 18);
    return t.size() == 14 && ApenasAlfanumericos(t).size() == 14 && ValidarCPFCNPJ(t, u'J');
}

QString ReduzirDocumento(const QString &texto)
{
    if (texto.trimmed() == SemDocumento) return SemDocumento;
    return ApenasAlfanumericos(texto);
}

TAvaliacaoDocumento AvaliarDocumento(const QString &texto, TRegraDocumento regra)
{
    const QString t = ReduzirDocumento(texto);
    // a look-alike digit ("５") is a wrong document, never "no document": the kind is taken
    // from every letter and digit typed
    const bool estrangeiro = TextoDocumento::ContemAlfanumericoNaoASCII(texto);
    if (!estrangeiro && (t.isEmpty() || t == SemDocumento)) return {true, {}, {}};
    qsizetype tamanho = 0;
    for (QChar c : texto)
        if (c.isLetterOrNumber()) ++tamanho;
    const bool letras = ContemLetras(t);
    const QString cpf = QStringLiteral("CPF válido.");
    const QString cnpj = QStringLiteral("CNPJ válido.");
    const QString &mascaraCNPJ = letras ? kMascaraCNPJAlfa : kMascaraCNPJ;
    switch (regra) {
    case TRegraDocumento::CPFouCNPJ:
        if (tamanho < 12) return resultado(!estrangeiro && CPFValido(t), cpf, kMascaraCPF);
        return resultado(!estrangeiro && CNPJValido(t), cnpj, mascaraCNPJ);
    case TRegraDocumento::Funcionario:
        if (letras && tamanho > 11) return resultado(!estrangeiro && CNPJValido(t), cnpj, kMascaraCNPJAlfa);
        return resultado(!estrangeiro && CPFValido(t), cpf, kMascaraCPF);
    case TRegraDocumento::Empresa:
        return resultado(!estrangeiro && CNPJValido(t), cnpj, mascaraCNPJ);
    }
    return {};
}
