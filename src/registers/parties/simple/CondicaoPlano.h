#pragma once
// The day condition of a payment plan as it is stored: the typed days sorted ascending and
// joined by ";" ("90;30;60" -> "30;60;90"), with the number of instalments and the average
// term it gives (the sum of the days divided by their number, truncated).
#include <QString>

struct TCondicaoPlano {
    QString Condicao;
    int NumeroParcelas = 0;
    int PrazoMedio = 0;
};

// Blanks and empty items are dropped; anything but days (whole numbers of at most four digits)
// and ";" is refused with a message saying how to write the condition.
TCondicaoPlano NormalizarCondicaoPlano(const QString &digitada);

// The message of a condition that is not a day list.
QString MensagemCondicaoInvalida();
