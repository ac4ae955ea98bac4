#pragma once
// The interval in which sales-force orders are received, kept as two "hh:mm:ss" texts
// (confhorarioinireceberfv, confhorariofimreceberfv) and chosen in three lists each.
#include <QString>

struct THorarioLista {
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
};

// Characters 1-2 give the hour, 4-5 the minute, 7-8 the second; what is missing or out of
// range reads as 0.
THorarioLista LerHorarioLista(const QString &texto);
// "hh:mm:ss".
QString TextoHorarioLista(const THorarioLista &horario);
