// The limits every reader of an outside file or answer holds to: a nesting past the limit, a
// document type declaration and its entities (the entity bomb), a JSON nested too deep and a
// file past its size are refused in words without building anything; what is within the
// limits passes.
#include "framework/core/Excecao.h"
#include "framework/text/LeituraExterna.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Nests one element per level without siblings, so the number of levels is also the number of
// start elements, which the reader test relies on when it counts.
QByteArray aninhadoLeitura(int niveis)
{
    return QByteArray("<a>").repeated(niveis) + QByteArray("</a>").repeated(niveis);
}

// Every entity after the first holds ten of the one before: 10, 100, 1000 and 10000 characters
// from a to d. The four references in the body would expand to 40000 characters.
const QByteArray BombaEntidades = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                  "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><r>&d;&d;&d;&d;</r>";

TEST(LeituraExternaTest, XMLJulgadoAntesDeSerLido)
{
    // An empty motivo means the document is accepted. That holds for the malformed case too, since
    // this check judges limits and leaves syntax errors to the parser.
    const struct {
        const char *caso;
        QByteArray xml;
        QString motivo;
    } casos[] = {
        {"at the limit", aninhadoLeitura(ProfundidadeMaximaXML), QString()},
        {"one past the limit", aninhadoLeitura(ProfundidadeMaximaXML + 1), MensagemProfundidadeXML()},
        {"100 000 levels", aninhadoLeitura(100000), MensagemProfundidadeXML()},
        {"1 000 000 levels", aninhadoLeitura(1000000), MensagemProfundidadeXML()},
        {"entity bomb", BombaEntidades, MensagemDeclaracaoXML()},
        {"external entity", "<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r>x</r>", MensagemDeclaracaoXML()},
        {"siblings, not nesting", "<r>" + QByteArray("<a/>").repeated(10000) + "</r>", QString()},
        {"malformed: left to the reader", "<r><a></r>", QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(ConferirXMLExterno(c.xml), c.motivo);
        // The text overload must judge like the byte one.
        EXPECT_EQ(ConferirXMLExterno(QString::fromUtf8(c.xml)), c.motivo);
    }
    EXPECT_EQ(MensagemProfundidadeXML(), QStringLiteral("o XML tem mais de 128 níveis de elementos aninhados"));
}

TEST(LeituraExternaTest, GuardaAcompanhaOLeitor)
{
    QXmlStreamReader r(QByteArray("<r><a><b/></a><c/></r>"));
    TGuardaXML guarda;
    int maior = 0;
    // The guard works out the depth from the tokens it is shown, so it must see each one: r, a and
    // b reach 3, and their end elements bring it back to 0.
    while (!r.atEnd()) {
        r.readNext();
        ASSERT_TRUE(guarda.aceitar(r));
        maior = std::max(maior, guarda.profundidade());
    }
    EXPECT_EQ(maior, 3);
    EXPECT_EQ(guarda.profundidade(), 0);
}

// The same limits in the pass that reads: the reader stops at the token that breaks one (the
// rest of the document never read), as its own error with the reason; a document within the
// limits is read to its end untouched.
TEST(LeituraExternaTest, LeitorJulgaNaMesmaPassagem)
{
    // Follows the token that breaks the limit; had the reader gone on, these siblings would raise
    // the count of elements.
    const QByteArray resto = QByteArray("<b/>").repeated(1000);
    // The start element that breaks the limit is not handed out as one, so 129 levels give 128
    // elements. A document type declaration is refused before the root, which gives 0.
    const struct {
        const char *caso;
        QByteArray xml;
        QString motivo;
        int elementos;   // start elements the reader gave
    } casos[] = {
        {"at the limit", aninhadoLeitura(ProfundidadeMaximaXML), QString(), ProfundidadeMaximaXML},
        {"one past the limit, then more", QByteArray("<a>").repeated(ProfundidadeMaximaXML + 1) + resto, MensagemProfundidadeXML(), ProfundidadeMaximaXML},
        {"1 000 000 levels", aninhadoLeitura(1000000), MensagemProfundidadeXML(), ProfundidadeMaximaXML},
        {"entity bomb", BombaEntidades, MensagemDeclaracaoXML(), 0},
        {"external entity", "<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r>x</r>", MensagemDeclaracaoXML(), 0},
        {"siblings, not nesting", "<r>" + QByteArray("<a/>").repeated(10000) + "</r>", QString(), 10001},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TLeitorXMLExterno r(c.xml);
        int elementos = 0;
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement) ++elementos;
        EXPECT_EQ(elementos, c.elementos);
        EXPECT_EQ(r.recusado(), !c.motivo.isEmpty());
        EXPECT_EQ(r.motivoRecusa(), c.motivo);
        EXPECT_EQ(r.hasError(), !c.motivo.isEmpty());
        if (!c.motivo.isEmpty()) {
            // The refusal looks like an ordinary reader error, so a loop on atEnd ends by itself
            // and code that checks hasError notices it.
            EXPECT_EQ(r.errorString(), c.motivo);
            EXPECT_LT(r.characterOffset(), c.xml.size()) << "stopped where the limit was passed";
        }
    }
    // skipping an element reads through the guard too
    TLeitorXMLExterno r("<r><x>" + aninhadoLeitura(ProfundidadeMaximaXML) + "</x></r>");
    // These two calls enter r and x, two levels deep. The 128 inside make 130, so
    // skipCurrentElement meets the limit at the 127th inner element.
    ASSERT_TRUE(r.readNextStartElement());
    ASSERT_TRUE(r.readNextStartElement());
    r.skipCurrentElement();
    EXPECT_TRUE(r.recusado());
}

