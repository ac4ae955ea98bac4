/*
 * Runs entries of the classic menu and checks what they lead to: a sibling program started with
 * given arguments, a web address opened, or a dialog saying why nothing was started. The tests
 * place small recording programs in the fixture's folder, run an entry through
 * ExecutarItemMenuClassico() and read the recorded calls back from the folder the program sits in.
 * Dialogs go to the shared RespondedorDialogos, so an answer must be queued before the entry that
 * brings one up. The conf row of company 1 supplies the export program's name and the web port,
 * which is why cases update it before running their entry.
 */
#include "BaseMenuClassico.h"
#include "ProgramasTeste.h"

#include "framework/net/ConfiguracaoServicos.h"
#include "support/DesktopTeste.h"
#include "shell/RotinasMenuClassico.h"

#include <QDir>

namespace {

class RotinasMenuClassicoTest : public BaseMenuClassico {
protected:
    void SetUp() override
    {
        BaseMenuClassico::SetUp();
        concederMenuClassico(QStringLiteral("ana"));
    }
    // Read from the live connection, so the expected arguments follow whatever database user the
    // test run connects with.
    QString usuarioBanco() const { return BancoTeste::principal()->parametro("user"); }
};

TEST_F(RotinasMenuClassicoTest, ProgramasDoMenuSemSenhaNaLinhaDeComando)
{
    QDir raiz(pasta.path());
    raiz.mkdir(QStringLiteral("BoletoLaser"));
    raiz.mkdir(QStringLiteral("Quorda"));
    CriarProgramaTeste(raiz.filePath(QStringLiteral("BoletoLaser/boletolaser")), kProgramaQueAnota);
    CriarProgramaTeste(raiz.filePath(QStringLiteral("Quorda/exportaquorda")), kProgramaQueAnota);
    for (const char *p : {"movimentacoes", "sispag", "exportador"}) CriarProgramaTeste(raiz.filePath(QString::fromLatin1(p)), kProgramaQueAnota);
    // The contexport entry takes its program name from this column; without the update the last
    // case would have no reason to start exportador.
    ExecutarComando(QStringLiteral("update conf set confexeexport = 'exportador' where confempparcod = 1"));

    const QString usuario = usuarioBanco();
    struct Caso {
        const char *entrada;
        const char *pasta;
        // The whole recorded call, program name first. A closing QString() stands for an empty
        // last argument: split() keeps empty parts, so a dropped argument would give two parts
        // instead of three and fail.
        QStringList linha;
    } casos[] = {
        {"venfatimprbolLaser", "BoletoLaser", {QStringLiteral("boletolaser"), QStringLiteral("22"), QStringLiteral("1")}},
        {"contMovimentacao", "", {QStringLiteral("movimentacoes"), usuario, QString()}},
        {"venexportaquorda", "Quorda", {QStringLiteral("exportaquorda"), usuario, QString()}},
        {"fincpsispag", "", {QStringLiteral("sispag"), usuario, QString()}},
        {"contexport", "", {QStringLiteral("exportador"), usuario, QString()}},
    };
    // Programs in the root share one record, so the expected call number grows there:
    // movimentacoes is 1, sispag 2, exportador 3. The two with a subfolder have a record of their
    // own and stay at 1.
    int naRaiz = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.entrada);
        ExecutarItemMenuClassico(entrada(QString::fromLatin1(c.entrada)));
        const QString onde = *c.pasta ? raiz.filePath(QString::fromLatin1(c.pasta)) : raiz.path();
        const int n = *c.pasta ? 1 : ++naRaiz;
        // The program runs as its own process and may record its call after the menu item returns,
        // so the test waits before reading entry n - 1.
        ASSERT_TRUE(EsperarChamadasPasta(onde, n));
        const QStringList partes = ChamadasPasta(onde).value(n - 1).split(u'|');
        EXPECT_EQ(partes, c.linha);
        for (const QString &p : partes) EXPECT_NE(p, QStringLiteral("Qd7.4HpW"));
    }
    // No answer was queued in this test, and no dialog may have appeared for any of the five
    // entries.
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

