#pragma once
// The plate of a vehicle: typed with at least 7 characters, separators included ("ABC-1234",
// "AB-1234"), and stored with its letters and digits only ("ABC1234", "AB1234").
#include <QString>

inline const QString MensagemPlacaInvalida = QStringLiteral("Placa inválida ");

bool PlacaDigitadaValida(const QString &digitada);
QString LimparPlaca(const QString &placa);
