// The local report viewer: started with an argument list (one argument per parameter, P_USU
// first), watched so that only a viewer that ended well announces its file, and refused with
// a message naming what is missing.
#include "framework/core/Excecao.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "reports/ExecucaoJasperViewer.h"
#include "reports/JasperViewerTestes.h"
#include "reports/VisualizadorRelatorios.h"
#include "support/BancoTeste.h"

namespace {

// Compared with endsWith, so whatever the dialog puts in front of this text does not matter.
const QString kSucesso = QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho.");

// A blank ends a pair only where another name and "=" follow: in "P_OBS=a b c P_X=1" the blanks
// inside "a b c" stay in the value and the one before P_X separates. A second "=" and shell
// characters stay in the value too, and empty or blank text gives an empty list.
TEST(JasperViewerTest, ParametrosDeTextoComposto)
{
    struct Caso {
        const char *texto;
        QStringList pares;
    } casos[] = {
        {" P_USU=15 P_EMP=1", {"P_USU=15", "P_EMP=1"}},
        {"P_USU=15  P_OBS=a b c P_X=1", {"P_USU=15", "P_OBS=a b c", "P_X=1"}},
        {"P_NF=1 & del x | \"y\" P_EMP=2", {"P_NF=1 & del x | \"y\"", "P_EMP=2"}},
        {"P_A=x=y", {"P_A=x=y"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Caso &c : casos) EXPECT_EQ(SepararParametrosTexto(QString::fromUtf8(c.texto)), c.pares) << c.texto;

    // The index is the format number, so the order matters. Numbers 4, 5 and -1 give an empty text
    // instead of an error.
    const char *formatos[] = {"VIS", "PDF", "XLS", "HTML", "", ""};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FormatoJasperParaTexto(i), QString::fromLatin1(formatos[i])) << i;
    EXPECT_EQ(FormatoJasperParaTexto(-1), QString());
}

// The logged partner, the report hooks and the dialog answers are shared by the whole process, so
// they are set before a test and cleared after it.
class JasperViewerBancoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RegistrarVisualizadorRelatorios();
        // Comes back as "P_USU=15", the first report parameter in the expected argument lists.
        ParceiroUsuarioLogado = 15;
    }
    void TearDown() override
    {
        ParceiroUsuarioLogado = 0;
        DefinirExibidorRelatorio({});
        DefinirExecutorJasperViewer({});
        RespondedorDialogos::instancia().limpar();
    }
};

TEST_F(JasperViewerBancoTest, ArgumentosEMensagemSoDepoisDoFim)
{
    struct Caso {
        const char *caso;
        int formato;
        const char *texto;
        bool falha;
        QString mensagem;   // empty: none
    } casos[] = {
        {"PDF", frPDF, "PDF", false, kSucesso},
        {"XLS", frXLS, "XLS", false, kSucesso},
        {"on screen", frVisualizar, "VIS", false, {}},
        {"HTML", frHTML, "HTML", false, {}},
        {"no such format", 4, "", false, {}},
        {"viewer fails", frPDF, "PDF", true, QStringLiteral("O visualizador de relatórios terminou com erro (código 1).\nrelatorio inexistente")},
    };
    for (const Caso &c : casos) {
        JavaTeste java;
        // The text given here is expected in the dialog after the exit code, without its final
        // line break.
        if (c.falha) java.falhar("relatorio inexistente\n");
        TRelatorioVisualizador r(QStringLiteral("zb_teste"));
        // These values hold characters a shell would act on; they must arrive unchanged, each
        // inside one argument.
        r.AdicionarParametro(QStringLiteral("P_NF"), QStringLiteral("1 & del x | \"y\""));
        r.AdicionarParametro(QStringLiteral("P_OBS"), QStringLiteral("$(touch x) `id` ; a b"));
        // An empty value is sent as 0, hence "P_VAZIO=0" below.
        r.AdicionarParametro(QStringLiteral("P_VAZIO"), QString());
        // Queued before the start, because the dialog appears while the test waits for the viewer
        // to end.
        if (!c.mensagem.isEmpty()) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        r.Visualizar(c.formato);
        ASSERT_TRUE(java.esperarChamadas(1)) << c.caso;
        // The order is fixed: archive, connection, report path, format text, "N", then one
        // argument per parameter. Format 4 still starts the viewer, with an empty format text.
        EXPECT_EQ(java.chamadas().front(),
                  (QStringList{"-jar", java.arquivo(), ConexaoRelatorios(), java.pasta() + "/relatorios/zb_teste", c.texto, "N", "P_USU=15",
                               "P_NF=1 & del x | \"y\"", "P_OBS=$(touch x) `id` ; a b", "P_VAZIO=0"}))
            << c.caso;
        if (c.mensagem.isEmpty()) {
            // Waits up to half a second for a message that must not come; the next line does the
            // checking.
            JavaTeste::esperarMensagens(1, 500);
            EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty()) << c.caso;
        } else {
            ASSERT_TRUE(JavaTeste::esperarMensagens(1)) << c.caso;
            EXPECT_TRUE(RespondedorDialogos::instancia().textos().front().endsWith(c.mensagem))
                << c.caso << ": " << RespondedorDialogos::instancia().textos().front().toStdString();
            EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1) << c.caso;
        }
        // A shell would have run "touch x" from P_OBS; the absent file shows that none took part.
        EXPECT_FALSE(QFile::exists(java.pasta() + "/x")) << c.caso;
        // Clears the recorded texts, so the next case can again expect exactly one.
        RespondedorDialogos::instancia().limpar();
    }
}

