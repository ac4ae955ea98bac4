/*
 * Lets the user pick an origin by code, typed or searched, asks for confirmation and passes the
 * origin and destination logins to the copy service. The destination fields must be filled before
 * the dialog is shown: showEvent writes the caption from them, and both the search list and the
 * origin lookup take funparcodDestino. Both buttons end in Copiar, which reads the origin back
 * from the labels that mostrarOrigem has just refreshed. The dialog is accepted after a copy that
 * raised nothing, and Executar reports that acceptance as true.
 */
#include "shell/FormUsrCopiarPermissoes.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "shell/LeituraUsuario.h"
#include "shell/ServicoUsrCopiarPermissoes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormUsrCopiarPermissoes::TFormUsrCopiarPermissoes(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormUsrCopiarPermissoes"));
    setWindowTitle(QStringLiteral("Copiar Permissões"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    LabelDestino = new QLabel(this);
    LabelDestino->setObjectName(QStringLiteral("LabelDestino"));
    campos->addRow(QStringLiteral("Destino"), LabelDestino);
    EditOrigemCod = new QLineEdit(this);
    EditOrigemCod->setObjectName(QStringLiteral("EditOrigemCod"));
    BotaoOrigem = new QToolButton(this);
    BotaoOrigem->setObjectName(QStringLiteral("BotaoOrigem"));
    BotaoOrigem->setText(QStringLiteral("..."));
    // A click here leaves the focus in the code field, so the click by itself does not end the
    // edit and trigger a lookup of a half-typed code.
    BotaoOrigem->setFocusPolicy(Qt::NoFocus);
    LabelOrigemNome = new QLabel(this);
    LabelOrigemNome->setObjectName(QStringLiteral("LabelOrigemNome"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(EditOrigemCod);
    linha->addWidget(BotaoOrigem);
    linha->addWidget(LabelOrigemNome, 1);
    campos->addRow(QStringLiteral("Origem"), linha);
    LabelOrigemLogin = new QLabel(this);
    LabelOrigemLogin->setObjectName(QStringLiteral("LabelOrigemLogin"));
    campos->addRow(QStringLiteral("Login"), LabelOrigemLogin);
    layout->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    BotaoAdicionar = new QPushButton(QStringLiteral("Adicionar"), this);
    BotaoAdicionar->setObjectName(QStringLiteral("BotaoAdicionar"));
    // With autoDefault on, Enter in the code field could press a button and start a copy; off, it
    // just finishes the edit and looks the origin up. The same holds for the other button.
    BotaoAdicionar->setAutoDefault(false);
    BotaoSubstituir = new QPushButton(QStringLiteral("Substituir"), this);
    BotaoSubstituir->setObjectName(QStringLiteral("BotaoSubstituir"));
    BotaoSubstituir->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(BotaoAdicionar);
    botoes->addWidget(BotaoSubstituir);
    layout->addLayout(botoes);

    connect(EditOrigemCod, &QLineEdit::editingFinished, this, [this] { mostrarOrigem(); });
    connect(BotaoOrigem, &QToolButton::clicked, this, [this] {
        // A code put into the field by program does not emit editingFinished, so the labels are
        // refreshed by hand once the search reports a choice.
        if (PesquisarCodigoSemFonte({EditOrigemCod}, {}, SqlListaUsuariosOrigem(funparcodDestino))) mostrarOrigem();
    });
    connect(BotaoAdicionar, &QPushButton::clicked, this, [this] { Copiar(true); });
    connect(BotaoSubstituir, &QPushButton::clicked, this, [this] { Copiar(false); });
}

// The caption is written here and not in the constructor because Executar sets the destination
// fields after construction.
void TFormUsrCopiarPermissoes::showEvent(QShowEvent *evento)
{
    LabelDestino->setText(nomeDestino + QStringLiteral(" (") + loginDestino + QStringLiteral(")"));
    QDialog::showEvent(evento);
}

void TFormUsrCopiarPermissoes::mostrarOrigem()
{
    bool ok = false;
    const int codigo = EditOrigemCod->text().trimmed().toInt(&ok);
    // Text that is no positive integer ("", "12a", "0", "-3") gives a default UsuarioOrigem
    // without any read, so the labels never keep the previous origin.
    const UsuarioOrigem o = ok && codigo > 0 ? LerUsuarioOrigem(codigo, funparcodDestino) : UsuarioOrigem{};
    LabelOrigemNome->setText(o.nome);
    LabelOrigemLogin->setText(o.login);
}

void TFormUsrCopiarPermissoes::Copiar(bool adicionar)
{
    try {
        // Repeats the lookup so that the question and the copy use the code now in the field. It
        // sits inside the try, so a failing lookup is reported like a failing copy.
        mostrarOrigem();
        const QString origem = LabelOrigemNome->text();
        const QString pergunta =
            adicionar ? QStringLiteral("Tem certeza que deseja adicionar as permissões do usuário ") + origem +
                            QStringLiteral(" ao usuário ") + nomeDestino + QStringLiteral("?")
                      : QStringLiteral("Tem certeza que deseja substituir as permissões do usuário usuário ") + nomeDestino +
                            QStringLiteral(" pelas permissões do usuário ") + origem + QStringLiteral("?");
        if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes) return;
        TServicoUsrCopiarPermissoes(LabelOrigemLogin->text(), loginDestino).Copiar(adicionar);
    } catch (const Abortar &) {
        // Abortar ends the attempt with no message; accept() is not reached, so the dialog stays
        // open.
        return;
    } catch (const std::exception &e) {
        // An Excecao carries its own text; for other exceptions there is just what(), read as
        // UTF-8.
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Permissões copiadas com sucesso"), tmInformacao);
    accept();
}

bool TFormUsrCopiarPermissoes::Executar(int funparcodDestino, const QString &loginDestino, const QString &nomeDestino, QWidget *pai)
{
    TFormUsrCopiarPermissoes f(pai);
    f.funparcodDestino = funparcodDestino;
    f.loginDestino = loginDestino;
    f.nomeDestino = nomeDestino;
    return f.exec() == QDialog::Accepted;
}
