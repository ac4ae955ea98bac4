#pragma once
// What the start page needs to show the news: the items a user has not dismissed yet,
// the dismissal, and the texts and colours of one item's panel.
#include "shell/Novidades.h"

#include <QColor>

// Active items of the last 60 days not dismissed by the user (employee party code),
// highest priority first, then newest; at most ten.
TNewsItemArray ListarNovidades(int usuario);
// Remembers that the user dismissed the item (for every workstation). A failure is
// ignored: the item comes back at the next start. True when recorded.
bool DispensarNovidade(int idNews, int usuario);

// The message as the panel shows it: markup tags removed, double line breaks made
// single, trimmed.
QString TextoNovidade(const QString &mensagem);
// Colour of the bar on the panel's left edge by priority.
QColor CorPrioridadeNovidade(int prioridade);
// Publication date as the panel shows it: "05 de jan".
QString DataNovidade(const QDate &data);
