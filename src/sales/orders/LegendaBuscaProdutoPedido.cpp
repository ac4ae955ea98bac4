/*
 * Passes the caption through one check both on reading and on writing, so a stray registry text
 * never reaches the caller.
 */
#include "sales/orders/LegendaBuscaProdutoPedido.h"

#include "framework/session/RegistroWindows.h"

namespace {

const QString kValorBuscaProduto = QStringLiteral("pv_bbpro_Caption");

QString LegendaValida(const QString &texto)
{
    const QString t = texto.trimmed();
    // Case counts: " Ref. " gives "Ref.", but "ref." gives "Pro.".
    if (t == QLatin1String("Ref.") || t == QLatin1String("C.B.")) return t;
    return QStringLiteral("Pro.");
}

} // namespace

QString LerLegendaBuscaProdutoPedido() { return LegendaValida(LerRegistroUsuario(kValorBuscaProduto)); }

void GravarLegendaBuscaProdutoPedido(const QString &legenda) { GravarRegistroUsuario(kValorBuscaProduto, LegendaValida(legenda)); }
