#pragma once
// The steps of the collection rule (one per number of days from the due date) as the
// configuration window edits them: typed into a days box, an e-mail text and an SMS text.
#include <QString>

class TDataSet;

// The days as typed, digits only; -1 when no digit was typed.
int DiasPassoRegua(const QString &dias);
// The step of those days in the dataset (made current); false when there is none.
bool LocalizarPassoRegua(TDataSet &passos, int dias);
// Posts the step: the step of those days is changed, or a new one added with them. A days
// box without digits is refused with a message and changes nothing.
void GravarPassoRegua(TDataSet &passos, const QString &dias, const QString &mensagem, const QString &sms);
