/*
 * Takes a new loading's code and number from the server, never computing either here, and pads the
 * code with zeros for display.
 */
#include "logistics/loadings/NumeracaoCarregamento.h"

#include "framework/db/ConsultasSQL.h"

int ProximoCodigoCarregamento() { return ValorInteiro(SelecionarValor(QStringLiteral("select nextval('car_carcod_seq')"))); }

int ProximoNumeroCarregamento(int empresa)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select f_proximo_carnum(:0)"), empresa));
}

QString CodigoCarregamentoTexto(int carcod) { return QStringLiteral("%1").arg(carcod, 10, 10, QLatin1Char('0')); }
