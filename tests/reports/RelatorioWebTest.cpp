// The web report server: the address read for every request (the setting first), the URL
// with every key and value encoded, the PDF written whole and opened, nothing left by a
// failed, cut or timed-out answer or by closing the window mid-fetch, and the report filter
// windows' route through AbrirVisualizadorRelatorio.
#include "framework/core/Excecao.h"
#include "framework/db/DadosConexao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"
#include "reports/FormBaseRelJasper.h"
#include "reports/FormNavegador.h"
#include "reports/RelatorioWebBrowser.h"
#include "reports/VisualizadorResultado.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/ServidorHttpStub.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <type_traits>

namespace {

// The report base window and the report browser show their results through one viewer widget.
static_assert(std::is_same_v<decltype(TFormNavegador::WebBrowser1), TVisualizadorResultado *>);
static_assert(std::is_same_v<decltype(TFormBaseRelJasper::WebBrowser1), TVisualizadorResultado *>);

// The exact target the stub answers on. P_USU=15 comes from the user SetUp logs in, and P_OBS is
// the text "A & B=C" with its space, "&" and "=" escaped as %20, %26 and %3D, so the value cannot
// split into a second pair.
const QString kAlvo = QStringLiteral("/jasperphp/gerarRelatorio.php?relatorio=zb_x&formato=pdf&P_USU=15&P_OBS=A%20%26%20B%3DC");

class RelatorioWebTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9128, 'EMPRESA WEB') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9128) on conflict do nothing"));
        // configurar only updates, so this row has to exist first; without it the address would
        // never be stored and the server lookup would find nothing for company 9128.
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (9128) on conflict do nothing"));
        configurar(QStringLiteral("127.0.0.1"), m_stub.porta());
        EmpresaAtual = 9128;
        ParceiroUsuarioLogado = 15;
        // ServidorBanco is a global that the tests overwrite. The old value is kept here and put
        // back in TearDown.
        m_servidorBanco = ServidorBanco;
        // A socket path gives no host to fall back on, so in these tests the report address can
        // come only from the conf row, unless a test changes it.
        ServidorBanco = QStringLiteral("/run/postgresql");
        RegistrarRelatorioWeb();
        // The limit is static and so shared by the windows of the whole process. Three seconds
        // keeps a hanging test short; TearDown sets 120000 again.
        TFormNavegador::TempoLimiteMs = 3000;
    }
    void TearDown() override
    {
        ServidorBanco = m_servidorBanco;
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
        DefinirEnderecoRelatorioWeb({});
        DefinirAberturaVisualizadorRelatorio({});
        TFormNavegador::TempoLimiteMs = 120000;
    }
    // Takes effect for the next browser built, since the address is read again for each one. A
    // null address with port 0 is how a test takes the setting away.
    void configurar(const QString &ip, int porta)
    {
        ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = :0, conf_jasper_porta = :1, conf_jasper_caminho = '' where confempparcod = 9128"),
                        {ip, porta});
    }
    // Names of the report files now in the temporary folder. Tests compare the list before and
    // after instead of expecting it empty, so files left there earlier do not fail them.
    static QStringList temporarios()
    {
        return QDir::temp().entryList({QStringLiteral("zorvane-relatorio-*")}, QDir::Files);
    }
    ServidorHttpStub m_stub;
    QString m_servidorBanco;
};

