#pragma once
// The statements of a document's history: the titles the document belongs to, the steps
// (moments at which documents of a title changed status) and, for a step, the documents of
// those titles as they were before and after it. A step that touched two or more documents
// (a renegotiation) shows the replaced documents ("RN" at the step) before and the new ones
// after.
#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace historico_documento {

// ":0" document, ":1" company.
QString SQLNotas();
// ":0" title, ":1" company; the employee of each history row.
QString SQLEtapas();
// Documents of the titles of the document with a history row at the step.
QString SQLContagemEtapa();
QVariantList ParametrosContagem(int documento, int empresa, const QDateTime &etapa);
// Before and after the step; with varios, only the replaced (before) or new (after) documents.
QString SQLAntes(bool varios);
QString SQLDepois(bool varios);
QVariantList ParametrosEtapa(int documento, int empresa, const QDateTime &etapa);

} // namespace historico_documento
