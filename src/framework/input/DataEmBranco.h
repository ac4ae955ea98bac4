#pragma once
// The one way of typing into a date (or time) edit, in every window:
// - Tab and Shift+Tab leave it for the next (previous) control, as from any other control; they
//   never walk day -> month -> year, and a blank date (its special text at its least date) lets
//   them go too;
// - a click, wherever it falls (the day, the month, the year, past the text), selects the whole
//   date, as Ctrl+A does, so the digits typed next fill day, month, year; the arrows Left and
//   Right, Home and End choose a section (from the whole date Left and Home give the first, Right
//   and End the last);
// - digits fill the sections in turn from the one selected: a click then 01112026 gives
//   01/11/2026. A section is taken when its digits are complete (two for day, month, hour,
//   minute; four for the year) or when no digit could follow (a day from 4, a month from 2) and
//   the next section is selected. A day beyond the month's end is kept for the month and year
//   typed after it (31, 01 gives 31/01); an edit showing its blank starts from today;
// - a date the edit cannot hold (a year outside its range: 01121220 in an edit from 1752) is
//   refused with a warning, "Data inválida: ...", and the edit goes back to the date it showed
//   before the digits, all selected: never a date brought into the range.
// TFormBase gives this behaviour to every date edit of the program when it is polished
// (ComportamentoEntrada.h); data-aware date edits also get it when bound (VincularCampo).
class QDateEdit;
class QDateTimeEdit;

void PrepararDigitacaoData(QDateTimeEdit *data);
bool DigitacaoDataPreparada(const QDateTimeEdit *data);
// The same behaviour (the older name, from when only a blank date let Tab go).
void TabSaiDaDataEmBranco(QDateEdit *data);
