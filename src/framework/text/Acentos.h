#pragma once
// Removal of accents: for vehicle plates and invoicing texts (letters and digits only),
// and for texts sent to printers and files (accents out, unsafe symbols blanked).
#include <QString>

// Accented letters become plain, "ª"/"º" become "a"/"o", then everything that is not a
// digit or an ASCII letter is dropped.
QString RetirarAcentosESimbolos(const QString &texto);
// Accented letters become plain ("ª"/"º" become "a."/"o."); optionally "%" and "." become
// blanks; then every character outside the printable set becomes a blank.
QString RemoverAcentos(const QString &texto, bool percentualParaEspaco = false, bool pontoParaEspaco = false);
