/*
 * Tests the raw typed length, then strips symbols: AB-1234 passes, AB1234 doesn't.
 */
#include "logistics/fleet/PlacaVeiculo.h"

#include "framework/text/Acentos.h"

bool PlacaDigitadaValida(const QString &digitada) { return digitada.size() >= 7; }

QString LimparPlaca(const QString &placa) { return RetirarAcentosESimbolos(placa); }
