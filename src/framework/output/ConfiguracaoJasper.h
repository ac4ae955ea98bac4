#pragma once
// conf.ini, section "Jasper": the connection handed to the external report tool,
// rewritten at every start. The read-only report user's password is a setting
// ("relatorios/senha", default "vandrok"); the file is readable by its owner only.
#include <QString>

// Writes the file in the folder given (default: the program's folder, or the user's
// config folder when the program's folder cannot be written). Returns the path written.
QString GravarConfiguracaoJasper(const QString &pasta = QString());
