#include "BaseLogin.h"

#include "shell/FrmAlterarSenha.h"
#include "shell/ServicoLogin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

namespace {

class AlteracaoSenhaTest : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        UsuarioLogado = QStringLiteral("ana");
        ParceiroUsuarioLogado = 22;
        EmpresaAtual = 11;
    }
    static QString senhaGuardada() { return ValorTexto(SelecionarValor(QStringLiteral("select ususenha from usu where usufunparcod = 22"))); }
};

struct CasoAlteracao {
    const char *nome;
    const char *atual;
    const char *nova;
    const char *confirmacao;
    const char *mensagem;
};

TEST_F(AlteracaoSenhaTest, RecusasNaoMudamNada)
{
    const CasoAlteracao casos[] = {
        {"senha atual errada", "errada", "nova1", "nova1", "Senha atual não confere"},
        {"confirmação diferente", "segredo", "nova1", "Nova1", "Nova senha não confere com a confirmação"},
        {"nova senha vazia", "segredo", "", "", "Informe a nova senha."},
    };
    QPointer<TFrmAlterarSenha> janela = AbrirFrmAlterarSenha();
    for (const CasoAlteracao &c : casos) {
        SCOPED_TRACE(c.nome);
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        const QString antes = senhaGuardada();
        janela->EditSenhaAtual->setText(QString::fromUtf8(c.atual));
        janela->EditNovaSenha->setText(QString::fromUtf8(c.nova));
        janela->EditConfirmarSenha->setText(QString::fromUtf8(c.confirmacao));
        r.responder(QStringLiteral("OK"));
        janela->BotaoAlterarSenha->click();
        EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << r.ultimoTexto().toStdString();
        EXPECT_EQ(senhaGuardada(), antes);
    }
    janela->close();
}

TEST_F(AlteracaoSenhaTest, NovaSenhaGuardadaComSalEJanelaContinuaAberta)
{
    QPointer<TFrmAlterarSenha> janela = AbrirFrmAlterarSenha();
    EXPECT_EQ(AbrirFrmAlterarSenha(), janela.data()) << "one instance";
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Alterar Senha"));
    janela->EditSenhaAtual->setText(QStringLiteral("segredo"));
    janela->EditNovaSenha->setText(QStringLiteral("outra'senha"));
    janela->EditConfirmarSenha->setText(QStringLiteral("outra'senha"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela->BotaoAlterarSenha->click();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Senha alterada com sucesso.")));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(senhaGuardada().startsWith(QStringLiteral("$2")));
    EXPECT_EQ(AutenticarUsuario(QStringLiteral("ana"), QStringLiteral("outra'senha")).usufunparcod, 22);
    EXPECT_EQ(AutenticarUsuario(QStringLiteral("ana"), QStringLiteral("segredo")).usufunparcod, 0);

    janela->BotaoSair->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(FrmAlterarSenha, nullptr);
}

TEST_F(AlteracaoSenhaTest, SenhaMD5AtualTambemConfere)
{
    UsuarioLogado = QStringLiteral("bruno");
    QPointer<TFrmAlterarSenha> janela = AbrirFrmAlterarSenha();
    janela->EditSenhaAtual->setText(QStringLiteral("antiga"));
    janela->EditNovaSenha->setText(QStringLiteral("nova"));
    janela->EditConfirmarSenha->setText(QStringLiteral("nova"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela->BotaoAlterarSenha->click();
    EXPECT_EQ(AutenticarUsuario(QStringLiteral("bruno"), QStringLiteral("nova")).usufunparcod, 23);
    janela->close();
}

} // namespace
