/*
 * Builds a window with three masked fields and passes their text, with the logged user's name, to
 * AlterarSenhaUsuario, which reports a refusal by throwing. One global pointer, FrmAlterarSenha,
 * ties the rest together: AbrirFrmAlterarSenha fills it when it is null, and the destructor
 * empties it. Closing the window destroys it, so the next opening starts with blank fields.
 */
#include "shell/FrmAlterarSenha.h"

#include "framework/core/Excecao.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "shell/AlteracaoSenha.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmAlterarSenha::TFrmAlterarSenha(QWidget *pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("FrmAlterarSenha"));
    setWindowTitle(QStringLiteral("Alterar Senha"));
    // Closing must delete the object: only the destructor unregisters the form and resets the
    // global pointer.
    setAttribute(Qt::WA_DeleteOnClose);

    auto senha = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setEchoMode(QLineEdit::Password);
        return e;
    };
    EditSenhaAtual = senha("EditSenhaAtual");
    EditNovaSenha = senha("EditNovaSenha");
    EditConfirmarSenha = senha("EditConfirmarSenha");
    BotaoAlterarSenha = new QPushButton(QStringLiteral("Alterar Senha"), this);
    BotaoSair = new QPushButton(QStringLiteral("Sair"), this);

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Senha Atual"), EditSenhaAtual);
    campos->addRow(QStringLiteral("Nova Senha"), EditNovaSenha);
    campos->addRow(QStringLiteral("Confirmar Nova Senha"), EditConfirmarSenha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BotaoAlterarSenha);
    botoes->addWidget(BotaoSair);
    auto *l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addLayout(botoes);

    connect(BotaoAlterarSenha, &QPushButton::clicked, this, &TFrmAlterarSenha::alterarSenha);
    connect(BotaoSair, &QPushButton::clicked, this, &QWidget::close);
    RegistrarFormAberto(this);
}

TFrmAlterarSenha::~TFrmAlterarSenha()
{
    RegistrarFormFechado(this);
    // The comparison protects the global when another instance, built directly through the public
    // constructor, is destroyed.
    if (FrmAlterarSenha == this) FrmAlterarSenha = nullptr;
}

void TFrmAlterarSenha::alterarSenha()
{
    try {
        AlterarSenhaUsuario(UsuarioLogado, EditSenhaAtual->text(), EditNovaSenha->text(), EditConfirmarSenha->text());
    } catch (const Excecao &e) {
        // A refusal leaves the three fields filled, so the user can correct one and try again.
        // Exceptions not derived from Excecao pass through.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    EditSenhaAtual->clear();
    EditNovaSenha->clear();
    EditConfirmarSenha->clear();
    MostrarMensagem(QStringLiteral("Senha alterada com sucesso."), tmInformacao);
}

void TFrmAlterarSenha::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter walks to the next widget instead of submitting; the change starts from the
        // button's click.
        focusNextChild();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(evento);
    }
}

TFrmAlterarSenha *AbrirFrmAlterarSenha()
{
    if (!FrmAlterarSenha) FrmAlterarSenha = new TFrmAlterarSenha;
    FrmAlterarSenha->show();
    FrmAlterarSenha->raise();
    FrmAlterarSenha->activateWindow();
    return FrmAlterarSenha;
}
