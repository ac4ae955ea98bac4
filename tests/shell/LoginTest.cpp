#include "BaseLogin.h"

#include "framework/db/AcessoServidor.h"
#include "shell/DMConf.h"
#include "shell/Login.h"
#include "shell/SenhaUsuario.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>

namespace {

class LoginTest : public BaseLogin {};

struct CasoRecusa {
    const char *nome;
    int empresa;
    const char *login;
    const char *senha;
    const char *mensagem;
};

TEST_F(LoginTest, CadaRecusaMostraSuaMensagemVoltaAoDialogoENadaGrava)
{
    const CasoRecusa casos[] = {
        {"senha errada", 11, "ana", "errada", "Login e/ou senha incorretos!"},
        {"usuário desconhecido", 11, "ninguem", "segredo", "Login e/ou senha incorretos!"},
        {"login com outra caixa", 11, "Ana", "segredo", "Login e/ou senha incorretos!"},
        {"senha vazia", 11, "ana", "", "Login e/ou senha incorretos!"},
        {"senha com aspas", 11, "ana", "' or '1'='1", "Login e/ou senha incorretos!"},
        {"senha MD5 errada", 11, "bruno", "errada", "Login e/ou senha incorretos!"},
        {"empresa sem acesso", 12, "bruno", "antiga", "O usuário digitado não possui acesso à empresa selecionada!"},
    };
    for (const CasoRecusa &c : casos) {
        SCOPED_TRACE(c.nome);
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        entrar(c.empresa, QString::fromUtf8(c.login), QString::fromUtf8(c.senha));
        r.responder(QStringLiteral("OK"));
        sair();
        EXPECT_FALSE(EfetuarLogin());
        EXPECT_EQ(r.naoEsperados(), 0);
        EXPECT_EQ(r.pendentes(), 0) << "the window came back after the message";
        ASSERT_EQ(r.textos().size(), 3);
        EXPECT_TRUE(r.textos()[1].endsWith(QString::fromUtf8(c.mensagem))) << r.textos()[1].toStdString();
        EXPECT_EQ(sessoes(), 0);
        EXPECT_TRUE(UsuarioLogado.isEmpty());
        EXPECT_EQ(ParceiroUsuarioLogado, 0);
        EXPECT_TRUE(LerRegistroUsuario(QStringLiteral("usuario")).isEmpty());
        EXPECT_EQ(contar(QStringLiteral("select count(*) from usu where ususenha = md5('antiga')")), 1) << "the old digest stays";
    }
}

TEST_F(LoginTest, LoginAceitoAbreUmaSessaoELembraUsuarioEEmpresa)
{
    entrar(12, QStringLiteral("ana"), QStringLiteral("segredo"));
    ASSERT_TRUE(EfetuarLogin());
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    EXPECT_EQ(UsuarioLogado, QStringLiteral("ana"));
    EXPECT_EQ(EmpresaAtual, 12);
    EXPECT_EQ(ParceiroUsuarioLogado, 22);
    EXPECT_EQ(sessoes(), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usuonline where usuonlineempparcod = 12 and usuonlineusuparcod = 22 "
                                    "and usuonlineip = :0 and usuonlinedt > localtimestamp - interval '1 hour'"),
                     EnderecoIPLocal()),
              1);
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("usuario")), QStringLiteral("ana"));
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("empresa")), QStringLiteral("12"));
    // the company's settings are read with the login
    ASSERT_NE(DMConf, nullptr);
    EXPECT_EQ(DMConf->empresa(), 12);
    EXPECT_EQ(DMConf->QueryConf.conflayoutrom(), 5);

    // the next start offers the same login and company
    TFormLogin proximo;
    proximo.show();
    EXPECT_EQ(proximo.EditUsuario->text(), QStringLiteral("ana"));
    EXPECT_EQ(proximo.empresaSelecionada(), 12);
    EXPECT_EQ(proximo.ComboEmp->currentText(), QStringLiteral("12 DOIS"));
    proximo.hide();
}

TEST_F(LoginTest, SessaoEmOutraEmpresaNaoPergunta)
{
    ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlineip) values (12, 22, '10.0.0.8')"));
    entrar(11, QStringLiteral("ana"), QStringLiteral("segredo"));
    ASSERT_TRUE(EfetuarLogin());
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usuonline where usuonlineusuparcod = 22")), 2);
}