TEST_F(RelatorioWebTest, PDFChegaInteiroEAbertoPeloDesktop)
{
    // 9 + 200000 + 7 = 200016 bytes, large enough not to arrive in a single read, so a file
    // written from the first piece alone would differ in the comparison below.
    QByteArray pdf("%PDF-1.4\n");
    pdf += QByteArray(200000, 'x') + "\n%%EOF\n";
    m_stub.definir(kAlvo, RespostaStub::texto(pdf, "application/pdf"));
    DesktopTeste desktop(QStringLiteral("file"));
    TRelatorioWebBrowser r(QStringLiteral("zb_x"));
    r.AdicionarParametro(QStringLiteral("P_OBS"), QStringLiteral("A & B=C"));
    // Full equality also fixes the order: report, format, user, then the added parameter. The user
    // pair is put in by the browser itself, as the test adds only P_OBS.
    EXPECT_EQ(r.MontarURL(1).toString(QUrl::FullyEncoded), m_stub.base() + kAlvo);
    EXPECT_TRUE(r.MontarURL(2).toString().contains(QStringLiteral("&formato=xls&")));
    EXPECT_FALSE(r.MontarURL(7).toString().contains(QStringLiteral("formato"))) << "no format pair, no empty pair";
    EXPECT_FALSE(r.MontarURL(7).toString().contains(QStringLiteral("&&")));

    // QPointer because the window is deleted after it closes. Exibir returns while the fetch is
    // still running; the answer can be handled only once the event loop runs.
    QPointer<TFormNavegador> f = r.Exibir(1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Visualizador de Relatórios Jasper"));
    // the white loading panel in front while it fetches, the viewer once the report is in
    EXPECT_TRUE(f->PanelCarregando->isVisibleTo(f));
    // isVisibleTo asks whether the panel would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(f->PanelWebBrowser->isVisibleTo(f));
    // Attaching the spy after Exibir loses no signal, because no events are processed between the
    // two lines.
    QSignalSpy fim(f.data(), &TFormNavegador::Terminou);
    // The wait is longer than the 3000 ms limit, so a timed-out fetch shows up as a false argument
    // with its text instead of as a missing signal.
    ASSERT_TRUE(fim.wait(10000));
    EXPECT_TRUE(fim.front().front().toBool()) << f->Situacao().toStdString();
    EXPECT_FALSE(f->PanelCarregando->isVisibleTo(f));
    EXPECT_TRUE(f->PanelWebBrowser->isVisibleTo(f));
    EXPECT_EQ(f->WebBrowser1->Arquivo(), f->ArquivoGerado());
    EXPECT_EQ(f->Situacao(), QStringLiteral("Relatório gerado em %1.").arg(QDir::toNativeSeparators(f->ArquivoGerado())));
    // One request, and its target is the one MontarURL gave: the address shown by the browser
    // object and the address fetched are the same.
    EXPECT_EQ(m_stub.pedidos(), QStringList{kAlvo});
    ASSERT_EQ(desktop.abertas.size(), 1);
    const QString arquivo = desktop.abertas.front().toLocalFile();
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral(".pdf")));
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    // The file is read without text translation, so the comparison is byte for byte.
    EXPECT_EQ(lido.readAll(), pdf);
    lido.close();

    // "Atualizar" asks again
    f->tbAtualizar->click();
    // A fresh spy, so the signal of the first fetch is not taken for the second. It may come after
    // the click for the same reason as above: the answer needs the event loop.
    QSignalSpy outra(f.data(), &TFormNavegador::Terminou);
    ASSERT_TRUE(outra.wait(10000));
    EXPECT_EQ(m_stub.pedidos().size(), 2);
    EXPECT_EQ(desktop.abertas.size(), 2);
    // A successful report stays on disk after it is opened, so the test deletes what the desktop
    // was handed.
    for (const QUrl &u : desktop.abertas) QFile::remove(u.toLocalFile());
    f->close();
}

TEST_F(RelatorioWebTest, EnderecoLidoACadaPedidoConfiguracaoPrimeiro)
{
    // the setting wins over the database host, and a change counts at once
    ServidorBanco = QStringLiteral("db.empresa.local");
    // A new object is built for each check because the address is read when the browser is built;
    // both sources are set here, so the result shows which one wins.
    EXPECT_EQ(TRelatorioWebBrowser(QStringLiteral("zb_x")).Servidor().host, QStringLiteral("127.0.0.1"));
    configurar(QString(), 0);
    EXPECT_EQ(TRelatorioWebBrowser(QStringLiteral("zb_x")).Servidor().host, QStringLiteral("db.empresa.local"));
    // no address and a socket database: the three-line message, no request
    ServidorBanco = QStringLiteral("/run/postgresql");
    // try/catch instead of EXPECT_THROW, since the wording of the message is part of what is
    // checked. The constructor itself throws, before any URL can be built.
    try {
        TRelatorioWebBrowser r(QStringLiteral("zb_x"));
        ADD_FAILURE() << "built without an address";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Os relatórios Jasper não estão configurados no sistema.\n"
                                               "Acesse a rotina \"Parametros\" na aba \"Relatórios Jasper\" para realizar a configuração.\n"
                                               "Preencha o campo \"IP Servidor\"."));
    }
    EXPECT_THROW(AbrirVisualizadorRelatorio(QStringLiteral("kx_tabpreco"), QStringLiteral("formato=pdf&")), Excecao);
    // Gives the event loop time to deliver a request sent by mistake; without it the empty list
    // would prove nothing.
    QTest::qWait(50);
    EXPECT_TRUE(m_stub.pedidos().isEmpty());
}

