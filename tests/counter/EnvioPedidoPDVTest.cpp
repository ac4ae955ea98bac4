// The hand-off of an order to the point-of-sale program, against a line server on 127.0.0.1:
// only "fim" confirms it; silence, a refused connection, a bad port or an over-long line end it
// with a warning, never with the confirmation; the exchange can be cancelled.
#include "counter/EnvioPedidoPDV.h"

#include "support/Espera.h"
#include "support/ServidorLinhasStub.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

// What is left of one exchange once its sender is gone: the outcome, the lines in order of arrival
// and the text for the user.
struct ResultadoTroca {
    ResultadoEnvioPDV resultado;
    QStringList linhas;
    QString texto;
};

// Runs one exchange to its end. The signals are connected before iniciar, so an ending reported
// during the start, as a bad port may cause, is not missed. durante runs before the wait, so it
// should only schedule work and return.
ResultadoTroca Trocar(const TConfiguracaoPDV &c, const std::function<void(TEnvioPedidoPDV &)> &durante = {})
{
    TEnvioPedidoPDV envio;
    QStringList linhas;
    Espera fim;
    QObject::connect(&envio, &TEnvioPedidoPDV::linhaRecebida, [&](const QString &l) { linhas << l; });
    QObject::connect(&envio, &TEnvioPedidoPDV::terminado, [&] { fim.pronto(); });
    envio.iniciar(c);
    if (durante) durante(envio);
    // Ten seconds is well above the one or two second limits used here; the test with a 30 second
    // limit cancels early instead.
    EXPECT_TRUE(fim.aguardar(10000));
    return {envio.resultado(), linhas, envio.textoResultado()};
}

TConfiguracaoPDV Local(quint16 porta, int limite = 2)
{
    TConfiguracaoPDV c;
    c.host = QStringLiteral("127.0.0.1");
    c.porta = QString::number(porta);
    c.limiteSegundos = limite;
    return c;
}

TEST(EnvioPedidoPDV, SoFimMinusculoConfirma)
{
    ServidorLinhasStub pdv;
    pdv.esperar(1).enviar(QStringLiteral("linha 1")).enviar(QStringLiteral("fim"));
    const ResultadoTroca r = Trocar(Local(pdv.porta()));
    EXPECT_EQ(r.resultado, ResultadoEnvioPDV::Confirmado);
    // The confirming line is reported through linhaRecebida like the others, so it closes the
    // list.
    EXPECT_EQ(r.linhas, (QStringList{QStringLiteral("linha 1"), QStringLiteral("fim")}));
    EXPECT_EQ(r.texto, QStringLiteral("Favor efetivar pedido no PDV."));
    EXPECT_EQ(pdv.recebidas(), QStringList{QStringLiteral("i!")});

    // "FIM" is one more line: the limit ends the exchange, with a warning
    ServidorLinhasStub maiusculo;
    maiusculo.esperar(1).enviar(QStringLiteral("FIM"));
    // The limit is cut to one second because this exchange can end only by running out of time.
    const ResultadoTroca m = Trocar(Local(maiusculo.porta(), 1));
    EXPECT_EQ(m.resultado, ResultadoEnvioPDV::SemConfirmacao);
    EXPECT_EQ(m.linhas, QStringList{QStringLiteral("FIM")});
    EXPECT_NE(m.texto, QStringLiteral("Favor efetivar pedido no PDV."));
}

TEST(EnvioPedidoPDV, FalhasTerminamComAviso)
{
    ServidorLinhasStub longa;
    // Ten bytes over the maximum and properly ended by a newline, so it is the length that fails,
    // not a missing line end.
    longa.esperar(1).enviarBruto(QByteArray(TEnvioPedidoPDV::kTamanhoMaximoLinha + 10, 'x') + '\n');
    struct Caso {
        const char *nome;
        TConfiguracaoPDV config;
    };
    // Port 1 is only a filler: it is cleared here and replaced by text in the next case, so
    // neither configuration holds a usable number.
    TConfiguracaoPDV semPorta = Local(1);
    semPorta.porta.clear();
    TConfiguracaoPDV portaTexto = Local(1);
    portaTexto.porta = QStringLiteral("abc");
    const Caso casos[] = {
        {"porta vazia", semPorta},
        {"porta não numérica", portaTexto},
        {"conexão recusada", Local(ServidorLinhasStub::portaSemServico())},
        {"linha longa demais", Local(longa.porta())},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoTroca r = Trocar(c.config);
        EXPECT_EQ(r.resultado, ResultadoEnvioPDV::Erro);
        EXPECT_FALSE(r.texto.isEmpty());
        EXPECT_NE(r.texto, QStringLiteral("Favor efetivar pedido no PDV."));
    }
}

TEST(EnvioPedidoPDV, SilencioNaoTravaECancelarTermina)
{
    ServidorLinhasStub mudo;   // accepts and never answers
    int eventos = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++eventos; });
    // A tick every 20 ms gives about 15 before the cancel at 300 ms. Asking for more than 5 leaves
    // room for a slow machine, yet still fails if the wait blocks the event loop.
    relogio.start(20);
    // The 30 second limit is far beyond the cancel, so the result must be Cancelado and not
    // SemConfirmacao.
    const ResultadoTroca r = Trocar(Local(mudo.porta(), 30), [](TEnvioPedidoPDV &envio) {
        // Passing envio as the timer's context drops the call if the exchange is destroyed first,
        // so the captured reference is never used after its end.
        QTimer::singleShot(300, &envio, [&envio] { envio.cancelar(); });
    });
    EXPECT_EQ(r.resultado, ResultadoEnvioPDV::Cancelado);
    EXPECT_GT(eventos, 5);   // the event loop kept running while waiting
    EXPECT_NE(r.texto, QStringLiteral("Favor efetivar pedido no PDV."));

    // The same silent server without a cancel: now the one second limit ends the exchange, with a
    // different result.
    const ResultadoTroca limite = Trocar(Local(mudo.porta(), 1));
    EXPECT_EQ(limite.resultado, ResultadoEnvioPDV::SemConfirmacao);
}

TEST(EnvioPedidoPDV, HostEPortaGuardadosPorUsuario)
{
    TConfiguracaoPDV c;
    c.host = QStringLiteral("pdv-loja-1");
    c.porta = QStringLiteral("9100");
    GravarConfiguracaoPDV(c);
    const TConfiguracaoPDV lida = LerConfiguracaoPDV();
    EXPECT_EQ(lida.host, QStringLiteral("pdv-loja-1"));
    EXPECT_EQ(lida.porta, QStringLiteral("9100"));
    // The limit was never set on c, so 60 is what a reader gets when only host and port are filled
    // in.
    EXPECT_EQ(lida.limiteSegundos, 60);
    // Overwrites the stored host and port with an empty configuration, so later readers do not
    // pick up this test's values.
    GravarConfiguracaoPDV({});
}

} // namespace
