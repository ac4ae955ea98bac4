/*
 * Reads the copy count and the remembered layout as numbers with fallbacks, and prints a
 * proposal's labels through the engine passed in.
 */
#include "production/baskets/EtiquetaProposta.h"

#include "framework/session/RegistroWindows.h"

namespace EtiquetaProposta {

int Copias(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 1;
}

int LayoutLembrado()
{
    bool ok = false;
    const int lecod = LerRegistroUsuario(kRegistroLayoutEtiquetaProposta).trimmed().toInt(&ok);
    return ok && lecod > 0 ? lecod : 0;
}

void Imprimir(TDMEtiqueta &motor, int layout, const QString &chave, int copias, int intervaloMs, const TDMEtiqueta::Log &log)
{
    // An exception thrown here skips the next line, so the layout remembered before stays.
    motor.ImprimirEtiquetas(layout, {TZebraItem{chave.trimmed(), copias}}, intervaloMs, log);
    GravarRegistroUsuario(kRegistroLayoutEtiquetaProposta, QString::number(layout));
}

} // namespace EtiquetaProposta
