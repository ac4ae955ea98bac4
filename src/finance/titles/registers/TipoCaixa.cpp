/*
 * Maps a cash box's text to its kind, ignoring case and outer spaces, with Caixa as the fallback.
 */
#include "finance/titles/registers/TipoCaixa.h"

TipoCaixa TextoParaTipoCaixa(const QString &texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("BANCO")) return TipoCaixa::Banco;
    if (t == QLatin1String("TEMPORARIO")) return TipoCaixa::Temporario;
    return TipoCaixa::Caixa;
}
