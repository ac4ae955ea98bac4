/*
 * Validates documents against schemas kept parsed in a map shared by the whole process. Validar
 * takes the mutex, gets the schema from the map or parses it, then reads the document and
 * validates it in a context of its own. libxml2 reports through a callback that translates each
 * error and appends it to the list it was given.
 */
#include "edocs/xml/ValidadorXML.h"

#include "edocs/xml/TraducaoErroSchema.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <map>

namespace {

// destino is the QStringList passed when the callback was registered, so it must outlive the parse
// or validation.
void juntarErroXml(void *destino, const xmlError *erro)
{
    auto *lista = static_cast<QStringList *>(destino);
    // said in Portuguese: the messages reach the user
    QString msg = TraduzirErroSchema(QString::fromUtf8(erro->message ? erro->message : ""));
    // Errors not tied to a line carry 0 and get no prefix.
    if (erro->line > 0) msg = QStringLiteral("linha %1: %2").arg(erro->line).arg(msg);
    lista->append(msg);
}

void juntarErroXmlMutavel(void *destino, xmlErrorPtr erro) { juntarErroXml(destino, erro); }

struct SchemaCarregado {
    xmlSchemaPtr schema = nullptr;
    QStringList erros;
};

QMutex &travaSchemas()
{
    static QMutex m;
    return m;
}

// References to map entries stay valid when others are inserted, which obterSchema relies on.
std::map<QString, SchemaCarregado> &schemasCarregados()
{
    static std::map<QString, SchemaCarregado> s;
    return s;
}

// The parsed schema of the file (parsed now when first asked); its errors when it fails.
const SchemaCarregado &obterSchema(const QString &arquivo)
{
    // The absolute path is the key, so different relative spellings of one file share an entry.
    const QString chave = QFileInfo(arquivo).absoluteFilePath();
    auto &mapa = schemasCarregados();
    auto it = mapa.find(chave);
    if (it != mapa.end()) return it->second;
    SchemaCarregado c;
    if (!QFileInfo::exists(chave)) {
        c.erros << QStringLiteral("Schema não encontrado: %1").arg(chave);
    } else {
        xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(QFile::encodeName(chave).constData());
        xmlSchemaSetParserStructuredErrors(pc, juntarErroXmlMutavel, &c.erros);
        c.schema = xmlSchemaParse(pc);
        xmlSchemaFreeParserCtxt(pc);
        if (!c.schema && c.erros.isEmpty()) c.erros << QStringLiteral("Schema inválido: %1").arg(chave);
    }
    // Failures are stored too and are not tried again during the run.
    return mapa.emplace(chave, std::move(c)).first->second;
}

} // namespace

QStringList TValidadorXML::Validar(const QByteArray &xml, const QString &arquivoSchema)
{
    QMutexLocker trava(&travaSchemas());
    const SchemaCarregado &s = obterSchema(arquivoSchema);
    if (!s.schema) return s.erros;

    QStringList erros;
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "nfe.xml", "UTF-8", XML_PARSE_NONET);
    if (!doc) {
        const xmlError *e = xmlGetLastError();
        erros << QStringLiteral("XML mal formado: %1").arg(QString::fromUtf8(e && e->message ? e->message : "").trimmed());
        // Keeps this error from being taken for a later document's.
        xmlResetLastError();
        return erros;
    }
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(s.schema);
    xmlSchemaSetValidStructuredErrors(vc, juntarErroXmlMutavel, &erros);
    const int r = xmlSchemaValidateDoc(vc, doc);
    xmlSchemaFreeValidCtxt(vc);
    xmlFreeDoc(doc);
    // An empty list means valid, so a nonzero result without messages still needs an entry.
    if (r != 0 && erros.isEmpty()) erros << QStringLiteral("Documento inválido pelo schema (código %1).").arg(r);
    return erros;
}

int TValidadorXML::SchemasCarregados()
{
    QMutexLocker trava(&travaSchemas());
    return int(schemasCarregados().size());
}
