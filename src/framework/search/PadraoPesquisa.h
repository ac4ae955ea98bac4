#pragma once
// What the search dialogs do with the text the user types: which keys a column accepts, the
// LIKE pattern the text becomes, and how a list SELECT is prepared (trailing ";", the row
// limit, the key column). The typed text only ever reaches the database as the value of
// the ":0" parameter: LIKE's own wildcards typed by the user are escaped, so "%", "_" and
// "\" find themselves; only a blank stands for "anything".
#include "framework/db/Consulta.h"

#include <QChar>
#include <QString>

// Typing mode of a search grid: digits for a numeric column, text for a text column;
// any other value lets every key through.
enum class ModoDigitacao : int { Numerico = 0, Texto = 1, Livre = 2 };

// Text columns (text, memo, blob) and numeric columns (integers, decimals, floats).
bool ColunaTexto(TipoCampo tipo);
bool ColunaNumerica(TipoCampo tipo);
// The mode of a column entered: text or numeric by its kind, the current one otherwise.
ModoDigitacao ModoDigitacaoColuna(TipoCampo tipo, ModoDigitacao atual);

// Key filter of the search grids. Numeric mode: Backspace, Enter, Esc, ",", "." and digits
// (and the letters, when letrasNoNumerico); "," becomes ".". Text mode: Backspace, Enter, Esc,
// blank, letters, digits and the signs " & , - . / \ _ ' % ;. Any other key (accented letters
// included) becomes the null character.
void FiltrarTeclaPesquisa(QChar &tecla, ModoDigitacao modo, bool letrasNoNumerico);

// The text with LIKE's wildcards and escape character ("%", "_", "\") escaped.
QString EscaparLike(const QString &texto);
// The LIKE pattern of a typed search: "%" for an empty text; otherwise the text, escaped,
// followed by "%", every blank standing for "%"; a text column other than "mundes" also
// gets a "%" in front (the words are found anywhere in the value).
QString PadraoPesquisa(const QString &texto, bool colunaTexto, const QString &nomeCampo);

// The SQL without one trailing ";" (blanks after it ignored).
QString RemoverPontoVirgulaFinal(const QString &sql);
// " limit N" (followed by ";" when pontoVirgula) appended unless the SQL already has a
// lower-case " limit ".
QString AcrescentarLimite(const QString &sql, int linhas, bool pontoVirgula);
// The first item of the select list, without blanks and without its alias ("select parcod as
// Codigo, ..." gives "parcod").
QString PrimeiraColunaSelect(const QString &sql);
