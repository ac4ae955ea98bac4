#pragma once
// Everything the program plugs in at start-up before the login: the windows and services
// of every module under their menu keys, and the help viewer. The program calls it once;
// the tests of the whole program call it to see the program as it starts.
#include <QString>

void RegistrarRotinasPrograma();

// The folder of the station's simulated fiscal printer: "ecf_pasta" under \\Software\\Zorvane,
// else the user's data folder.
QString PastaImpressoraFiscalEstacao();

// The online manual's address when the user has not set one (also the start page's
// "Manuais do Zorvane" link).
inline constexpr const char *EnderecoPadraoManuais = "https://www.zorvane.com.br/manuais";
