// Report requests and the report viewer: the parameters a request carries, the server's
// address built from the company's settings (values encoded, never able to add a key), and
// the viewer program started with that address, or a clear message when it cannot be.
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/DadosConexao.h"
#include "framework/core/Excecao.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "reports/VisualizadorRelatorios.h"
#include "support/BancoTeste.h"
#include "shell/ProgramasTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

using Pares = QList<QPair<QString, QString>>;

// Checks a report's path from request to viewer: the parameter list, the URL built from it, the
// server settings read from the database, and the program started with that URL. The first two
// tests use no database. The other two share a fixture that prepares company 9100 and points the
// program folder at a temporary directory. Logged user, current company, database server and
// installed viewer are global state, so the tests set them before use and put them back, because a
// leftover value would change what a later test sees.
TEST(RelatorioJasperTest, ParametrosDoPedido)
{
    ParceiroUsuarioLogado = 77;
    TRelatorioVisualizador r(QStringLiteral("zb_teste"));
    r.AdicionarParametro(QStringLiteral("P_TEXTO"), QStringLiteral("ABC"));
    // An empty text is carried as "0", so the parameter still appears in the list.
    r.AdicionarParametro(QStringLiteral("P_VAZIO"), QString());
    r.AdicionarParametroInteiro(QStringLiteral("P_NUM"), 42);
    // The flag decides whether the time is kept: the same moment gives "2024-03-05" with false and
    // "2024-03-05T14:07:09" with true.
    r.AdicionarParametroData(QStringLiteral("P_DATA"), false, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    r.AdicionarParametroData(QStringLiteral("P_HORA"), true, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(r.Relatorio(), QStringLiteral("zb_teste"));
    EXPECT_EQ(r.Parametros(), (Pares{{"P_USU", "77"},
                                      {"P_TEXTO", "ABC"},
                                      {"P_VAZIO", "0"},
                                      {"P_NUM", "42"},
                                      {"P_DATA", "2024-03-05"},
                                      {"P_HORA", "2024-03-05T14:07:09"}}));
    // The next test expects P_USU=0 in its address, so the user must not stay at 77.
    ParceiroUsuarioLogado = 0;

    // without a viewer installed: a message, not a crash
    DefinirExibidorRelatorio({});
    try {
        r.Visualizar(frVisualizar);
        ADD_FAILURE() << "shown without a viewer";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O visualizador de relatórios não está disponível."));
    }
    // the installed viewer gets the request and the format
    int formato = -1;
    QString nome;
    DefinirExibidorRelatorio([&](const TRelatorioJasper &p, int f) {
        nome = p.Relatorio();
        formato = f;
    });
    r.Visualizar(frPDF);
    EXPECT_EQ(nome, QStringLiteral("zb_teste"));
    EXPECT_EQ(formato, 1);
    // The lambda holds references to nome and formato, so it must be removed before these locals
    // go out of scope.
    DefinirExibidorRelatorio({});
}

TEST(RelatorioJasperTest, EnderecoDoServidor)
{
    TRelatorioJasper r(QStringLiteral("zb_ficha_cliente"));
    // values that would add keys or change others if pasted
    r.AdicionarParametro(QStringLiteral("P_NOME"), QStringLiteral("A&P_USU=1 + ção=x#y"));
    // Backslashes in the configured path come out as slashes: "\jasper\ver" becomes "/jasper/ver".
    // Report name and format come first in the query, then the parameters in their own order.
    const QUrl url = URLRelatorio(r, frXLS, {QStringLiteral("relatorios.local"), 8080, QStringLiteral("\\jasper\\ver")});
    const QString texto = url.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("http://relatorios.local:8080/jasper/ver?relatorio=zb_ficha_cliente&formato=XLS&P_USU=0&P_NOME=")))
        << texto.toStdString();
    // Many servers read a bare "+" as a blank, so a real plus has to travel as %2B and a blank as
    // %20.
    EXPECT_FALSE(texto.contains(u'+')) << texto.toStdString();
    // A bare "#" would start the fragment and cut off the rest of the query.
    EXPECT_FALSE(texto.contains(u'#')) << texto.toStdString();
    // read back as a server reads a query (a "+" being a blank)
    QString consulta = url.query(QUrl::FullyEncoded);
    // QUrlQuery leaves "+" as it is, so the server's reading is imitated by hand. It works on the
    // encoded text, where a %2B is not touched.
    consulta.replace(u'+', u' ');
    const QUrlQuery q(consulta);
    // One value only: the "&P_USU=1" inside P_NOME stayed text and did not become a second user.
    EXPECT_EQ(q.allQueryItemValues(QStringLiteral("P_USU")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(q.queryItemValue(QStringLiteral("P_NOME"), QUrl::FullyDecoded), QStringLiteral("A&P_USU=1 + ção=x#y"));
    // The four are relatorio, formato, P_USU and P_NOME.
    EXPECT_EQ(q.queryItems().size(), 4);

    // no port: the protocol's own; formats
    const QUrl simples = URLRelatorio(r, frVisualizar, {QStringLiteral("10.1.1.5"), 0, QString()});
    // QUrl answers -1 when the address names no port, which is how a configured port of 0 ends up.
    EXPECT_EQ(simples.port(), -1);
    EXPECT_EQ(simples.path(), QStringLiteral("/"));
    const char *formatos[] = {"VIS", "PDF", "XLS", "HTML", "TXT", "CSV", "DOCX", "IMPR"};
    // The format number is the position in this list, from 0 (VIS) to 7 (IMPR); the neighbours 8
    // and -1 are refused below.
    for (int f = 0; f < 8; ++f)
        EXPECT_EQ(QUrlQuery(URLRelatorio(r, f, {QStringLiteral("h"), 0, QString()})).queryItemValue(QStringLiteral("formato")),
                  QString::fromLatin1(formatos[f]));
    EXPECT_THROW(URLRelatorio(r, 8, {QStringLiteral("h"), 0, QString()}), Excecao);
    EXPECT_THROW(URLRelatorio(r, -1, {QStringLiteral("h"), 0, QString()}), Excecao);
    // no host: not configured; a host that is not one
    try {
        URLRelatorio(r, 0, {});
        ADD_FAILURE() << "an address without a server";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("O servidor de relatórios não está configurado"))) << e.what();
    }
    EXPECT_THROW(URLRelatorio(r, 0, {QStringLiteral("a b/c"), 0, QString()}), Excecao);
}

