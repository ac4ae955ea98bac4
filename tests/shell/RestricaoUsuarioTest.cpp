// A restricted user, logged in through the login window and working offscreen: what his
// rights deny is out of reach by the menu tree, by its shortcut box and by the dispatcher,
// and the actions the user window denies him are refused where they run; once the right
// is granted, his next login reaches it.
#include "BaseUsuarios.h"

#include "framework/crud/BotoesCadastro.h"
#include "framework/session/RegistroWindows.h"
#include "shell/BotaoLogin.h"
#include "shell/DMConf.h"
#include "shell/FormLogin.h"
#include "shell/FrameMenuArvore.h"
#include "shell/Login.h"
#include "shell/ServicoLogin.h"
#include "shell/Sessoes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

namespace {

class RestricaoUsuarioTest : public BaseUsuarios {
protected:
    void SetUp() override
    {
        BaseUsuarios::SetUp();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorvane"), QStringLiteral("Zorvane")).clear();
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (11), (12) on conflict do nothing"));
        UsuarioLogado.clear();
        ParceiroUsuarioLogado = 0;
    }

    // Logs in through the login window, as the user does.
    void entrar(const QString &login, const QString &senha)
    {
        sair();
        EmpresaAtual = 11;
        RespondedorDialogos::instancia().responderCom([=](QWidget *d) {
            auto *f = qobject_cast<TFormLogin *>(d);
            ASSERT_NE(f, nullptr);
            f->ComboEmp->setCurrentIndex(f->ComboEmp->findData(11));
            f->EditUsuario->setText(login);
            f->EditSenha->setText(senha);
            f->BotaoEntrar->click();
        });
        ASSERT_TRUE(EfetuarLogin());
        ASSERT_EQ(UsuarioLogado, login);
    }
    // Leaves the session, as closing the main window does.
    void sair()
    {
        delete FormUsr;
        if (!UsuarioLogado.isEmpty() && UsuarioLogado != LoginZorvane) RemoverSessao(EmpresaAtual, ParceiroUsuarioLogado);
        UsuarioLogado.clear();
        ParceiroUsuarioLogado = 0;
    }

    static QStringList itensArvore(const TFrameMenuArvore &f)
    {
        QStringList r;
        for (int i = 0; i < f.TreeMenu->topLevelItemCount(); ++i)
            for (int j = 0; j < f.TreeMenu->topLevelItem(i)->childCount(); ++j) r << f.TreeMenu->topLevelItem(i)->child(j)->text(0);
        return r;
    }
    bool atalho(TFrameMenuArvore &f, const QString &texto)
    {
        f.EditAtalho->setText(texto);
        QTest::keyClick(f.EditAtalho, Qt::Key_Return);
        return f.EditAtalho->text().isEmpty();
    }
};

TEST_F(RestricaoUsuarioTest, DireitoNegadoInalcancavelAteOProximoLoginDepoisDeConcedido)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    entrar(QStringLiteral("bruno"), QStringLiteral("bruno1"));
    {
        TFrameMenuArvore menu;
        menu.Atualizar();
        EXPECT_EQ(itensArvore(menu), (QStringList{QStringLiteral("101-Cadastro de Clientes"), QStringLiteral("305-Manutenção de Usuários")}));
        // the shortcut box does not find it
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(atalho(menu, QStringLiteral("102")));
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não foi possível encontrar a rotina 102"));
        // nor does the dispatcher run it, whatever route hands it the key
        EXPECT_THROW(AbrirRotinaPorChave(QStringLiteral("tstfun")), ErroPermissaoRotina);
        EXPECT_THROW(AbrirRotinaPorChave(QStringLiteral("formusu")), ErroPermissaoRotina);
        EXPECT_EQ(criadas.value(QStringLiteral("tstfun")), 0);

        // the user window opens (he has its entry) but denies every change
        ASSERT_TRUE(atalho(menu, QStringLiteral("305")));
        TFormUsr *f = FormUsr;
        ASSERT_NE(f, nullptr);
        f->AbrirUsuario(usuid(QStringLiteral("ana")));
        for (const char *b : {"tbNovo", "tbAlterar", "tbExcluir", "tbDuplicar", "tbCopiar"})
            EXPECT_FALSE(BotaoHabilitado(f, QString::fromLatin1(b))) << b;
        // nor do its keys reach them
        QTest::keyClick(f, Qt::Key_N, Qt::AltModifier);
        QTest::keyClick(f, Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(f->estadoAtual, tetConsulta);
        // and the actions themselves refuse when called past the toolbar
        const QString antes = todasAsLinhas();
        struct Caso {
            const char *nome;
            void (TFormUsr::*acao)();
            QString mensagem;
        };
        for (const Caso &c : {Caso{"novo", &TFormUsr::tbNovoClick, QStringLiteral("Você não possui permissão para incluir usuários.")},
                              Caso{"alterar", &TFormUsr::tbAlterarClick, QStringLiteral("Você não possui permissão para alterar usuários.")},
                              Caso{"duplicar", &TFormUsr::tbDuplicarClick, QStringLiteral("Você não possui permissão para incluir usuários.")}}) {
            SCOPED_TRACE(c.nome);
            r.responder(QStringLiteral("OK"));
            (f->*c.acao)();
            EXPECT_EQ(ultimaMensagem(), c.mensagem);
            EXPECT_EQ(f->estadoAtual, tetConsulta);
        }
        r.responder(QStringLiteral("Sim"));
        r.responder(QStringLiteral("OK"));
        f->tbExcluirClick();
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Você não possui permissão para excluir usuários."));
        EXPECT_EQ(todasAsLinhas(), antes);
    }

    // the built-in user grants him the employees' window through the user window
    entrar(QStringLiteral("zorvane"), QStringLiteral("mestre"));
    {
        ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formusr")));
        TFormUsr *f = FormUsr;
        f->AbrirUsuario(usuid(QStringLiteral("bruno")));
        ClicarBotao(f, QStringLiteral("tbAlterar"));
        f->TreePermissoes->setCurrentItem(f->NoDaChave(QStringLiteral("tstfun")));
        f->ListaPermissoes->item(1)->setCheckState(Qt::Checked);   // the list as the new entry takes it
        f->AlternarMarcacao(f->TreePermissoes->currentItem());
        ClicarBotao(f, QStringLiteral("tbGravar"));
        ASSERT_EQ(f->estadoAtual, tetConsulta);
        EXPECT_EQ(LerPermissoesMenuLogin(QStringLiteral("bruno"), false).value(QStringLiteral("tstfun")), (DireitoMenu{false, true, false}));
    }

    // his next login reaches it by the tree, the shortcut and the dispatcher
    entrar(QStringLiteral("bruno"), QStringLiteral("bruno1"));
    {
        TFrameMenuArvore menu;
        menu.Atualizar();
        EXPECT_TRUE(itensArvore(menu).contains(QStringLiteral("102-Funcionários")));
        EXPECT_TRUE(atalho(menu, QStringLiteral("102")));
        EXPECT_EQ(criadas.value(QStringLiteral("tstfun")), 1);
        EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("tstfun")));
        bool incluir = false, alterar = false, excluir = false;
        LerPermissoesMenu(incluir, alterar, excluir, QString(), QStringLiteral("tstfun"));
        EXPECT_TRUE(incluir);
        EXPECT_FALSE(alterar || excluir);
    }
    sair();
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'\n').toStdString();
}

} // namespace
