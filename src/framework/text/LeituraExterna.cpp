/*
 * Holds outside XML, JSON and files to fixed limits before their content is used. TGuardaXML
 * judges one token at a time and keeps the nesting depth; TLeitorXMLExterno applies it while a
 * document is being read, and ConferirXMLExterno applies it in a separate pass beforehand. JSON
 * gets a plain scan of its brackets, and LerArquivoExterno bounds the bytes read.
 */
#include "framework/text/LeituraExterna.h"

#include "framework/core/Excecao.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

QString MensagemProfundidadeXML()
{
    return QStringLiteral("o XML tem mais de %1 níveis de elementos aninhados").arg(ProfundidadeMaximaXML);
}

QString MensagemDeclaracaoXML()
{
    return QStringLiteral("o XML contém declaração de tipo de documento (DOCTYPE) ou entidades, que não são aceitas");
}

QString MensagemProfundidadeJSON()
{
    return QStringLiteral("o JSON tem mais de %1 níveis de objetos e listas aninhados").arg(ProfundidadeMaximaJSON);
}

bool TGuardaXML::aceitar(const QXmlStreamReader &r, QString *motivo)
{
    switch (r.tokenType()) {
    case QXmlStreamReader::DTD:
    case QXmlStreamReader::EntityReference:
        if (motivo) *motivo = MensagemDeclaracaoXML();
        return false;
    case QXmlStreamReader::StartElement:
        // The element is counted before the test, so depth 128 is accepted and the 129th open
        // element is refused.
        if (++m_profundidade > ProfundidadeMaximaXML) {
            if (motivo) *motivo = MensagemProfundidadeXML();
            return false;
        }
        return true;
    case QXmlStreamReader::EndElement:
        if (m_profundidade > 0) --m_profundidade;
        return true;
    default:
        return true;
    }
}

QXmlStreamReader::TokenType TLeitorXMLExterno::readNext()
{
    // A refusal is final: once m_motivo is set, no further token is read.
    if (!m_motivo.isEmpty()) return Invalid;
    const TokenType t = QXmlStreamReader::readNext();
    // An Invalid token skips the guard, so a malformed document keeps the reader's own error and
    // recusado() stays false.
    if (t == Invalid || m_guarda.aceitar(*this, &m_motivo)) return t;
    raiseError(m_motivo);
    return Invalid;
}

// The readNext of QXmlStreamReader is not virtual, so its own version of this loop would bypass
// the guard. The same holds for skipCurrentElement.
bool TLeitorXMLExterno::readNextStartElement()
{
    while (readNext() != Invalid) {
        if (isEndElement() || isEndDocument()) return false;
        if (isStartElement()) return true;
    }
    return false;
}

void TLeitorXMLExterno::skipCurrentElement()
{
    // Starts at 1 for the element already open: after the start of a in <a><b/></a>, the level
    // goes 2, 1, 0.
    int nivel = 1;
    while (nivel > 0 && readNext() != Invalid) {
        if (isEndElement()) --nivel;
        else if (isStartElement()) ++nivel;
    }
}

namespace {
QString conferirLeitorExterno(QXmlStreamReader &r)
{
    TGuardaXML guarda;
    QString motivo;
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError()) return {};
        if (!guarda.aceitar(r, &motivo)) return motivo;
    }
    return {};
}
} // namespace

QString ConferirXMLExterno(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    return conferirLeitorExterno(r);
}

QString ConferirXMLExterno(const QString &xml)
{
    QXmlStreamReader r(xml);
    return conferirLeitorExterno(r);
}

QString ConferirJSONExterno(const QByteArray &json)
{
    int profundidade = 0;
    bool texto = false, escape = false;
    for (const char c : json) {
        // Brackets inside a string do not count, and an escaped quote does not end it: in ["a\"["]
        // the depth only reaches 1.
        if (texto) {
            if (escape) escape = false;
            else if (c == '\\') escape = true;
            else if (c == '"') texto = false;
        } else if (c == '"') {
            texto = true;
        } else if (c == '{' || c == '[') {
            if (++profundidade > ProfundidadeMaximaJSON) return MensagemProfundidadeJSON();
        } else if ((c == '}' || c == ']') && profundidade > 0) {
            --profundidade;
        }
    }
    return {};
}

QString MensagemTamanhoArquivo(const QString &caminho, qint64 limite)
{
    return QStringLiteral("O arquivo \"%1\" tem mais de %2 MB: não é um arquivo que o sistema leia.")
        .arg(QFileInfo(caminho).fileName())
        .arg(limite / (1024 * 1024));
}

QByteArray LerArquivoExterno(const QString &caminho, qint64 limite)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Excecao(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(caminho, f.errorString()));
    // the size announced first (a regular file), then what is really read (a device or a pipe)
    if (!f.isSequential() && f.size() > limite) throw Excecao(MensagemTamanhoArquivo(caminho, limite));
    // The one extra byte tells a file of exactly the limit, which passes, from a larger one.
    QByteArray dados = f.read(limite + 1);
    if (dados.size() > limite) throw Excecao(MensagemTamanhoArquivo(caminho, limite));
    return dados;
}