TEST_F(LoginTest, SessaoViva_SimRemoveTodasAsSessoesEPedeNovoLogin)
{
    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
    TConsulta(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlineip) values "
                             "(11, 22, '10.0.0.7'), (12, 22, '10.0.0.8'), (11, 23, '10.0.0.9')"),
              outra.get())
        .executar();
    auto &r = RespondedorDialogos::instancia();
    entrar(11, QStringLiteral("ana"), QStringLiteral("segredo"));
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    entrar(11, QStringLiteral("ana"), QStringLiteral("segredo"));
    ASSERT_TRUE(EfetuarLogin());
    EXPECT_EQ(r.naoEsperados(), 0);
    ASSERT_EQ(r.textos().size(), 4);
    EXPECT_TRUE(r.textos()[1].endsWith(
        QStringLiteral("O usuário já esta logado na maquina: 10.0.0.7, deseja utilizar o login nesse computador?")));
    EXPECT_TRUE(r.textos()[2].endsWith(QStringLiteral("Por favor, realize novamente o login!")));
    // the other workstations' rows of the user are gone; the new login holds the only one
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usuonline where usuonlineusuparcod = 22")), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usuonline where usuonlineusuparcod = 22 and usuonlineip = :0"), EnderecoIPLocal()), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usuonline where usuonlineusuparcod = 23")), 1) << "other users stay";
}

TEST_F(LoginTest, SessaoViva_NaoMantemAOutraSessao)
{
    ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlineip) values (11, 22, '10.0.0.7')"));
    auto &r = RespondedorDialogos::instancia();
    entrar(11, QStringLiteral("ana"), QStringLiteral("segredo"));
    r.responder(QStringLiteral("Não"));
    r.responder(QStringLiteral("OK"));
    sair();
    EXPECT_FALSE(EfetuarLogin());
    EXPECT_EQ(r.naoEsperados(), 0);
    ASSERT_EQ(r.textos().size(), 4);
    EXPECT_TRUE(r.textos()[2].endsWith(QStringLiteral("Por favor, utilize outro usuário!")));
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usuonline where usuonlineusuparcod = 22 and usuonlineip = '10.0.0.7'")), 1);
    EXPECT_EQ(sessoes(), 1);
}

TEST_F(LoginTest, LoginEmbutidoEntraEmQualquerEmpresaSemSessao)
{
    entrar(12, QStringLiteral("zorvane"), QStringLiteral("mestre"));
    ASSERT_TRUE(EfetuarLogin());
    EXPECT_TRUE(EhUsuarioZorvane());
    EXPECT_EQ(ParceiroUsuarioLogado, 21);
    EXPECT_EQ(sessoes(), 0);
    EXPECT_TRUE(VerificarSessaoUsuario()) << "the built-in login is never checked";
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
}

TEST_F(LoginTest, SenhaMD5AceitaUmaVezETrocadaPeloHashComSal)
{
    entrar(11, QStringLiteral("bruno"), QStringLiteral("antiga"));
    ASSERT_TRUE(EfetuarLogin());
    const QString guardada = ValorTexto(SelecionarValor(QStringLiteral("select ususenha from usu where usufunparcod = 23")));
    EXPECT_TRUE(guardada.startsWith(QStringLiteral("$2b$12$"))) << guardada.toStdString();
    EXPECT_NE(guardada, ValorTexto(SelecionarValor(QStringLiteral("select md5('antiga')"))));
    EXPECT_TRUE(SenhaConfere(QStringLiteral("antiga"), guardada));

    // the same password keeps working against the new hash
    RemoverSessaoAtual();
    entrar(11, QStringLiteral("bruno"), QStringLiteral("antiga"));
    ASSERT_TRUE(EfetuarLogin());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select ususenha from usu where usufunparcod = 23"))), guardada)
        << "hashed once only";
}

TEST_F(LoginTest, SairComEscGuardaAEmpresaEscolhida)
{
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormLogin *>(d);
        f->ComboEmp->setCurrentIndex(f->ComboEmp->findData(12));
        QTest::keyClick(f->EditSenha, Qt::Key_Escape);
    });
    EXPECT_FALSE(EfetuarLogin());
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    EXPECT_EQ(EmpresaAtual, 12);
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("empresa")), QStringLiteral("12"));
    EXPECT_EQ(sessoes(), 0);
}

TEST_F(LoginTest, EnterNaSenhaEntra)
{
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormLogin *>(d);
        f->ComboEmp->setCurrentIndex(f->ComboEmp->findData(11));
        f->EditUsuario->setText(QStringLiteral("ana"));
        QTest::keyClicks(f->EditSenha, QStringLiteral("segredo"));
        QTest::keyClick(f->EditSenha, Qt::Key_Return);
    });
    EXPECT_TRUE(EfetuarLogin());
    EXPECT_EQ(EmpresaAtual, 11);
}

