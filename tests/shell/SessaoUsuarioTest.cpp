/*
 * Checks what happens to a logged user's session after login: the periodic check that it still
 * exists, a supervisor's authorisation asked for in the middle of it, and the password asked again
 * before an action. SetUp logs ana in through the real login window, so each test starts with the
 * globals and her session row in place. Windows are modal, so their input is queued first, by
 * entrar(), sair(), confirmarSenha() or the shared RespondedorDialogos, and used up when the
 * function under test opens them. Tests then compare the returned code, the texts shown and the
 * rows in usuonline.
 */
#include "BaseLogin.h"

#include "framework/db/AcessoServidor.h"
#include "shell/FormMensSenha.h"
#include "shell/Login.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The logged user is ana in company 11, with her session row.
class SessaoUsuarioTest : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        entrar(11, QStringLiteral("ana"), QStringLiteral("segredo"));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // logged user.
        ASSERT_TRUE(EfetuarLogin());
        // Drops what the login itself showed, so the tests can count texts from zero.
        RespondedorDialogos::instancia().limpar();
    }
    static void confirmarSenha(const QString &senha, const char *botao)
    {
        // The handler runs later, when the window opens, so it captures its values by copy. Any
        // button name other than "Esc" and "OK" clicks Cancel.
        RespondedorDialogos::instancia().responderCom([senha, botao](QWidget *d) {
            auto *f = qobject_cast<TFormMensSenha *>(d);
            ASSERT_NE(f, nullptr);
            f->EditSenha->setText(senha);
            if (QString::fromLatin1(botao) == QStringLiteral("Esc")) f->reject();
            else if (QString::fromLatin1(botao) == QStringLiteral("OK")) f->BotaoOK->click();
            else f->BotaoCancelar->click();
        });
    }
};

TEST_F(SessaoUsuarioTest, VerificacaoPeriodicaEncerraQuandoASessaoSome)
{
    EXPECT_TRUE(VerificarSessaoUsuario());
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());

    // another workstation takes the session over
    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    // Deleted through a second connection, so the program's own connection learns of it only by
    // asking the database.
    TConsulta(QStringLiteral("delete from usuonline where usuonlineusuparcod = 22"), outra.get()).executar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(VerificarSessaoUsuario());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("O usuário foi desconectado do banco de dados!")));
}

TEST_F(SessaoUsuarioTest, EstacaoSemEnderecoAchaASuaSessao)
{
    ExecutarComando(QStringLiteral("update usuonline set usuonlineip = '' where usuonlineusuparcod = 22"));
    EnderecoSessao = QStringLiteral("");
    EXPECT_TRUE(VerificarSessaoUsuario());
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

TEST_F(SessaoUsuarioTest, ErroDoBancoNaVerificacaoEhMostradoESegue)
{
    // Renaming the table makes the check's query fail while the connection itself keeps working.
    ExecutarComando(QStringLiteral("alter table usuonline rename to usuonline_fora"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The result is kept and the table renamed back before anything is asserted, so what follows
    // finds it in place. An error yields true: failing to read the row does not prove the session
    // is gone, and the user stays connected.
    const bool segue = VerificarSessaoUsuario();
    ExecutarComando(QStringLiteral("alter table usuonline_fora rename to usuonline"));
    EXPECT_TRUE(segue);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("usuonline")));
}

TEST_F(SessaoUsuarioTest, AutorizacaoDoSupervisorNaoTocaASessao)
{
    auto &r = RespondedorDialogos::instancia();
    // the supervisor tries another company too: the window keeps the logged one
    entrar(12, QStringLiteral("bruno"), QStringLiteral("antiga"));
    const UsuarioAutenticado s = SolicitarAutorizacaoSupervisor();
    EXPECT_EQ(s.usufunparcod, 23);
    EXPECT_EQ(s.login, QStringLiteral("bruno"));
    EXPECT_EQ(r.naoEsperados(), 0);

    entrar(11, QStringLiteral("bruno"), QStringLiteral("errada"));
    r.responder(QStringLiteral("OK"));
    // A party code of 0 means not authorised, for a wrong password and for a window left without
    // an answer alike.
    EXPECT_EQ(SolicitarAutorizacaoSupervisor().usufunparcod, 0);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Login e/ou senha incorretos!")));

    sair();
    const int mensagens = int(r.textos().size());
    EXPECT_EQ(SolicitarAutorizacaoSupervisor().usufunparcod, 0);
    // The window itself adds one text to the list; a second one would mean that leaving it brought
    // up a message.
    EXPECT_EQ(r.textos().size(), mensagens + 1) << "leaving the window shows nothing more";

    // By now one authorisation was granted, one refused and one abandoned. The globals, the stored
    // user and company and the single session row must still be ana's, so the supervisor's login
    // may not go through the steps of a normal one.
    EXPECT_EQ(UsuarioLogado, QStringLiteral("ana"));
    EXPECT_EQ(EmpresaAtual, 11);
    EXPECT_EQ(ParceiroUsuarioLogado, 22);
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("usuario")), QStringLiteral("ana"));
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("empresa")), QStringLiteral("11"));
    EXPECT_EQ(sessoes(), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usuonline where usuonlineusuparcod = 22 and usuonlineempparcod = 11")), 1);
    EXPECT_TRUE(VerificarSessaoUsuario());
}

