/*
 * Checks how the menu starts sibling programs: the command line they receive, the errors for those
 * that cannot start, the table from key to program and the rule for programs that run only once.
 * The siblings are small scripts placed in a temporary program folder, and each start adds a line
 * to a log there. Programs start asynchronously, so the tests wait with esperarChamadas() before
 * they read the log with chamadas().
 */
#include "BaseMenu.h"
#include "ProgramasTeste.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/DadosConexao.h"
#include "shell/ProgramasExternos.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ProgramasExternosTest : public BaseMenu {
protected:
    void SetUp() override
    {
        BaseMenu::SetUp();
        ASSERT_TRUE(pasta.isValid());
        DefinirPastaPrograma(pasta.path());
        DescartarDadosConexao();
        ParceiroUsuarioLogado = 3;
    }
    void TearDown() override
    {
        // The temporary folder is deleted with the fixture, so its path must not stay set as the
        // program folder.
        DefinirPastaPrograma(QString());
        BaseMenu::TearDown();
    }
    static void criarPrograma(const QString &caminho, const char *texto) { CriarProgramaTeste(caminho, texto); }
    QStringList chamadas() const { return ChamadasPasta(pasta.path()); }
    bool esperarChamadas(int n) const { return EsperarChamadasPasta(pasta.path(), n); }
    // A new folder for each test, so the log starts empty and the line counts are exact.
    QTemporaryDir pasta;
};

TEST_F(ProgramasExternosTest, LinhaDeComandoSemSenha)
{
    criarPrograma(pasta.filePath(QStringLiteral("spedfiscal")), kProgramaQueAnota);
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formsped")));
    ASSERT_TRUE(esperarChamadas(1));
    // The first field is the script's own name and the others its arguments; split() keeps empty
    // ones, so positions are reliable.
    const QStringList partes = chamadas().first().split(u'|');
    TBancoDados *b = BancoTeste::principal();
    bool portaOk = false;
    int porta = b->parametro("port").toInt(&portaOk);
    // Falls back to PostgreSQL's standard port when the connection names none or an unusable one.
    if (!portaOk || porta <= 0) porta = 5432;
    // Order: program, host, port, database user, an empty field, database name, "1", partner,
    // login and the extra argument, which is empty here.
    EXPECT_EQ(partes, (QStringList{QStringLiteral("spedfiscal"), b->parametro("host"), QString::number(porta), b->parametro("user"),
                                   QString(), b->parametro("dbname"), QStringLiteral("1"), QStringLiteral("3"),
                                   QStringLiteral("zorvane"), QString()}));
    // no password of any kind travels on the command line
    for (const QString &p : partes) {
        EXPECT_NE(p, QStringLiteral("Qd7.4HpW"));
        EXPECT_FALSE(p.contains(QStringLiteral("password"), Qt::CaseInsensitive));
    }
    // a program started on every selection starts again
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("FORMSPED")));
    ASSERT_TRUE(esperarChamadas(2));
    // The key was in capitals this time, yet the same program starts with the same arguments.
    EXPECT_EQ(chamadas()[1], chamadas()[0]);

    // a login with blanks or quotes is one argument, as typed
    logar(QStringLiteral("o'brien; rm -rf x"), 3);
    ExecutarProgramaExterno(QStringLiteral("spedfiscal"), QStringLiteral("extra arg"));
    ASSERT_TRUE(esperarChamadas(3));
    const QStringList terceira = chamadas()[2].split(u'|');
    // Still ten fields: neither the blanks nor the quote split the login or ran through a shell.
    ASSERT_EQ(terceira.size(), 10);
    EXPECT_EQ(terceira[8], QStringLiteral("o'brien; rm -rf x"));
    EXPECT_EQ(terceira[9], QStringLiteral("extra arg"));
}

