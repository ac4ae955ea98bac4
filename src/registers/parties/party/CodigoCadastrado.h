#pragma once
// The save-time check of a code field of the party registers: a filled code must name a
// registered row, whichever control has the focus.
#include <QString>
#include <QVariant>

class TCampo;

// When the field holds a code (not null, not 0, not empty text), the SELECT (":0" the code,
// further parameters given) must find a row; otherwise TExcecaoDataSet
// "Código "<label>" inexistente!" on the field.
void ExigirCodigoCadastrado(TCampo &campo, const QString &sql);
// The same with a second parameter ":1" (a section within its department).
void ExigirCodigoCadastrado(TCampo &campo, const QString &sql, const QVariant &segundo);
