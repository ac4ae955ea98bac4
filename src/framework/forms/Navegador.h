#pragma once
// The embedded browser of simple pages (news, message cards): HTML written into it, and
// scrolled to its end. It shows local content only: no scripts, no remote resources.
#include <QString>

class QTextBrowser;

void CarregarHTMLNavegador(QTextBrowser *navegador, const QString &html);
void RolarNavegadorFim(QTextBrowser *navegador);