TEST_F(SessaoUsuarioTest, JanelaDoSupervisorMostraSoAEmpresaLogada)
{
    TFormLogin f(TFormLogin::usoSupervisor);
    f.show();
    EXPECT_TRUE(f.EditUsuario->text().isEmpty());
    EXPECT_EQ(f.empresaSelecionada(), 11);
    EXPECT_FALSE(f.ComboEmp->isEnabled());
    f.hide();
}

// One way of answering the password window and the code it must return: 6 for the right password
// confirmed, 7 for a wrong password or the Cancel button, 2 for Esc. Callers can therefore tell
// Esc from Cancel.
struct CasoConfirmacao {
    const char *nome;
    const char *senha;
    const char *botao;
    int resultado;
};

TEST_F(SessaoUsuarioTest, ConfirmacaoDeSenha)
{
    const CasoConfirmacao casos[] = {
        {"senha certa", "segredo", "OK", 6},
        {"senha errada", "errada", "OK", 7},
        {"senha com aspas", "' or '1'='1", "OK", 7},
        {"cancelar", "segredo", "Cancelar", 7},
        {"esc", "segredo", "Esc", 2},
    };
    for (const CasoConfirmacao &c : casos) {
        SCOPED_TRACE(c.nome);
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        confirmarSenha(QString::fromUtf8(c.senha), c.botao);
        // Every outcome but 6 is followed by a second dialog. Its answer is queued after the
        // password handler because answers are used in order.
        if (c.resultado != 6) r.responder(QStringLiteral("OK"));
        EXPECT_EQ(ConfirmarSenhaUsuario(QStringLiteral("Excluir o pedido 10?")), c.resultado);
        EXPECT_EQ(r.naoEsperados(), 0);
        EXPECT_EQ(r.titulos().value(0), QStringLiteral("Confirmar Ação"));
        EXPECT_EQ(r.textos().value(0), QStringLiteral("ANA\nExcluir o pedido 10?"));
        // Cancel and Esc end in the same message as a wrong password, even though the right one
        // had been typed.
        if (c.resultado == 6) EXPECT_EQ(r.textos().size(), 1);
        else EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Senha Incorreta!")));
        // The global pointer to the window must be null again after each call, or later code would
        // reach a closed window.
        EXPECT_EQ(FormMensSenha, nullptr);
    }
}

TEST_F(SessaoUsuarioTest, ConfirmacaoComConsultaDoChamador)
{
    // the caller's statement: bruno's password authorises
    const QString consulta = QStringLiteral("select ususenha from usu where usulogin = 'bruno'");
    // The session is still ana's, whose password differs, so a result of 6 shows that the hash
    // came from the caller's statement.
    confirmarSenha(QStringLiteral("antiga"), "OK");
    EXPECT_EQ(ConfirmarSenhaUsuario(QStringLiteral("Liberar"), consulta), 6);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

} // namespace