TEST_F(RelatorioWebTest, RespostaFalhaCortadaOuAtrasadaNaoDeixaArquivo)
{
    const QStringList antes = temporarios();
    // Three ways to fail: an error status, a connection closed without an answer, and silence,
    // which ends only when the time limit runs out.
    struct Caso {
        const char *caso;
        RespostaStub resposta;
    } casos[] = {
        {"server error", RespostaStub::json("erro", 500)},
        {"connection dropped", RespostaStub::queda()},
        {"no answer in time", RespostaStub::silencio()},
    };
    // Set before the windows are opened. The silent case then costs 800 ms, well inside the 10
    // second wait.
    TFormNavegador::TempoLimiteMs = 800;
    DesktopTeste desktop(QStringLiteral("file"));
    for (const Caso &c : casos) {
        // Replaces the answer for the same target, so the parameters below have to produce kAlvo
        // exactly or the stub would not give this answer.
        m_stub.definir(kAlvo, c.resposta);
        TRelatorioWebBrowser r(QStringLiteral("zb_x"));
        r.AdicionarParametro(QStringLiteral("P_OBS"), QStringLiteral("A & B=C"));
        QPointer<TFormNavegador> f = r.Exibir(1);
        QSignalSpy fim(f.data(), &TFormNavegador::Terminou);
        ASSERT_TRUE(fim.wait(10000)) << c.caso;
        EXPECT_FALSE(fim.front().front().toBool()) << c.caso;
        // Only the fixed beginning is compared, because what follows differs with the kind of
        // failure.
        EXPECT_TRUE(f->Situacao().startsWith(QStringLiteral("Não foi possível obter o relatório: "))) << c.caso << f->Situacao().toStdString();
        EXPECT_TRUE(f->ArquivoGerado().isEmpty()) << c.caso;
        f->close();
    }
    EXPECT_TRUE(desktop.abertas.isEmpty());
    EXPECT_EQ(temporarios(), antes);

    // closed while it fetches: the request stops, nothing arrives later
    m_stub.definir(kAlvo, RespostaStub::silencio());
    TRelatorioWebBrowser r(QStringLiteral("zb_x"));
    r.AdicionarParametro(QStringLiteral("P_OBS"), QStringLiteral("A & B=C"));
    QPointer<TFormNavegador> f = r.Exibir(1);
    EXPECT_TRUE(f->Carregando());
    f->close();
    // Closing deletes the window, not just hides it, and the pointer turns null once the event
    // loop has run the deletion.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 2000));
    // Longer than the 800 ms limit still in force, so a request or timer that outlived the window
    // would act during this wait.
    QTest::qWait(1200);
    EXPECT_TRUE(desktop.abertas.isEmpty());
    EXPECT_EQ(temporarios(), antes);
}

TEST_F(RelatorioWebTest, JanelaDeFiltrosAbreOEndereco)
{
    // The desktop is watched for "http" here, not "file": an html report goes to the browser as an
    // address and is not downloaded.
    DesktopTeste navegador(QStringLiteral("http"));
    // The user pair is supplied by the caller this time. The expected address holds it once, with
    // "JOSE & CIA" encoded and without the 15 of the logged user.
    const QString parametros = ParametroURL(QStringLiteral("formato"), QStringLiteral("html")) + ParametroURL(QStringLiteral("P_USU"), QStringLiteral("JOSE & CIA")) +
                               ParametroURL(QStringLiteral("P_EMP"), QStringLiteral("1"));
    EXPECT_EQ(EnderecoVisualizadorRelatorio(QStringLiteral("kx_tabpreco_paisagem"), parametros),
              m_stub.base() + QStringLiteral("/jasperphp/gerarRelatorio.php?relatorio=kx_tabpreco_paisagem&formato=html&P_USU=JOSE%20%26%20CIA&P_EMP=1"));
    QPointer<QWidget> w = AbrirVisualizadorRelatorio(QStringLiteral("kx_tabpreco_paisagem"), parametros);
    ASSERT_TRUE(w);
    ASSERT_EQ(navegador.abertas.size(), 1);
    EXPECT_EQ(navegador.abertas.front().toString(QUrl::FullyEncoded),
              m_stub.base() + QStringLiteral("/jasperphp/gerarRelatorio.php?relatorio=kx_tabpreco_paisagem&formato=html&P_USU=JOSE%20%26%20CIA&P_EMP=1"));
    // the viewer says where the page went; nothing was fetched here
    auto *f = qobject_cast<TFormNavegador *>(w.data());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->WebBrowser1->Texto(), QStringLiteral("O relatório foi aberto no navegador."));
    EXPECT_TRUE(f->PanelWebBrowser->isVisibleTo(f));
    EXPECT_TRUE(f->ArquivoGerado().isEmpty());
    EXPECT_TRUE(m_stub.pedidos().isEmpty());
    w->close();
}

} // namespace

namespace {

// An answer that announces more than it sends and then closes: no file, no opening.
TEST_F(RelatorioWebTest, RespostaCortadaNoMeioNaoDeixaArquivo)
{
    // A bare socket server, because the answer has to announce a false length.
    QTcpServer servidor;
    // Listening without a port lets the system pick a free one; configurar then stores that
    // number.
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [&servidor] {
        QTcpSocket *s = servidor.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            // The header promises 100000 bytes and the body has 15. Status and content type are
            // those of a good report, so the missing bytes are the only sign of failure.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nContent-Length: 100000\r\n\r\n%PDF-1.4 metade");
            s->flush();
            // Closes after the pending bytes are written, so the client does get the beginning of
            // the file before the end of the connection.
            s->disconnectFromHost();
        });
    });
    configurar(QStringLiteral("127.0.0.1"), servidor.serverPort());
    const QStringList antes = temporarios();
    DesktopTeste desktop(QStringLiteral("file"));
    TRelatorioWebBrowser r(QStringLiteral("zb_x"));
    QPointer<TFormNavegador> f = r.Exibir(1);
    QSignalSpy fim(f.data(), &TFormNavegador::Terminou);
    ASSERT_TRUE(fim.wait(10000));
    EXPECT_FALSE(fim.front().front().toBool()) << f->Situacao().toStdString();
    EXPECT_TRUE(f->ArquivoGerado().isEmpty());
    EXPECT_TRUE(desktop.abertas.isEmpty());
    EXPECT_EQ(temporarios(), antes);
    f->close();
}

} // namespace
