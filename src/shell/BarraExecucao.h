#pragma once
// Toolbar of the windows that run one request to a LAN service: "&Executar", "A&juda" (no
// action) and "&Sair" (closes the window); "&Executar" stays disabled while a request runs.
#include <QString>

class QHBoxLayout;
class QPlainTextEdit;
class QToolButton;
class QWidget;

struct TBarraExecucao {
    QHBoxLayout *layout = nullptr;
    QToolButton *executar = nullptr;
    QToolButton *ajuda = nullptr;
    QToolButton *sair = nullptr;
};

TBarraExecucao CriarBarraExecucao(QWidget *janela, const QString &dicaExecutar = {}, const QString &dicaAjuda = {},
                                  const QString &dicaSair = {});
// The end of a request: "&Executar" usable again, and the warning of a failed request.
void TerminarExecucao(const TBarraExecucao &barra, bool ok, const QString &mensagem);

// The log box of such a window: read-only, keeping the last LinhasLogExecucao lines (the oldest
// dropped) and showing each cut at CaracteresLinhaLogExecucao characters, so a service that
// never stops talking cannot fill the memory through it.
inline constexpr int LinhasLogExecucao = 1000;
inline constexpr int CaracteresLinhaLogExecucao = 1000;
QPlainTextEdit *CriarLogExecucao(QWidget *janela);
void AdicionarLinhaLog(QPlainTextEdit *log, const QString &linha);