TEST(LeituraExternaTest, JSONAninhadoDemaisRecusado)
{
    // Objects and lists both count as depth, and unclosed lists are refused for depth although
    // their ends are missing. In the last case an escaped quote comes before a bracket: it must
    // not end the text, or the bracket would be read as structure.
    const struct {
        const char *caso;
        QByteArray json;
        bool recusado;
    } casos[] = {
        {"at the limit", QByteArray("[").repeated(ProfundidadeMaximaJSON) + QByteArray("]").repeated(ProfundidadeMaximaJSON), false},
        {"one past", QByteArray("[").repeated(ProfundidadeMaximaJSON + 1) + QByteArray("]").repeated(ProfundidadeMaximaJSON + 1), true},
        {"100 000 objects", QByteArray("{\"a\":").repeated(100000) + "1" + QByteArray("}").repeated(100000), true},
        {"1 000 000 lists, unclosed", QByteArray("[").repeated(1000000), true},
        {"brackets inside texts do not count", "{\"t\":\"" + QByteArray("[{").repeated(1000) + "\\\"[\"}", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(ConferirJSONExterno(c.json), c.recusado ? MensagemProfundidadeJSON() : QString());
    }
}

TEST(LeituraExternaTest, ArquivoLidoAteOLimite)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // Exactly 2097152 bytes pass and one more is refused.
    const qint64 limite = 2 * 1024 * 1024;
    // The files go away with the temporary folder, which must outlive the reads below.
    const auto criar = [&](const QString &nome, qint64 tamanho) {
        QFile f(pasta.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.resize(tamanho);   // sparse: nothing is written
        return f.fileName();
    };
    EXPECT_EQ(LerArquivoExterno(criar(QStringLiteral("cabe.xml"), limite), limite).size(), limite);
    // /dev/zero never reaches its end and reports no useful size, so the limit has to hold on the
    // bytes read and not on the reported size alone.
    const struct {
        const char *caso;
        QString caminho;
        QString mensagem;
    } casos[] = {
        {"one byte past", criar(QStringLiteral("grande.xml"), limite + 1),
         QStringLiteral("O arquivo \"grande.xml\" tem mais de 2 MB: não é um arquivo que o sistema leia.")},
        {"a device without end", QStringLiteral("/dev/zero"), QStringLiteral("O arquivo \"zero\" tem mais de 2 MB: não é um arquivo que o sistema leia.")},
        {"missing", pasta.filePath(QStringLiteral("nada.xml")), QStringLiteral("Não foi possível abrir o arquivo \"%1\"").arg(pasta.filePath(QStringLiteral("nada.xml")))},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            LerArquivoExterno(c.caminho, limite);
            // Reached only when the read did not throw.
            ADD_FAILURE() << "must be refused";
        } catch (const Excecao &e) {
            // Only the start is compared, so any wording after it is left free.
            EXPECT_TRUE(e.mensagem().startsWith(c.mensagem)) << e.mensagem().toStdString();
        }
    }
}

} // namespace
