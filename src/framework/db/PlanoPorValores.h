#pragma once
// Statements whose good plan depends on their values. A typed search pattern may find three
// products or every product of the register: the server's plan for the one (an index on the
// pattern, then everything else for the few rows found) is ruinous for the other, and a prepared
// statement may settle on one kept plan that ignores the pattern. Such a text is never prepared:
// every run goes unnamed and the server plans it with the values it has.
#include <QByteArray>
#include <QString>

// Marks a statement text (as TConsulta takes it, with ":name" parameters).
void PlanejarComValores(const QString &sql);
// Whether the server's form of a text ($1 ...) was marked.
bool PlanejadoComValores(const QByteArray &textoServidor);
