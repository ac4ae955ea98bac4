#pragma once
// The one way of typing into a date (or time) edit, in every window:
// - Tab and Shift+Tab leave it for the next (previous) control, as from any other control; they
//   never walk day -> month -> year, and a blank date (its special text at its least date) lets
//   them go too;
// - a click selects the whole section clicked (day, month, year, hour ...); Home and End select
//   the first and the last section;
// - digits fill the sections in turn from the one selected: a click on the day then 01112026
//   gives 01/11/2026. A section is taken when its digits are complete (two for day, month, hour,
//   minute; four for the year) or when no digit could follow (a day from 4, a month from 2) and
//   the next section is selected. A day beyond the month's end is kept for the month and year
//   typed after it (31, 01 gives 31/01); an edit showing its blank starts from today.
// TFormBase gives this behaviour to every date edit of the program when it is polished
// (ComportamentoEntrada.h); data-aware date edits also get it when bound (VincularCampo).
class QDateEdit;
class QDateTimeEdit;

void PrepararDigitacaoData(QDateTimeEdit *data);
bool DigitacaoDataPreparada(const QDateTimeEdit *data);
// The same behaviour (the older name, from when only a blank date let Tab go).
void TabSaiDaDataEmBranco(QDateEdit *data);
