#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "shell/Inicializacao.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace {

class InicializacaoBancoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        BancoTeste::criarArquivoServico();
        DefinirPastaPrograma(m_pasta.path());
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (1, 'EMPRESA'), (3, 'DEMO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (1) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod, confrelease) values (1, 13414) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into usu (usulogin, usufunparcod) values ('demo', 3) on conflict do nothing"));
    }
    void TearDown() override
    {
        DefinirPastaPrograma(QString());
        // the start-up hands the controller to its own module and drops it at the end
        TControleTransacao::DefinirDatabase(BancoTeste::principal());
        UsuarioLogado.clear();
    }
    // Runs the start-up with a login that logs "login" into company 1.
    int iniciar(const QString &login)
    {
        TPassosInicializacao p;
        p.efetuarLogin = [this, login] {
            m_loginPedido = true;
            UsuarioLogado = login;
            EmpresaAtual = 1;
            ParceiroUsuarioLogado = 3;
            ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod) values (1, 3)"));
            return true;
        };
        p.criarFormPrincipal = [this]() -> QWidget * {
            m_principalCriado = true;
            return new QWidget;
        };
        p.gerarFechamentoEstoqueDiario = [this] {
            m_fechamento = true;
            // the last step before the message loop: leave it at once
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        };
        return ExecutarInicializacao({}, p);
    }
    int contarNoBanco(const char *sql)
    {
        auto outra = BancoTeste::novaConexao(QStringLiteral("verificacao"));
        TConsulta q(QString::fromUtf8(sql), outra.get());
        q.abrir();
        return q.valor(0).toInt();
    }
    QTemporaryDir m_pasta;
    bool m_loginPedido = false, m_principalCriado = false, m_fechamento = false;
};

TEST_F(InicializacaoBancoTest, GuardaDeInicioSoMostraAMensagem)
{
    QFile guarda(QDir(m_pasta.path()).filePath(QStringLiteral("startZorvane.INI")));
    ASSERT_TRUE(guarda.open(QIODevice::WriteOnly));
    guarda.close();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_EQ(iniciar(QStringLiteral("demo")), 0);
    EXPECT_FALSE(m_loginPedido);
    ASSERT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
        QStringLiteral("O sistema será executado apenas pelo atalho criado na instalação!")));
    EXPECT_EQ(contarNoBanco("select count(*) from usuonline"), 0);
    EXPECT_EQ(contarNoBanco("select count(*) from estfech"), 0);
}

TEST_F(InicializacaoBancoTest, ReleaseDiferenteParaOUsuarioComum)
{
    ExecutarComando(QStringLiteral("update conf set confrelease = 13415"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_EQ(iniciar(QStringLiteral("demo")), 0);
    EXPECT_TRUE(m_loginPedido);
    EXPECT_FALSE(m_fechamento);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
        QStringLiteral("Versão do banco de dados (13415) superior á versão da aplicação (13414). Para continuar atualize o Zorvane.")));
    EXPECT_FALSE(QFile::exists(QDir(m_pasta.path()).filePath(QStringLiteral("conf.ini"))));
}

TEST_F(InicializacaoBancoTest, ReleaseDiferenteOLoginEmbutidoSegue)
{
    ExecutarComando(QStringLiteral("update conf set confrelease = 13413"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_EQ(iniciar(QStringLiteral("zorvane")), 0);
    EXPECT_TRUE(m_fechamento);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
        QStringLiteral("Versão do Zorvane (13414) superior á versão do banco de dados (13413). Para continuar atualize o banco.")));
    // conf.ini for the report tool, owner-only
    QFile ini(QDir(m_pasta.path()).filePath(QStringLiteral("conf.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(texto.startsWith(QStringLiteral("[Jasper]\ndriverName=org.postgresql.Driver\nurl=jdbc:postgresql://")));
    EXPECT_TRUE(texto.contains(QStringLiteral(":5432/") + BancoTeste::nomeBanco() + u'\n'));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("userName=consulta\npassWord=vandrok\n")));
    EXPECT_EQ(ini.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_F(InicializacaoBancoTest, ApagaArquivosTemporarios)
{
    for (const char *n : {"a.MB", "b.MB", "c.txt"}) {
        QFile f(QDir(m_pasta.path()).filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ApagarArquivosMB(m_pasta.path());
    EXPECT_EQ(QDir(m_pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("c.txt")});
}

} // namespace