// A sibling program that is not there is said in the system's words alone; an error the
// program did not foresee still names its kind for the support desk.
TEST_F(RotinasMenuClassicoTest, ProgramaAusenteDizSoOQueFalta)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    ExecutarItemMenuClassico(entrada(QStringLiteral("venfatimprbolLaser")));
    // Compared with endsWith, so text the dialog puts in front of the sentence does not matter,
    // while anything added after the full stop fails.
    const QString esperado = QStringLiteral("O programa \"boletolaser\" não foi encontrado na pasta ") +
                             QDir::toNativeSeparators(QDir(pasta.path()).filePath(QStringLiteral("BoletoLaser"))) + u'.';
    EXPECT_TRUE(r.ultimoTexto().endsWith(esperado)) << r.ultimoTexto().toStdString();
    EXPECT_FALSE(r.ultimoTexto().contains(QStringLiteral("Exception"))) << r.ultimoTexto().toStdString();
    r.responder(QStringLiteral("OK"));
    // Calls the application's handler directly, as no menu entry is needed to raise an unforeseen
    // error.
    TFormPrincipal::TratarExcecaoAplicacao(std::runtime_error("falha inesperada"));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("falha inesperada\nException"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(r.naoEsperados(), 0);
}

TEST_F(RotinasMenuClassicoTest, ExportacaoMalConfiguradaDizPorQue)
{
    CriarProgramaTeste(pasta.filePath(QStringLiteral("exportador")), kProgramaQueAnota);
    QDir(pasta.path()).mkdir(QStringLiteral("sub"));
    // This program exists exactly where the case "sub/exportador" points, so its refusal cannot be
    // put down to an absent file.
    CriarProgramaTeste(pasta.filePath(QStringLiteral("sub/exportador")), kProgramaQueAnota);
    struct Caso {
        const char *programa;
        const char *mensagem;
    } casos[] = {
        {"", "O programa de exportação contábil não está informado nas configurações da empresa."},
        {"sub/exportador", "O programa \"sub/exportador"},
        {"../exportador", "O programa \"../exportador"},
        {"exportador; rm -rf /", "O programa \"exportador; rm -rf /"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.programa);
        // Bound as a parameter, so the value with spaces and a semicolon reaches conf unchanged.
        ExecutarComando(QStringLiteral("update conf set confexeexport = :0 where confempparcod = 1"), QString::fromLatin1(c.programa));
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        ExecutarItemMenuClassico(entrada(QStringLiteral("contexport")));
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QString::fromUtf8(c.mensagem)))
            << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    }
    // The message alone would not prove that nothing ran; neither folder may hold a recorded call
    // after all four cases.
    EXPECT_TRUE(ChamadasPasta(pasta.path()).isEmpty());
    EXPECT_TRUE(ChamadasPasta(pasta.filePath(QStringLiteral("sub"))).isEmpty());
}

TEST_F(RotinasMenuClassicoTest, EnderecoDoModuloWeb)
{
    // Port 0 leaves the port out, while 80 is still written. A host that itself contains colons
    // goes in brackets to keep it apart from the port: "::1" with 80 gives "[::1]:80/zorvane/".
    struct Caso {
        const char *servidor;
        int porta;
        const char *endereco;
    } casos[] = {
        {"servidor", 0, "servidor/zorvane/"},
        {"10.0.0.5", 8080, "10.0.0.5:8080/zorvane/"},
        {"::1", 80, "[::1]:80/zorvane/"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EnderecoModuloWeb(QString::fromLatin1(c.servidor), c.porta), QString::fromLatin1(c.endereco)) << c.servidor;

    // Must exist before the entries run, since it collects the http addresses they open.
    DesktopTeste navegador(QStringLiteral("http"));
    for (int porta : {0, 8085}) {
        ExecutarComando(QStringLiteral("update conf set confwebporta = :0 where confempparcod = 1"), porta);
        ExecutarItemMenuClassico(entrada(QStringLiteral("relwkorp")));
    }
    ASSERT_EQ(navegador.abertas.size(), 2);
    const QString host = HostServidorBanco();
    EXPECT_EQ(navegador.abertas[0], QUrl(QStringLiteral("http://") + host + QStringLiteral("/zorvane/")));
    EXPECT_EQ(navegador.abertas[1], QUrl(QStringLiteral("http://") + host + QStringLiteral(":8085/zorvane/")));
}

} // namespace
