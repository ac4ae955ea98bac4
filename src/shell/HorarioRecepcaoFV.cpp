/*
 * Converts between an "hh:mm:ss" text and its three numbers, reading by fixed position and writing
 * with leading zeros.
 */
#include "shell/HorarioRecepcaoFV.h"

namespace {
int parte(const QString &texto, int inicio, int maximo)
{
    bool ok = false;
    // Positions are fixed: "24:10:75" reads as 0, 10, 0, and "8:30:00" without its leading zero
    // gives hour 0, because "8:" is not a number.
    const int v = texto.mid(inicio, 2).toInt(&ok);
    return ok && v >= 0 && v <= maximo ? v : 0;
}
} // namespace

THorarioLista LerHorarioLista(const QString &texto)
{
    return {parte(texto, 0, 23), parte(texto, 3, 59), parte(texto, 6, 59)};
}

QString TextoHorarioLista(const THorarioLista &h)
{
    return QStringLiteral("%1:%2:%3").arg(h.hora, 2, 10, QLatin1Char('0')).arg(h.minuto, 2, 10, QLatin1Char('0')).arg(h.segundo, 2, 10, QLatin1Char('0'));
}