TEST_F(ProgramasExternosTest, ProgramaAusenteTemMensagemClara)
{
    // Uses try and catch instead of EXPECT_THROW because the text of the message is checked as
    // well.
    try {
        AbrirRotinaPorChave(QStringLiteral("formdoce"));
        ADD_FAILURE() << "an absent program was reported as started";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O programa \"documentoseletronicos\" não foi encontrado na pasta ")
                                    + QDir::toNativeSeparators(pasta.path()) + QStringLiteral("."));
    }
    // a name that leaves the program's folder is no program of it
    QDir(pasta.path()).mkdir(QStringLiteral("sub"));
    // The script really exists in the subfolder, so the refusal comes from the path in the name
    // and not from a missing file.
    criarPrograma(pasta.filePath(QStringLiteral("sub/spedfiscal")), kProgramaQueAnota);
    EXPECT_THROW(ExecutarProgramaExterno(QStringLiteral("sub/spedfiscal")), Excecao);
    EXPECT_THROW(ExecutarProgramaExterno(QStringLiteral("..")), Excecao);
    // Registration applies the same rule, so a bad name fails there and not first at the start.
    EXPECT_THROW(RegistrarProgramaExterno(QStringLiteral("tstsub"), QStringLiteral("../spedfiscal"), false), Excecao);
    // a file that cannot run
    QFile f(pasta.filePath(QStringLiteral("naoexecutavel")));
    // Created without execute permission: the program is found but cannot start, which has a
    // message of its own.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    try {
        ExecutarProgramaExterno(QStringLiteral("naoexecutavel"));
        ADD_FAILURE() << "a file that cannot run was reported as started";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não foi possível iniciar o programa \"naoexecutavel\"."));
    }
}

TEST_F(ProgramasExternosTest, ListaDosProgramasIrmaos)
{
    struct Caso {
        const char *chave;
        const char *arquivo;   // nullptr: no sibling program
        bool unico;
    };
    // The unique flag differs by program. The lookup respects case, as "nfe40" is listed and
    // "NFE40" is not.
    const Caso casos[] = {
        {"formsped", "spedfiscal", false}, {"formrobonfe", "servidorsefaz", false}, {"formservidorsefaz", "Servidorsefaz", false},
        {"nfe40", "nfe40", true},          {"formpro", "produto", true},            {"brb", "brb", true},
        {"formcli", nullptr, false},       {"NFE40", nullptr, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        const auto p = ProgramaExternoDaChave(QString::fromLatin1(c.chave));
        ASSERT_EQ(p.has_value(), c.arquivo != nullptr);
        // Keys without a program end here; going on would read an empty optional and a null file
        // name.
        if (!p) continue;
        EXPECT_EQ(p->arquivo, QString::fromLatin1(c.arquivo));
        EXPECT_EQ(p->unico, c.unico);
    }
}

TEST_F(ProgramasExternosTest, ProgramaUnicoNaoIniciaDuasVezes)
{
    // a name of this test process alone, so parallel runs do not see each other's programs
    const QString nome = QStringLiteral("zvunico%1").arg(QCoreApplication::applicationPid());
    RegistrarProgramaExterno(QStringLiteral("tstunico"), nome, true);
    criarPrograma(pasta.filePath(nome), kProgramaQueAnota);
    criarPrograma(pasta.filePath(QStringLiteral("spedfiscal")), kProgramaQueAnota);
    QTemporaryDir outra;
    // The running copy has the name in capitals and sits in another folder, so it is matched by
    // name alone. It writes no log and waits on its input.
    criarPrograma(outra.filePath(nome.toUpper()), kProgramaQueEspera);

    EXPECT_FALSE(ProgramaEmExecucao(nome));
    QProcess rodando;
    rodando.start(outra.filePath(nome.toUpper()), QStringList{});
    ASSERT_TRUE(rodando.waitForStarted());
    EXPECT_TRUE(ProgramaEmExecucao(nome)) << "compared without case";
    // The name minus its last character must not match, so a mere prefix is not enough.
    EXPECT_FALSE(ProgramaEmExecucao(nome.chopped(1)));
    EXPECT_FALSE(ProgramaEmExecucao(QString()));

    // running: handled, nothing started
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("tstunico")));
    // A program that was not started leaves no trace to wait for. Starting spedfiscal gives one:
    // if its line is the first, the unique program did not run before it.
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("formsped")));
    ASSERT_TRUE(esperarChamadas(1));
    EXPECT_TRUE(chamadas().first().startsWith(QStringLiteral("spedfiscal|")));

    // Closing its input ends the script's read, and with it the process.
    rodando.closeWriteChannel();
    ASSERT_TRUE(rodando.waitForFinished());
    EXPECT_FALSE(ProgramaEmExecucao(nome));
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("tstunico")));
    ASSERT_TRUE(esperarChamadas(2));
    // An exact count, so a late line from the refused start would show up here.
    EXPECT_EQ(chamadas().size(), 2);
    EXPECT_TRUE(chamadas()[1].startsWith(nome + QStringLiteral("|")));
    // Takes the entry out again, so the test's program does not stay in the registered list.
    RemoverProgramaExterno(QStringLiteral("tstunico"));
}

} // namespace
