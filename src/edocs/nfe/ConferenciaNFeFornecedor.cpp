/*
 * Decides whether a supplier's NF-e file may be imported, and hands over the note read from it
 * only when no check refuses it. Each check relies on those before it: the root selects the
 * schema, the schema precedes the reading, and the reading supplies the key that signature and
 * protocol are compared with. Refusals come back as text, an empty text meaning success. A doubt
 * about whose certificate signed the file is not a refusal and travels inside the note.
 */
#include "edocs/nfe/ConferenciaNFeFornecedor.h"

#include "edocs/xml/ArvoreXML.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/documents/ChaveNFe.h"
#include "framework/text/TratamentoTexto.h"

#include <QDir>
#include <QXmlStreamReader>

namespace {

// The root element's name, read without ever looking at a document type declaration: a DTD,
// an entity reference or a nesting beyond the limit refuse the file before anything else reads
// it (libxml2 and the reader never expand what they never see).
QString raizConferida(const QByteArray &xml, QString &erro)
{
    // the declarations are refused whatever the encoding the reader would find
    for (const char *proibido : {"<!DOCTYPE", "<!ENTITY", "<!doctype", "<!entity"})
        if (xml.contains(proibido)) {
            erro = QStringLiteral("O arquivo XML contém declarações de tipo de documento ou de entidades, que uma NF-e não tem.");
            return {};
        }
    // The second pass works on decoded tokens, so it also meets a declaration whose bytes the
    // plain search above did not match, as in a UTF-16 file.
    QXmlStreamReader r(xml);
    QString raiz;
    TGuardaXML guarda;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (!guarda.aceitar(r, &erro)) {
            // The guard has already put its own reason in erro. For a DTD or an entity it is
            // replaced by the same message as above; for the rest it is kept behind a prefix.
            erro = t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference
                       ? QStringLiteral("O arquivo XML contém declarações de tipo de documento ou de entidades, que uma NF-e não tem.")
                       : QStringLiteral("O arquivo XML não pode ser lido: ") + erro + u'.';
            return {};
        }
        // Only the first element names the root, but reading goes on to the end, so a file broken
        // further down is refused as well.
        if (t == QXmlStreamReader::StartElement && raiz.isEmpty()) raiz = r.name().toString();
    }
    // atEnd() is also true after an error, so the loop's end alone does not prove that the file is
    // complete.
    if (r.hasError()) {
        erro = QStringLiteral("O arquivo XML está incompleto ou mal formado: ") + r.errorString();
        return {};
    }
    return raiz;
}

} // namespace

// Compares only the first 8 of the 14 digits, so a head office 0001 may sign for its branch 0002.
// An issuer identified by an 11-digit CPF always gets the warning. cnpjCertificado must come as
// bare digits, since only the issuer's number is cleaned here.
QString AvisoCertificadoEmitente(const QString &cnpjCertificado, const QString &emitente)
{
    const QString doEmitente = ApenasNumeros(emitente);
    // a certificate that names no CNPJ binds the signature to no company: told like another's
    if (cnpjCertificado.isEmpty())
        return QStringLiteral("O XML foi assinado por um certificado que não informa CNPJ: a assinatura não vincula nenhuma empresa ao emitente %1.")
            .arg(emitente);
    // the company's certificate signs for all its establishments: the CNPJ's root is the company
    if (doEmitente.size() != 14 || cnpjCertificado.left(8) != doEmitente.left(8))
        return QStringLiteral("O XML foi assinado pelo certificado do CNPJ %1, que não é do emitente %2.").arg(cnpjCertificado, emitente);
    return {};
}

QString ConferirNFeFornecedor(const QByteArray &xml, const QString &pastaSchemas, TNotaLidaNFe &saida)
{
    if (xml.size() > TamanhoMaximoNFeFornecedor)
        return QStringLiteral("O arquivo XML tem mais de %1 MB: não é uma NF-e que se importe.").arg(TamanhoMaximoNFeFornecedor / (1024 * 1024));
    if (xml.trimmed().isEmpty()) return QStringLiteral("O arquivo XML está vazio.");
    QString erro;
    const QString raiz = raizConferida(xml, erro);
    if (!erro.isEmpty()) return erro;
    QString schema;
    if (raiz == QLatin1String("nfeProc")) schema = QStringLiteral("procNFe_v4.00.xsd");
    else if (raiz == QLatin1String("NFe")) schema = QStringLiteral("nfe_v4.00.xsd");
    else return QStringLiteral("O arquivo não é uma NF-e (elemento raiz \"%1\").").arg(raiz);
    const QStringList erros = TValidadorXML::Validar(xml, QDir(pastaSchemas).filePath(schema));
    if (!erros.isEmpty()) return QStringLiteral("O arquivo XML não segue o leiaute da NF-e 4.00: ") + erros.first();

    // Filled as a local note and moved to saida at the very end, so a refusal at any step leaves
    // the caller's note as it was.
    TNotaLidaNFe nota;
    if (!LerNotaNFeFornecedor(xml, nota, &erro))
        return QStringLiteral("Arquivo XML desconhecido") + (erro.isEmpty() ? QString() : QStringLiteral(": ") + erro) + u'.';
    const QString chave = nota.chave();
    if (nota.id != QStringLiteral("NFe") + chave || !ValidarChaveNFe(chave))
        return QStringLiteral("A chave de acesso do XML é inválida: ") + nota.id + u'.';
    const auto serieChave = QString::number(chave.mid(22, 3).toInt());
    // Counting from 0, the key holds the CNPJ at 6, the model at 20, the series at 22 and the
    // number at 25. Series and number are compared as integers because the key pads them: "001"
    // equals series 1 and "000000123" equals 123. A shorter issuer document is filled with zeros
    // on the left to 14 digits.
    if (chave.mid(6, 14) != ApenasNumeros(nota.emitDocumento).rightJustified(14, u'0') || chave.mid(20, 2) != nota.modelo ||
        serieChave != QString::number(nota.serie.toInt()) || chave.mid(25, 9).toInt() != nota.numero)
        return QStringLiteral("A chave de acesso %1 não é a desta nota (CNPJ, modelo, série ou número diferentes).").arg(chave);
    if (!TAssinadorXML::Verificar(xml, QStringLiteral("infNFe"), &erro, &nota.cnpjCertificado))
        return QStringLiteral("Assinatura digital do XML inválida: ") + erro;
    // Has to follow Verificar, which fills in cnpjCertificado; the result is stored and does not
    // stop the import.
    nota.avisoCertificado = AvisoCertificadoEmitente(nota.cnpjCertificado, nota.emitDocumento);
    // A file without a protocol skips both tests and can still pass. With one, the key must be
    // this note's and the status 100 or 150.
    if (nota.temProtocolo && nota.chNFe != chave) return QStringLiteral("O protocolo do XML é de outra nota: ") + nota.chNFe + u'.';
    if (nota.temProtocolo && nota.cStat != QLatin1String("100") && nota.cStat != QLatin1String("150"))
        return QStringLiteral("O protocolo do XML não autoriza a nota ") + chave + QStringLiteral(" (situação ") + nota.cStat + QStringLiteral(").");
    saida = std::move(nota);
    return {};
}
