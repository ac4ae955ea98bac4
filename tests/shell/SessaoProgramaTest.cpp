// What holds between program runs: a take-over from the same address, two first runs loading
// the demo data at once, and passwords that never reach the server's log.
#include "BaseLogin.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "shell/AlteracaoSenha.h"
#include "shell/Migrador.h"
#include "shell/SenhaUsuario.h"
#include "shell/ServicoLogin.h"

#include <QFile>
#include <atomic>
#include <thread>

namespace {

// Fixture for rules that hold between connections. A second run of the program is played by
// another connection handed to the same login functions, while the globals and the default
// connection remain those of the first run.
class SessaoProgramaTest : public BaseLogin {
protected:
    void TearDown() override
    {
        // A test's callback may capture its local variables by reference; left in place, it could
        // be called after they are gone.
        DefinirEncerramentoSessao({});
        BaseLogin::TearDown();
    }
    // The address is an argument and not read from the machine, so a test can play several runs
    // from one address.
    static DadosLogin dados(int empresa, const QString &login, const QString &senha, const QString &ip)
    {
        DadosLogin d;
        d.empresa = empresa;
        d.login = login;
        d.senha = senha;
        d.ip = ip;
        return d;
    }
    // A connection as the cluster's administrator, to the test's database.
    static std::unique_ptr<TBancoDados> administrador()
    {
        const QString admin = qEnvironmentVariable("ZV_TEST_PGADMIN");
        // A null result tells the caller to skip, as the test needs rights that the program's own
        // login lacks.
        if (admin.isEmpty()) return nullptr;
        auto b = std::make_unique<TBancoDados>(QStringLiteral("zv_teste_administrador"));
        QString parametros = BancoTeste::parametrosConexao(BancoTeste::nomeBanco());
        // Takes out the program's user and keeps the other parameters, so the one appended below
        // is the only user given: "user=x port=1" becomes " port=1 user=" plus the administrator.
        parametros.replace(QRegularExpression(QStringLiteral("user=\\S+")), QString());
        b->definirParametrosConexao(parametros + QStringLiteral(" user=") + admin);
        b->conectar();
        return b;
    }
};

TEST_F(SessaoProgramaTest, OProgramaNaoEhSuperusuario)
{
    // A superuser passes PostgreSQL's permission checks, so running as one would hide a missing
    // grant in the other tests.
    EXPECT_FALSE(SelecionarValor(QStringLiteral("select rolsuper from pg_roles where rolname = current_user")).toBool());
}

TEST_F(SessaoProgramaTest, DuasExecucoesNoMesmoEnderecoASegundaTomaAPrimeiraSeEncerra)
{
    int encerramentos = 0;
    DefinirEncerramentoSessao([&] { ++encerramentos; });
    // the first run: this program's connection
    ASSERT_EQ(TentarLogin(dados(11, QStringLiteral("ana"), QStringLiteral("segredo"), QStringLiteral("127.0.1.1"))).situacao,
              SituacaoLogin::Aceito);
    // VerificarSessaoUsuario() takes no arguments; the user, company and address of the first run
    // are put in these globals by hand because TentarLogin() was called without the login window.
    EmpresaAtual = 11;
    ParceiroUsuarioLogado = 22;
    UsuarioLogado = QStringLiteral("ana");
    EnderecoSessao = QStringLiteral("127.0.1.1");
    EXPECT_TRUE(VerificarSessaoUsuario());

    // the second run on the same machine (same address) is asked and takes the session over
    auto segunda = BancoTeste::novaConexao(QStringLiteral("segunda_execucao"));
    // The same user at the same address is still reported as an active session, because the
    // address does not tell two runs on one machine apart.
    const ResultadoLogin r = TentarLogin(dados(11, QStringLiteral("ana"), QStringLiteral("segredo"), QStringLiteral("127.0.1.1")), segunda.get());
    ASSERT_EQ(r.situacao, SituacaoLogin::SessaoAtiva);
    EXPECT_EQ(r.ipSessaoAtiva, QStringLiteral("127.0.1.1")) << "the address is still what the question shows";
    // Taking over is two steps: the old rows of party 22 go first, and the repeated login is then
    // accepted where the previous one was not.
    RemoverSessoesUsuario(22, segunda.get());
    ASSERT_EQ(TentarLogin(dados(11, QStringLiteral("ana"), QStringLiteral("segredo"), QStringLiteral("127.0.1.1")), segunda.get()).situacao,
              SituacaoLogin::Aceito);

    // the first run ends itself at its next check; the second keeps its row
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(VerificarSessaoUsuario());
    EXPECT_EQ(encerramentos, 1);
    // Filtering by the second connection's session id shows that the surviving row is the new one
    // and that the first run's ending did not delete it.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usuonline where usuonlineusuparcod = 22 and usuonlinesessao = :0"), segunda->sessao()), 1);
}

TEST_F(SessaoProgramaTest, DuasPrimeirasExecucoesCarregamADemonstracaoUmaVez)
{
    // Companies 11 and 12 must be the only ones, or the deletes below would remove data this test
    // knows nothing about.
    ASSERT_EQ(contar(QStringLiteral("select count(*) from emp where empparcod not in (11, 12)")), 0);
    // Rows that refer to users and companies are deleted before the users and companies
    // themselves.
    ExecutarComando(QStringLiteral("delete from usuemp"));
    ExecutarComando(QStringLiteral("delete from conf"));
    ExecutarComando(QStringLiteral("delete from usu"));
    ExecutarComando(QStringLiteral("delete from emp"));
    std::atomic<int> prontos{0}, carregaram{0}, falharam{0};
    // Sized before the threads start, so each thread fills its own slot and the vector never moves
    // while they run.
    std::vector<std::unique_ptr<TBancoDados>> bancos(2);
    std::vector<std::thread> execucoes;
    for (int i = 0; i < 2; ++i) {
        execucoes.emplace_back([&, i] {
            bancos[i] = BancoTeste::novaConexao(QStringLiteral("primeira_execucao%1").arg(i));
            // Each thread reports its connection ready and waits for the other, so both loads
            // start together whatever time connecting took.
            ++prontos;
            while (prontos < 2) std::this_thread::yield();
            try {
                if (TMigrador(bancos[i].get()).carregarDemonstracao()) ++carregaram;
            } catch (const Excecao &) {
                // Counted here because an exception that leaves a std::thread function ends the
                // whole process.
                ++falharam;
            }
        });
    }
    for (auto &t : execucoes) t.join();
    EXPECT_EQ(falharam.load(), 0);
    // One load returns true and the other false without an error: the late run has to notice the
    // data and not fail on duplicates.
    EXPECT_EQ(carregaram.load(), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usu where usulogin = 'demo'")), 1);
}

TEST_F(SessaoProgramaTest, SenhasNaoChegamAoLogDoServidor)
{
    const QString log = qEnvironmentVariable("ZV_TEST_PGLOG");
    auto admin = administrador();
    if (!admin || log.isEmpty()) GTEST_SKIP() << "the test command gives the administrator login and the server's log";
    // every statement of new connections to this database is logged, with its parameters
    TConsulta(QStringLiteral("alter database %1 set log_min_duration_statement = 0").arg(BancoTeste::nomeBanco()), admin.get()).executar();
    // The process id sets this run's login and passwords apart from those that earlier runs may
    // have left in the same log.
    const QString marca = QStringLiteral("lg%1").arg(QCoreApplication::applicationPid());
    const QString certa = QStringLiteral("Certa_%1").arg(QCoreApplication::applicationPid()),
                  errada = QStringLiteral("Errada_%1").arg(QCoreApplication::applicationPid()),
                  nova = QStringLiteral("Nova_%1").arg(QCoreApplication::applicationPid());
    // set on this program's connection, opened before the logging was switched on
    ExecutarComando(QStringLiteral("update usu set usulogin = :0, ususenha = :1 where usulogin = 'ana'"), {marca, GerarHashSenha(certa)});
    {
        auto estacao = BancoTeste::novaConexao(QStringLiteral("estacao_registrada"));
        // Wrong login, right login, password change and login with the new password: each handles
        // a password in clear on the logged connection.
        EXPECT_EQ(TentarLogin(dados(11, marca, errada, QStringLiteral("10.1.1.1")), estacao.get()).situacao, SituacaoLogin::LoginIncorreto);
        EXPECT_EQ(TentarLogin(dados(11, marca, certa, QStringLiteral("10.1.1.1")), estacao.get()).situacao, SituacaoLogin::Aceito);
        AlterarSenhaUsuario(marca, certa, nova, nova, estacao.get());
        EXPECT_EQ(AutenticarUsuario(marca, nova, estacao.get()).usufunparcod, 22);
    }
    TConsulta(QStringLiteral("alter database %1 reset log_min_duration_statement").arg(BancoTeste::nomeBanco()), admin.get()).executar();

    QFile arquivo(log);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    // Without this the three checks below would also pass on an empty log or the wrong file.
    EXPECT_TRUE(texto.contains(marca)) << "the statements were logged";
    EXPECT_FALSE(texto.contains(errada));
    EXPECT_FALSE(texto.contains(nova));
    EXPECT_FALSE(texto.contains(certa));
}

} // namespace