// Gives each test an empty program folder of its own and a company whose report settings are
// blank. GoogleTest builds a new fixture object per test, so m_programa is a different directory
// every time.
class VisualizadorRelatoriosTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9100, 'EMPRESA RELATORIOS') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9100) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (9100) on conflict do nothing"));
        // The inserts skip rows that already exist, so an old conf row could still hold other
        // settings. This update makes the starting point the same either way.
        ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = '', conf_jasper_porta = 0, conf_jasper_caminho = '' "
                                       "where confempparcod = 9100"));
        EmpresaAtual = 9100;
        // Saved before any test body changes them, for TearDown to put back.
        m_servidor = ServidorBanco;
        m_pasta = PastaPrograma();
        DefinirPastaPrograma(m_programa.path());
    }
    void TearDown() override
    {
        ServidorBanco = m_servidor;
        // Runs while m_programa still exists; the directory is deleted with the fixture object, so
        // the program folder must not go on pointing there.
        DefinirPastaPrograma(m_pasta);
        EmpresaAtual = 0;
        DefinirExibidorRelatorio({});
    }
    QTemporaryDir m_programa;
    QString m_servidor, m_pasta;
};

TEST_F(VisualizadorRelatoriosTest, ServidorDasConfiguracoes)
{
    ServidorBanco = QStringLiteral("db.empresa.local");
    // no address of its own: the database server's
    TServidorRelatorios s = ServidorRelatorios(9100);
    EXPECT_EQ(s.host, QStringLiteral("db.empresa.local"));
    EXPECT_EQ(s.porta, 0);
    // a local socket is no host
    ServidorBanco = QStringLiteral("/run/postgresql");
    EXPECT_TRUE(ServidorRelatorios(9100).host.isEmpty());
    // The blanks around the address are there to be trimmed. The path comes back without a leading
    // slash, which is added only when the URL is built.
    ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = ' 192.168.0.9 ', conf_jasper_porta = 8080, conf_jasper_caminho = 'jasper' "
                                   "where confempparcod = 9100"));
    s = ServidorRelatorios(9100);
    EXPECT_EQ(s.host, QStringLiteral("192.168.0.9"));
    EXPECT_EQ(s.porta, 8080);
    EXPECT_EQ(s.caminho, QStringLiteral("jasper"));
    // a company without settings
    EXPECT_TRUE(ServidorRelatorios(123456).host.isEmpty());
}

TEST_F(VisualizadorRelatoriosTest, LeitorIniciadoComOEndereco)
{
    // With a database server set, its host would stand in for the missing report server and the
    // first failure below would not occur.
    ServidorBanco.clear();
    ParceiroUsuarioLogado = 31;
    TRelatorioVisualizador r(QStringLiteral("zb_lista_funcionario"));
    r.AdicionarParametro(QStringLiteral("P_FILTRO"), QStringLiteral("a b"));

    // no server configured
    try {
        // Server and viewer program are both missing here, and the message names the server, so
        // that check comes first.
        AbrirLeitorRelatorios(r, frVisualizar);
        ADD_FAILURE() << "started without a server";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("O servidor de relatórios não está configurado"))) << e.what();
    }
    // With a server configured, the next attempt gets as far as looking for the program.
    ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = '127.0.0.1', conf_jasper_porta = 8089, conf_jasper_caminho = 'relatorio' "
                                   "where confempparcod = 9100"));
    // no viewer program
    EXPECT_EQ(ProgramaVisualizador(), m_programa.filePath(QStringLiteral("visualizador_relatorios")));
    try {
        AbrirLeitorRelatorios(r, frVisualizar);
        ADD_FAILURE() << "started a missing viewer";
    } catch (const Excecao &e) {
        // named as the README names it, without the machine's folders
        EXPECT_EQ(e.mensagem(), QStringLiteral("O visualizador de relatórios não foi encontrado: \"visualizador_relatorios\" na pasta do programa."));
        EXPECT_FALSE(e.mensagem().contains(m_programa.path()));
    }

    CriarProgramaTeste(m_programa.filePath(QStringLiteral("visualizador_relatorios")), kProgramaQueAnota);
    AbrirLeitorRelatorios(r, frPDF);
    // The viewer runs as a separate process, so its note of the call may arrive after
    // AbrirLeitorRelatorios returns.
    ASSERT_TRUE(EsperarChamadasPasta(m_programa.path(), 1));
    const QStringList argumentos = ChamadasPasta(m_programa.path());
    // ASSERT rather than EXPECT, because front() on an empty list is undefined.
    ASSERT_EQ(argumentos.size(), 1);
    // The note holds the program's name, a bar and its single argument. The blank in "a b" arrives
    // as %20, and frPDF as formato=PDF.
    EXPECT_EQ(argumentos.front(),
              QStringLiteral("visualizador_relatorios|http://127.0.0.1:8089/relatorio?relatorio=zb_lista_funcionario&formato=PDF&P_USU=31&P_FILTRO=a%20b"));
    ParceiroUsuarioLogado = 0;
}

} // namespace
