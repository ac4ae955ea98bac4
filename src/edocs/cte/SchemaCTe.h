#pragma once
// The official CT-e 4.00 schema package (schemas/cte, copied beside the program as
// Schemas/CTe): every generated CT-e and event is validated against it, besides the layout's
// own structural rules (VerificarEstruturaCTe).
#include <QByteArray>
#include <QString>
#include <QStringList>

QString PastaSchemasCTe();
// The schema's errors of the document (line and message each); empty when valid. The CT-e
// itself is checked against "cte_v4.00.xsd", an event against "eventoCTe_v4.00.xsd".
QStringList ValidarSchemaCTe(const QByteArray &xml, const QString &schema = QStringLiteral("cte_v4.00.xsd"));
// The same as one refusal: "<o que> fora do schema oficial:" and the errors; nothing when valid.
void ExigirSchemaCTe(const QByteArray &xml, const QString &oQue, const QString &schema = QStringLiteral("cte_v4.00.xsd"));
