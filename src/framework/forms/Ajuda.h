#pragma once
// The program's help: one local page per topic, "ajuda/<topic>.html" in the program's
// folder, opened in the desktop's browser. A topic without a page is named in a notice.
#include <QString>

QString ArquivoTopicoAjuda(int topico);
void AbrirTopicoAjuda(int topico);
