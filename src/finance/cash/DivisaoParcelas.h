#pragma once
// The closing checks of the instalment split dialog, without the dialog.
#include <QString>

// The refusal of the answers ("" when they may close the dialog): an empty charge type, then
// an interval outside 1 to 31 days (a text that is not a number counts as 0).
QString RecusaDivisaoParcelas(const QString &cobranca, const QString &intervalo);
