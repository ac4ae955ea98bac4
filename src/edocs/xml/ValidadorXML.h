#pragma once
// Validation of an XML document against an XSD of the schema folder, with libxml2. Each
// schema file is parsed once per run of the program and kept; a validation only makes its
// own small context, so validating many documents costs no schema parse after the first.
#include <QByteArray>
#include <QString>
#include <QStringList>

class TValidadorXML {
public:
    // The validation errors of the document (line and message each, in Portuguese:
    // TraduzirErroSchema); empty when it is
    // valid. A schema that cannot be read, or a document that is not well formed, gives its
    // errors too. Never reads the network: imports resolve in the schema's folder.
    static QStringList Validar(const QByteArray &xml, const QString &arquivoSchema);
    // How many schema files have been parsed so far (each once).
    static int SchemasCarregados();
};
