/*
 * Finds the CT-e schema folder beneath the NF-e one and runs the shared XML validator on a schema
 * file there, either handing back its error list or raising the whole list as one exception.
 */
#include "edocs/cte/SchemaCTe.h"

#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/core/Excecao.h"

#include <QDir>

QString PastaSchemasCTe() { return QDir(PastaSchemasNFe()).filePath(QStringLiteral("CTe")); }

QStringList ValidarSchemaCTe(const QByteArray &xml, const QString &schema)
{
    return TValidadorXML::Validar(xml, QDir(PastaSchemasCTe()).filePath(schema));
}

void ExigirSchemaCTe(const QByteArray &xml, const QString &oQue, const QString &schema)
{
    const QStringList erros = ValidarSchemaCTe(xml, schema);
    if (!erros.isEmpty()) throw Excecao(oQue + QStringLiteral(" fora do schema oficial:\r\n") + erros.join(QStringLiteral("\r\n")));
}
