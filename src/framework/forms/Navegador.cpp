/*
 * Replaces the page a browser shows and moves its vertical scroll bar to the end; both functions
 * ignore a null browser.
 */
#include "framework/forms/Navegador.h"

#include <QScrollBar>
#include <QTextBrowser>

void CarregarHTMLNavegador(QTextBrowser *navegador, const QString &html)
{
    if (!navegador) return;
    navegador->clear();
    navegador->setHtml(html);
}

void RolarNavegadorFim(QTextBrowser *navegador)
{
    if (!navegador || navegador->document()->isEmpty()) return;
    navegador->verticalScrollBar()->setValue(navegador->verticalScrollBar()->maximum());
}
