#pragma once
// Toolbar of the windows that run one request to a LAN service: "&Executar", "A&juda" (no
// action) and "&Sair" (closes the window); "&Executar" stays disabled while a request runs.
#include <QString>

class QHBoxLayout;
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
