// The schema validator's messages in Portuguese: each kind of fault a supplier's file may carry,
// as libxml2 reports it against a small schema, read back without its English.
#include "edocs/xml/TraducaoErroSchema.h"
#include "edocs/xml/ValidadorXML.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs small notes through TValidadorXML::Validar against the schema below and compares the first
// message with the Portuguese text expected for that fault. It then hands TraduzirErroSchema two
// sentences it has no specific translation for, to fix the fallback wording. Each field of the
// schema carries its own kind of restriction (pattern, enumeration, length, type), so a note with
// one wrong value raises just the fault its case is about.
const char *const SchemaTeste = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:teste" targetNamespace="urn:teste" elementFormDefault="qualified">
  <xs:element name="nota">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="numero"><xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9]{1,9}"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="modelo"><xs:simpleType><xs:restriction base="xs:string"><xs:enumeration value="55"/><xs:enumeration value="65"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="nome"><xs:simpleType><xs:restriction base="xs:string"><xs:maxLength value="5"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="valor" type="xs:decimal"/>
        <xs:choice><xs:element name="assinatura" type="xs:string"/><xs:element name="selo" type="xs:string"/></xs:choice>
      </xs:sequence>
      <xs:attribute name="versao" type="xs:string" use="required"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

TEST(TraducaoErroSchemaTest, MensagensDoValidadorEmPortugues)
{
    // Removes itself and the schema file when the test ends, so it has to stay in scope for as
    // long as the loop validates.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile xsd(pasta.filePath(QStringLiteral("teste.xsd")));
    ASSERT_TRUE(xsd.open(QIODevice::WriteOnly));
    xsd.write(SchemaTeste);
    // The validator opens the schema by its path, so the buffered text must be flushed to disk
    // before the first case runs.
    xsd.close();
    // `versao` is the whole attribute with its leading space, and an empty string leaves it out;
    // `fim` is raw markup placed after valor. No line break is written, which is why the messages
    // below all say "linha 1".
    const auto nota = [](const char *versao, const char *numero, const char *modelo, const char *nome, const char *valor, const char *fim) {
        return QByteArray("<nota xmlns=\"urn:teste\"") + versao + "><numero>" + numero + "</numero><modelo>" + modelo + "</modelo><nome>" + nome +
               "</nome><valor>" + valor + "</valor>" + fim + "</nota>";
    };
    // A null `mensagem` marks a note that must pass without errors.
    struct Caso {
        const char *caso;
        QByteArray xml;
        const char *mensagem;
    };
    // Each faulty note departs from the valid one in a single argument: "ANTONIA" has 7 characters
    // where nome takes 5, "1,5" uses a comma that xs:decimal does not accept, and a second selo
    // comes after the choice is already satisfied.
    const Caso casos[] = {
        {"válido", nota(" versao=\"1\"", "12", "55", "ANA", "1.5", "<selo>x</selo>"), nullptr},
        {"sem o último", nota(" versao=\"1\"", "12", "55", "ANA", "1.5", ""), "linha 1: no elemento nota falta um destes elementos: assinatura, selo."},
        {"fora de ordem", nota(" versao=\"1\"", "12", "55", "ANA", "1.5", "<selo>x</selo><selo>y</selo>"),
         "linha 1: o elemento selo não era esperado nesta posição."},
        {"formato", nota(" versao=\"1\"", "12A", "55", "ANA", "1.5", "<selo>x</selo>"), "linha 1: no elemento numero o valor '12A' não tem o formato exigido."},
        {"conjunto", nota(" versao=\"1\"", "12", "57", "ANA", "1.5", "<selo>x</selo>"),
         "linha 1: no elemento modelo o valor '57' não é um dos permitidos ('55', '65')."},
        {"tamanho", nota(" versao=\"1\"", "12", "55", "ANTONIA", "1.5", "<selo>x</selo>"),
         "linha 1: no elemento nome o valor tem 7 caracteres; o máximo é 5."},
        {"tipo", nota(" versao=\"1\"", "12", "55", "ANA", "1,5", "<selo>x</selo>"), "linha 1: no elemento valor o valor '1,5' não é válido."},
        {"atributo", nota("", "12", "55", "ANA", "1.5", "<selo>x</selo>"), "linha 1: no elemento nota falta o atributo versao."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList erros = TValidadorXML::Validar(c.xml, xsd.fileName());
        if (!c.mensagem) {
            EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
            continue;
        }
        ASSERT_FALSE(erros.isEmpty());
        // Only the first message is compared, as libxml2 can report one bad value twice: once for
        // the restriction it breaks and again for its type.
        EXPECT_EQ(erros.first().toStdString(), std::string(c.mensagem));
    }
    // a form not known here still opens with the system's words, the original after them
    EXPECT_EQ(TraduzirErroSchema(QStringLiteral("Element '{urn:x}a': Some new complaint.")),
              QStringLiteral("no elemento a o conteúdo não segue o leiaute (Some new complaint.)"));
    // Without the "Element '...':" opening there is no element to name, so the sentence speaks of
    // the whole file; the final full stop is dropped inside the parentheses.
    EXPECT_EQ(TraduzirErroSchema(QStringLiteral("Something else entirely.")), QStringLiteral("o arquivo não segue o leiaute (Something else entirely.)"));
}

} // namespace
