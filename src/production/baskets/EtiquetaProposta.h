#pragma once
// The labels of a proposal sent to production: the proposal code is the key the label engine
// looks up in the layout's view (its procod column holds the proposal code), printed as many
// times as asked; the layout printed is remembered per user for the next time.
#include "registers/products/labels/DMEtiqueta.h"

#include <QString>

inline const QString kRegistroLayoutEtiquetaProposta = QStringLiteral("cesta_prop_etiq_lecod");

namespace EtiquetaProposta {

// "Qtde": a whole number above 0, else 1.
int Copias(const QString &texto);
// The layout printed last by this user (0: none).
int LayoutLembrado();
// Prints the key's labels on the layout (the engine's checks and messages) and remembers the
// layout once they were sent.
void Imprimir(TDMEtiqueta &motor, int layout, const QString &chave, int copias, int intervaloMs, const TDMEtiqueta::Log &log = {});

} // namespace EtiquetaProposta
