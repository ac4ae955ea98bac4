#pragma once
// The limits every reader of an outside file or answer holds to (a service's answer, a file
// the user picks, a supplier's document): no document nested deeper than the limit, no
// document type declaration nor entity (so no entity is ever expanded), no file read whole
// beyond a size. A document is judged token by token before anything is built from it, so a
// hostile one is refused in the system's words with the memory and the stack untouched.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

// The deepest nesting of elements accepted in an XML document read. The documents of layout
// 4.00 with their events and protocols nest at most 10 levels (13 inside a SOAP envelope),
// the other files the system reads fewer: the limit leaves ample room and still refuses a
// hostile nesting at once.
inline constexpr int ProfundidadeMaximaXML = 128;
// The same limit for the objects and lists of a JSON answer.
inline constexpr int ProfundidadeMaximaJSON = 128;

// Why such a document is refused, in the system's words.
QString MensagemProfundidadeXML();
QString MensagemDeclaracaoXML();
QString MensagemProfundidadeJSON();

// Follows one QXmlStreamReader: called after each token read, it refuses a document type
// declaration, an entity reference and an element opened past ProfundidadeMaximaXML.
class TGuardaXML {
public:
    // true when the token just read may be used; otherwise false and `motivo` says why.
    bool aceitar(const QXmlStreamReader &r, QString *motivo = nullptr);
    int profundidade() const { return m_profundidade; }

private:
    int m_profundidade = 0;
};

// A reader of an outside document that judges it in the same pass as it is read: every token
// it gives went through a TGuardaXML. A document type declaration, an entity reference or an
// element opened past ProfundidadeMaximaXML ends the reading as an error of the reader
// (hasError(), atEnd(); errorString() and motivoRecusa() say why), so a reader's own loop
// stops there and nothing after it is built. Read it through this class (readNext,
// readNextStartElement, skipCurrentElement), never through a QXmlStreamReader reference.
class TLeitorXMLExterno : public QXmlStreamReader {
public:
    explicit TLeitorXMLExterno(const QByteArray &xml) : QXmlStreamReader(xml) {}
    explicit TLeitorXMLExterno(const QString &xml) : QXmlStreamReader(xml) {}
    explicit TLeitorXMLExterno(QIODevice *dispositivo) : QXmlStreamReader(dispositivo) {}

    TokenType readNext();
    bool readNextStartElement();
    void skipCurrentElement();
    // the document refused by the limits (not a malformed one): why, in the system's words
    bool recusado() const { return !m_motivo.isEmpty(); }
    const QString &motivoRecusa() const { return m_motivo; }
    int profundidade() const { return m_guarda.profundidade(); }

private:
    TGuardaXML m_guarda;
    QString m_motivo;
};

// The document judged whole, token by token and without building anything: "" when it may be
// read (a malformed document is left for the reader's own message); otherwise why not.
QString ConferirXMLExterno(const QByteArray &xml);
QString ConferirXMLExterno(const QString &xml);
// The same for a JSON text: "" or why not (its nesting; the syntax is left to the reader).
QString ConferirJSONExterno(const QByteArray &json);

// The bytes of an outside file, never more than `limite`: raises (Excecao) in the system's
// words when the file cannot be opened or is larger; what it raises names the file.
QByteArray LerArquivoExterno(const QString &caminho, qint64 limite);
// "O arquivo "<nome>" tem mais de N MB: não é um arquivo que o sistema leia."
QString MensagemTamanhoArquivo(const QString &caminho, qint64 limite);