// The viewer reaches the database as the read-only login: the program's server and database,
// never its own login nor a password.
TEST_F(JasperViewerBancoTest, ConexaoDoVisualizadorSoDeLeitura)
{
    const QString conexao = ConexaoRelatorios();
    EXPECT_TRUE(conexao.contains(QStringLiteral(" user='zorvane_consulta' "))) << conexao.toStdString();
    EXPECT_TRUE(conexao.endsWith(QStringLiteral("options='-c default_transaction_read_only=on'"))) << conexao.toStdString();
    EXPECT_FALSE(conexao.contains(QStringLiteral("password"))) << conexao.toStdString();
    // Exactly one login setting, so no second one can stand beside the read-only login.
    EXPECT_EQ(conexao.count(QStringLiteral("user=")), 1) << conexao.toStdString();
    EXPECT_TRUE(conexao.contains(QStringLiteral("dbname='") + BancoTeste::nomeBanco() + u'\'')) << conexao.toStdString();
}

// The refusal must be thrown by Visualizar itself, before a process or dialog starts. The archive
// cases configure a Java that exists, so that the check reaches the archive; a bare archive name
// is reported as sought in the program's folder, a full path just as given.
TEST_F(JasperViewerBancoTest, SemJavaOuSemArquivoNadaIniciado)
{
    JavaTeste java;
    TRelatorioVisualizador r(QStringLiteral("zb_teste"));
    struct Caso {
        const char *caso;
        QString javaConfigurado, arquivoConfigurado, mensagem;
    } casos[] = {
        {"no java", java.pasta() + "/nao-ha-java", QString(), "O programa Java não foi encontrado: " + java.pasta() + "/nao-ha-java"},
        {"java not on the PATH", QStringLiteral("java-que-nao-existe-zv"), QString(), "O programa Java não foi encontrado: java-que-nao-existe-zv"},
        {"no archive", java.java(), QStringLiteral("outro.jar"), "O visualizador de relatórios não foi encontrado: \"outro.jar\" na pasta do programa."},
        {"an archive configured elsewhere", java.java(), QStringLiteral("/nao-ha/visualizador.jar"),
         "O visualizador de relatórios não foi encontrado: \"/nao-ha/visualizador.jar\"."},
    };
    for (const Caso &c : casos) {
        GravarRegistroUsuario(QStringLiteral("JavaRelatorios"), c.javaConfigurado);
        GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), c.arquivoConfigurado);
        try {
            r.Visualizar(frPDF);
            ADD_FAILURE() << c.caso << ": started";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.caso;
        }
    }
    GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QString());
    // Leaves time for a late start or dialog to show up before both are found absent.
    QTest::qWait(100);
    EXPECT_TRUE(java.chamadas().isEmpty());
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

TEST_F(JasperViewerBancoTest, TextoCompostoPeloChamador)
{
    JavaTeste java;
    ExecutarJasperViewer(QStringLiteral("zb_lista"), QStringLiteral(" P_USU=15 P_OBS=A & B P_EMP=1"), QStringLiteral("VIS"), QStringLiteral("N"));
    ASSERT_TRUE(java.esperarChamadas(1));
    // Skips the six fixed arguments, from "-jar" to "N", leaving the parameters; "A & B" is still
    // one argument.
    EXPECT_EQ(java.chamadas().front().mid(6), (QStringList{"P_USU=15", "P_OBS=A & B", "P_EMP=1"}));
}

} // namespace