TEST_F(LoginTest, AposSenhaErradaAJanelaVoltaCentradaNaTela)
{
    auto &r = RespondedorDialogos::instancia();
    QList<QPoint> centros;
    QPoint centroTela;
    // each showing: where the window stands; the first types a wrong password and presses Return
    r.responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormLogin *>(d);
        ASSERT_NE(f, nullptr);
        centros << f->frameGeometry().center();
        centroTela = f->screen()->availableGeometry().center();
        f->ComboEmp->setCurrentIndex(f->ComboEmp->findData(11));
        f->EditUsuario->setText(QStringLiteral("ana"));
        QTest::keyClicks(f->EditSenha, QStringLiteral("errada"));
        QTest::keyClick(f->EditSenha, Qt::Key_Return);
    });
    r.responder(QStringLiteral("OK"));
    r.responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormLogin *>(d);
        ASSERT_NE(f, nullptr);
        centros << f->frameGeometry().center();
        f->BotaoSair->click();
    });
    EXPECT_FALSE(EfetuarLogin());
    EXPECT_EQ(r.naoEsperados(), 0);
    ASSERT_EQ(centros.size(), 2);
    for (const QPoint &c : centros) {
        EXPECT_LE(std::abs(c.x() - centroTela.x()), 2) << c.x() << "," << c.y();
        EXPECT_LE(std::abs(c.y() - centroTela.y()), 2) << c.x() << "," << c.y();
    }
}

TEST_F(LoginTest, ErroDoBancoEhMostradoEODialogoVolta)
{
    ExecutarComando(QStringLiteral("alter table usuonline rename to usuonline_fora"));
    auto &r = RespondedorDialogos::instancia();
    entrar(11, QStringLiteral("ana"), QStringLiteral("segredo"));
    // the database comes back while the message is on the screen
    r.responderCom([](QWidget *d) {
        ExecutarComando(QStringLiteral("alter table usuonline_fora rename to usuonline"));
        for (auto *b : d->findChildren<QAbstractButton *>())
            if (b->text().remove(u'&') == QStringLiteral("OK")) b->click();
    });
    entrar(11, QStringLiteral("ana"), QStringLiteral("segredo"));
    EXPECT_TRUE(EfetuarLogin());
    EXPECT_EQ(r.naoEsperados(), 0);
    ASSERT_EQ(r.textos().size(), 3);
    EXPECT_TRUE(r.textos()[1].contains(QStringLiteral("usuonline"))) << r.textos()[1].toStdString();
    EXPECT_EQ(sessoes(), 1);
}

TEST_F(LoginTest, FalhaDepoisDaSessaoNaoDeixaSessaoOrfa)
{
    // the settings cannot be read: the login does not finish and its session row goes away
    ExecutarComando(QStringLiteral("alter table conf rename to conf_fora"));
    auto &r = RespondedorDialogos::instancia();
    entrar(11, QStringLiteral("ana"), QStringLiteral("segredo"));
    r.responder(QStringLiteral("OK"));
    sair();
    const bool logado = EfetuarLogin();
    ExecutarComando(QStringLiteral("alter table conf_fora rename to conf"));
    EXPECT_FALSE(logado);
    ASSERT_EQ(r.textos().size(), 3);
    EXPECT_TRUE(r.textos()[1].contains(QStringLiteral("conf"))) << r.textos()[1].toStdString();
    EXPECT_EQ(sessoes(), 0);
    EXPECT_TRUE(UsuarioLogado.isEmpty());
}

TEST_F(LoginTest, AvisoDeCapsLockPelaLetraDigitada)
{
    TFormLogin f;
    f.show();
    EXPECT_FALSE(f.capsLockAtivado());
    QTest::keyClick(f.EditSenha, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(f.capsLockAtivado());
    // an upper-case letter typed without Shift
    QKeyEvent p(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
    QKeyEvent s(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
    QApplication::sendEvent(f.EditSenha, &p);
    QApplication::sendEvent(f.EditSenha, &s);
    EXPECT_TRUE(f.capsLockAtivado());
    bool avisoVisivel = false;
    for (QLabel *l : f.findChildren<QLabel *>())
        if (l->text() == QStringLiteral("A tecla CAPS LOCK está ativada. Isso pode fazer")) avisoVisivel = l->isVisible();
    EXPECT_TRUE(avisoVisivel);
    f.hide();
}

} // namespace
