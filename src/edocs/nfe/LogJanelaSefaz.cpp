/*
 * Writes one log line to a window and appends text to a log file; the two functions share no
 * state, so the caller decides where a line goes.
 */
#include "edocs/nfe/LogJanelaSefaz.h"

#include "framework/core/Excecao.h"
#include "framework/output/ArquivoGerado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>

void AdicionarLinhaLogSefaz(QTextEdit *log, const QString &texto, int tipo)
{
    const QString cor = tipo == 1 ? QStringLiteral("red") : tipo == 3 ? QStringLiteral("green") : QStringLiteral("black");
    QTextCursor c = log->textCursor();
    c.movePosition(QTextCursor::End);
    // Escaping comes before the line breaks are inserted, or the break tags would show as text.
    c.insertHtml(QStringLiteral("<span style=\"color:black\"> [%1]</span><span style=\"color:%2\"> %3</span><br>")
                     .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), cor,
                          texto.toHtmlEscaped().replace(QLatin1String("\r\n"), QLatin1String("<br>"))));
    log->setTextCursor(c);
    log->repaint();
    // Clicks and timers may be handled inside this call, so the caller's state can change before
    // it returns.
    QCoreApplication::processEvents();
}

void AcrescentarArquivoLogSefaz(const QString &arquivo, const QString &texto)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // added at the end of the file itself: a link at the name is refused
    QString erro;
    if (!AcrescentarArquivoGerado(arquivo, texto.toUtf8() + "\n", &erro)) throw Excecao(erro);
}
