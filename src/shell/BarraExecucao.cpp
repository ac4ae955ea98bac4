/*
 * Creates the three text-only buttons as children of the window and puts them in a row whose
 * layout has no parent yet, so the caller has to install it. Only sair is connected here; executar
 * and ajuda come back without a handler.
 */
#include "shell/BarraExecucao.h"

#include "framework/forms/Mensagem.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

TBarraExecucao CriarBarraExecucao(QWidget *janela, const QString &dicaExecutar, const QString &dicaAjuda, const QString &dicaSair)
{
    auto botao = [janela](const QString &legenda, const QString &dica) {
        auto *b = new QToolButton(janela);
        b->setText(legenda);
        b->setToolTip(dica);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    TBarraExecucao barra;
    barra.executar = botao(QStringLiteral("&Executar"), dicaExecutar);
    barra.ajuda = botao(QStringLiteral("A&juda"), dicaAjuda);
    barra.sair = botao(QStringLiteral("&Sair"), dicaSair);
    barra.layout = new QHBoxLayout;
    barra.layout->addWidget(barra.executar);
    barra.layout->addWidget(barra.ajuda);
    barra.layout->addWidget(barra.sair);
    barra.layout->addStretch();
    QObject::connect(barra.sair, &QToolButton::clicked, janela, &QWidget::close);
    return barra;
}

void TerminarExecucao(const TBarraExecucao &barra, bool ok, const QString &mensagem)
{
    // Done on success and failure alike, and before the message, so a failed request can be tried
    // again.
    barra.executar->setEnabled(true);
    if (!ok) MostrarMensagem(mensagem, tmAdvertencia);
}
