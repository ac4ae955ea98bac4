#include "shell/BarraExecucao.h"

#include "framework/forms/Mensagem.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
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
    barra.executar->setEnabled(true);
    if (!ok) MostrarMensagem(mensagem, tmAdvertencia);
}

QPlainTextEdit *CriarLogExecucao(QWidget *janela)
{
    auto *log = new QPlainTextEdit(janela);
    log->setReadOnly(true);
    log->setMaximumBlockCount(LinhasLogExecucao);
    return log;
}

void AdicionarLinhaLog(QPlainTextEdit *log, const QString &linha)
{
    if (linha.size() <= CaracteresLinhaLogExecucao) {
        log->appendPlainText(linha);
        return;
    }
    log->appendPlainText(linha.left(CaracteresLinhaLogExecucao - 1) + QChar(0x2026));
}
