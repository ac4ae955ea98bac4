#include "shell/FormPrincipal.h"

#include "framework/Aplicacao.h"
#include "framework/DadosConexao.h"
#include "framework/Excecao.h"
#include "framework/FormsAbertos.h"
#include "framework/Mensagem.h"
#include "framework/Sessao.h"
#include "shell/DMComp.h"
#include "shell/HistoricoAcesso.h"
#include "shell/Inicializacao.h"
#include "shell/Sessoes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

TFormPrincipal::TFormPrincipal(QWidget *pai) : QMainWindow(pai)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("Zorvane"));
    FormPrincipal = this;
    QMenu *sistema = menuBar()->addMenu(QStringLiteral("&Sistema"));
    sistema->addAction(QStringLiteral("Sai&r"), this, &QWidget::close);
    m_release = new QLabel(QStringLiteral("Versão: ") + ReleaseTexto, this);
    m_banco = new QLabel(DescricaoBancoDados(), this);
    statusBar()->addWidget(m_banco, 1);
    statusBar()->addPermanentWidget(m_release);
    DefinirTratadorExcecao(&TFormPrincipal::TratarExcecaoAplicacao);
}

void TFormPrincipal::TratarExcecaoAplicacao(const std::exception &e)
{
    if (dynamic_cast<const Abortar *>(&e)) return;
    if (dynamic_cast<const ErroConexaoPerdida *>(&e)) {
        MostrarMensagem(QStringLiteral("A Conexão com o servidor foi perdida."), tmAdvertencia);
        return;
    }
    ExibirExcecaoDMComp(e);
}

void TFormPrincipal::closeEvent(QCloseEvent *evento)
{
    if (!FecharFormAberto()) {
        evento->ignore();
        return;
    }
    LiberarListaForms();
    try {
        RemoverSessaoAtual();
        LimparHistoricoAcesso();
    } catch (const std::exception &e) {
        ::TratarExcecaoAplicacao(e);
    }
    if (FormPrincipal == this) FormPrincipal = nullptr;
    evento->accept();
    QApplication::quit();
}
