/*
 * Exercises the asynchronous ObterHTTP and the waiting ObterHTTPAguardando against a local stub
 * whose paths answer, fail, stay silent or drop the connection. The helper obter turns the
 * asynchronous call into a plain one by waiting for its handler, so most tests only compare the
 * returned fields. The life of the context object governs the request: destroying it cancels the
 * call and the handler does not run.
 */
#include "framework/net/RequisicaoHTTP.h"
#include "support/Espera.h"
#include "support/ServidorHttpStub.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

TRespostaHTTP obter(const QUrl &url, int limiteMs = 3000, const TCabecalhosHTTP &cabecalhos = {})
{
    Espera espera;
    TRespostaHTTP r;
    // Declared after r and espera, so it is destroyed before them: a request still pending is
    // cancelled before the variables its handler writes to are gone.
    QObject contexto;
    ObterHTTP(url, cabecalhos, limiteMs, &contexto, [&](const TRespostaHTTP &resposta) {
        r = resposta;
        espera.pronto();
    });
    // Waits 5 seconds beyond the request's own limit, so the request's timeout comes first and
    // running out here means the handler was not called.
    EXPECT_TRUE(espera.aguardar(limiteMs + 5000)) << "the handler always runs";
    return r;
}

TEST(RequisicaoHTTP, RespostaComCabecalhosEnviados)
{
    ServidorHttpStub stub;
    stub.definir(QStringLiteral("/dados?x=1"), RespostaStub::json(R"({"a":1})"));
    const TRespostaHTTP r = obter(QUrl(stub.base() + QStringLiteral("/dados?x=1")), 3000, {{"Accept", "application/json"}});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.corpo, QByteArray(R"({"a":1})"));
    EXPECT_TRUE(r.erro.isEmpty());
    ASSERT_EQ(stub.pedidos(), QStringList{QStringLiteral("/dados?x=1")});
    EXPECT_EQ(stub.cabecalho(0, "Accept"), QByteArray("application/json"));
}

TEST(RequisicaoHTTP, FalhasTerminamComMensagem)
{
    ServidorHttpStub stub;
    stub.definir(QStringLiteral("/erro"), RespostaStub::json("{}", 500));
    stub.definir(QStringLiteral("/silencio"), RespostaStub::silencio());
    stub.definir(QStringLiteral("/queda"), RespostaStub::queda());
    struct Caso {
        const char *alvo;
        // Stays 0 when no HTTP answer arrived, as with the silent and the dropped connection.
        int status;
        bool esgotou;
        const char *trecho;
    };
    const Caso casos[] = {
        {"/erro", 500, false, "respondeu com o código 500"},
        {"/inexistente", 404, false, "respondeu com o código 404"},
        {"/silencio", 0, true, "Tempo esgotado aguardando resposta de 127.0.0.1"},
        {"/queda", 0, false, "Falha de comunicação com 127.0.0.1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.alvo);
        QElapsedTimer relogio;
        relogio.start();
        // only the silent server has to wait for the limit
        const TRespostaHTTP r = obter(QUrl(stub.base() + QString::fromLatin1(c.alvo)), c.esgotou ? 300 : 5000);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.tempoEsgotado, c.esgotou);
        EXPECT_TRUE(r.erro.contains(QString::fromUtf8(c.trecho))) << r.erro.toStdString();
        if (c.esgotou) {
            EXPECT_LT(relogio.elapsed(), 3000);
        }
    }
}

TEST(RequisicaoHTTP, EnderecoInvalidoNaoFazPedido)
{
    // The ftp address has a scheme the service does not take, and "nada" has neither scheme nor
    // host; both must fail with the same opening words.
    for (const char *url : {"", "ftp://127.0.0.1/x", "nada"}) {
        const TRespostaHTTP r = obter(QUrl(QString::fromLatin1(url)));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.erro.startsWith(QStringLiteral("Endereço de serviço inválido"))) << url;
    }
}

TEST(RequisicaoHTTP, ContextoDestruidoCancelaSemChamar)
{
    ServidorHttpStub stub;
    stub.definir(QStringLiteral("/silencio"), RespostaStub::silencio());
    bool chamado = false;
    // Held by pointer so that the test can destroy it while the request is still under way.
    auto contexto = std::make_unique<QObject>();
    ObterHTTP(QUrl(stub.base() + QStringLiteral("/silencio")), {}, 200, contexto.get(), [&](const TRespostaHTTP &) { chamado = true; });
    Espera pedidoChegou;
    QTimer verificar;
    // Polls every 5 ms until the stub has seen the request. Destroying the context earlier might
    // cancel before anything was sent and prove less.
    QObject::connect(&verificar, &QTimer::timeout, [&] {
        if (!stub.pedidos().isEmpty()) pedidoChegou.pronto();
    });
    verificar.start(5);
    ASSERT_TRUE(pedidoChegou.aguardar());
    contexto.reset();
    Espera depois; // past the time limit the handler would have run
    // The request's limit is 200 ms, so 400 ms leaves time for a timeout that was not cancelled to
    // reach the handler.
    QTimer::singleShot(400, [&] { depois.pronto(); });
    depois.aguardar();
    EXPECT_FALSE(chamado);
}

TEST(RequisicaoHTTP, AguardandoDevolveResposta)
{
    ServidorHttpStub stub;
    stub.definir(QStringLiteral("/a"), RespostaStub::texto("ola"));
    const TRespostaHTTP r = ObterHTTPAguardando(QUrl(stub.base() + QStringLiteral("/a")), {}, 3000);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.corpo, QByteArray("ola"));
}

} // namespace
