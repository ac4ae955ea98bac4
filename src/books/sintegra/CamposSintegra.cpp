/*
 * Turns stored party and invoice data into the text or number a Sintegra field takes, raising
 * ErroLeiauteFixo when a document or a model cannot fit. The document functions share one clean-up
 * step, so writing and comparing treat punctuation alike.
 */
#include "books/sintegra/CamposSintegra.h"

#include "framework/text/TratamentoTexto.h"

namespace {

QString SemPontuacaoDocumento(const QString &documento)
{
    QString r;
    for (QChar c : documento.trimmed())
        if (c != u'.' && c != u'/' && c != u'-' && !c.isSpace()) r += c;
    // Upper case matters only for letters, so that two spellings of an alphanumeric CNPJ compare
    // equal.
    return r.toUpper();
}

} // namespace

QString DocumentoSintegra(const QString &parcnpjcpf, int parceiro, const QString &registro)
{
    const QString doc = SemPontuacaoDocumento(parcnpjcpf);
    if (doc.isEmpty()) return QStringLiteral("00000000000000");
    for (QChar c : doc)
        if (c < u'0' || c > u'9')
            throw ErroLeiauteFixo(QStringLiteral("O CNPJ/CPF \"%1\" do parceiro %2 tem letras e o registro %3 do Sintegra só aceita "
                                                 "números nesse campo. Nada foi gravado.")
                                      .arg(parcnpjcpf)
                                      .arg(parceiro)
                                      .arg(registro));
    // Must come before the padding, whose count 14 - size would otherwise be negative. An 11-digit
    // CPF such as 123.456.789-09 becomes 00012345678909.
    if (doc.size() > 14)
        throw ErroLeiauteFixo(QStringLiteral("O CNPJ/CPF \"%1\" do parceiro %2 tem mais de 14 dígitos (registro %3).")
                                  .arg(parcnpjcpf)
                                  .arg(parceiro)
                                  .arg(registro));
    return QString(14 - doc.size(), u'0') + doc;
}

QString InscricaoSintegra(const QString &inscricao)
{
    const QString digitos = ApenasNumeros(inscricao);
    return digitos.isEmpty() ? QStringLiteral("ISENTO") : digitos;
}

QString ModeloSintegra(const QString &modeloNota, const QString &modeloJanela)
{
    const QString texto = modeloNota.trimmed().isEmpty() ? modeloJanela.trimmed() : modeloNota.trimmed();
    bool ok = !texto.isEmpty();
    for (QChar c : texto)
        if (c < u'0' || c > u'9') ok = false;
    // toInt also clears ok on overflow. "1" gives "01" and "55" stays "55", while "100" and "1B"
    // raise.
    const int numero = ok ? texto.toInt(&ok) : 0;
    if (!ok || numero > 99)
        throw ErroLeiauteFixo(QStringLiteral("O código do modelo da nota fiscal \"%1\" não é um número de dois dígitos.").arg(texto));
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// 1234567 becomes 234567; a negative number goes through unchanged.
qlonglong NumeroNotaSintegra(qlonglong numero) { return numero < 0 ? numero : numero % 1000000; }

bool MesmoDocumentoSintegra(const QString &a, const QString &b)
{
    const QString da = SemPontuacaoDocumento(a);
    // Two empty documents do not count as the same one.
    return !da.isEmpty() && da == SemPontuacaoDocumento(b);
}
