// The separation-map dispatcher: the company's layout, the printer choice, and the marking of
// the loading and its orders done once and only when something printed.
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "logistics/maps/MapaSeparacao.h"
#include "logistics/maps/MapaTeste.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// The tests reach the map through ImprimirMapaSeparacao or MarcarCarregamentoMapeado and then read
// the marks back from the database: the MP row in cars, carsta and pvsta.
class MapaSeparacaoTest : public MapaTeste {
protected:
    void SetUp() override
    {
        MapaTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        // A file left by an earlier test would make QFile::exists() true without this test
        // printing anything.
        QFile::remove(ArquivoMapa());
        // an invoiced and an excluded order of the loading keep their statuses
        Pedido(35206, QStringLiteral("FT"), QString(), {{351, 351, 1, 10}});
        Pedido(35207, QStringLiteral("EX"), QString(), {{351, 351, 1, 10}});
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        MapaTeste::TearDown();
    }
    // Queues the answer for the next printer dialog, so it must run before each print that gets
    // that far. The ASSERT_NE leaves only the lambda, not the test.
    static void EscolherArquivo()
    {
        RespondedorDialogos::instancia().responderCom([](QWidget *d) {
            auto *f = qobject_cast<TFormImpressoras *>(d);
            ASSERT_NE(f, nullptr);
            f->CheckArq->setChecked(true);
            f->BotaoOK->click();
        });
    }
    QString StatusCarregamento() const
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), carregamento)).trimmed();
    }
    // Holds only while the test itself has not changed these statuses; the loop over EX, AT and EF
    // alters carsta and so checks the rows and the order by itself.
    void EsperarNadaMarcado()
    {
        EXPECT_EQ(LinhasMP(carregamento), 0);
        EXPECT_EQ(StatusCarregamento(), QStringLiteral("MT"));
        EXPECT_EQ(StatusPedido(35201), QStringLiteral("MT"));
        EXPECT_EQ(StatusPedido(35203), QStringLiteral("AA"));
    }
};

} // namespace

TEST_F(MapaSeparacaoTest, PrimeiraImpressaoMarcaEReimpressaoSoOsPedidos)
{
    DesktopTeste desktop(QStringLiteral("file"));
    EscolherArquivo();
    ImprimirMapaSeparacao(QString::number(carregamento), QString());
    EXPECT_TRUE(QFile::exists(ArquivoMapa()));
    EXPECT_EQ(StatusCarregamento(), QStringLiteral("MP"));
    EXPECT_EQ(LinhasMP(carregamento), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carsdhf is null"), carregamento), 2)
        << "the earlier row stays open";
    for (int pv : {35201, 35202, 35203}) EXPECT_EQ(StatusPedido(pv), QStringLiteral("MP")) << pv;
    EXPECT_EQ(StatusPedido(35206), QStringLiteral("FT"));
    EXPECT_EQ(StatusPedido(35207), QStringLiteral("EX"));

    // a reprint: the loading and its history stay; an order back at "AA" is mapped again
    ExecutarComando(QStringLiteral("update car set carsta = 'MT' where carcod = :0"), carregamento);
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AA' where pvcod = 35203"));
    EscolherArquivo();
    // With the loading back at MT, a marking that looked at carsta alone would set MP again and
    // add a second row. This print must do neither, though it still marks the orders.
    ImprimirMapaSeparacao(QString::number(carregamento), QString());
    EXPECT_EQ(StatusCarregamento(), QStringLiteral("MT"));
    EXPECT_EQ(LinhasMP(carregamento), 1);
    EXPECT_EQ(StatusPedido(35203), QStringLiteral("MP"));
}

TEST_F(MapaSeparacaoTest, NadaMarcadoQuandoNadaImprime)
{
    auto &r = RespondedorDialogos::instancia();
    // the printer choice cancelled
    r.responder(QStringLiteral("Cancelar"));
    ImprimirMapaSeparacao(QString::number(carregamento), QString());
    EsperarNadaMarcado();

    // a layout the system does not have
    Configurar(QStringLiteral("confmapcarlay = 12"));
    r.responder(QStringLiteral("OK"));
    ImprimirMapaSeparacao(QString::number(carregamento), QString());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("12")));
    EsperarNadaMarcado();
    // Back to a text layout, so that the lists below are refused for what they hold and not for
    // the layout.
    Configurar(QStringLiteral("confmapcarlay = 2"));

    // two loadings for a text layout, or a list that is not numbers: before any output
    for (const char *lista : {"6,7", "6 or 1=1"}) {
        // Only the message box gets an answer: these lists are refused before the printer choice
        // opens. 6,7 is well formed but names two loadings, while 6 or 1=1 is no list of codes.
        r.responder(QStringLiteral("OK"));
        ImprimirMapaSeparacao(QString::fromLatin1(lista), QString());
        EXPECT_TRUE(r.ultimoTexto().contains(MensagemProblemaMapeamento)) << r.ultimoTexto().toStdString();
        EsperarNadaMarcado();
    }

    // a loading the layouts refuse
    for (const char *status : {"EX", "AT", "EF"}) {
        ExecutarComando(QStringLiteral("update car set carsta = :0 where carcod = :1"), QVariantList{QString::fromLatin1(status), carregamento});
        // Two answers in the order the dialogs come: the printer choice, then the refusal. The
        // status is checked only once an output has been chosen.
        EscolherArquivo();
        r.responder(QStringLiteral("OK"));
        ImprimirMapaSeparacao(QString::number(carregamento), QString());
        EXPECT_TRUE(r.ultimoTexto().contains(MensagemMapaIndisponivel)) << status;
        EXPECT_EQ(LinhasMP(carregamento), 0) << status;
        EXPECT_EQ(StatusPedido(35201), QStringLiteral("MT")) << status;
        EXPECT_FALSE(QFile::exists(ArquivoMapa()));
    }
}

TEST_F(MapaSeparacaoTest, UmCarregamentoMapeadoNaoImpedeOsOutros)
{
    const int outro = InserirCarregamento(Empresa1);
    Pedido(35208, QStringLiteral("MT"), QString(), {{351, 351, 1, 10}}, outro);
    MarcarCarregamentoMapeado({carregamento}, {});
    // The first loading already has its MP row; the call must add none for it and still mark the
    // second loading and its order.
    MarcarCarregamentoMapeado({carregamento, outro}, {});
    EXPECT_EQ(LinhasMP(carregamento), 1);
    EXPECT_EQ(LinhasMP(outro), 1);
    EXPECT_EQ(StatusPedido(35208), QStringLiteral("MP"));
    // with no loading, the listed orders of the current company
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AA' where pvcod in (35201, 35203)"));
    MarcarCarregamentoMapeado({}, {35203});
    EXPECT_EQ(StatusPedido(35203), QStringLiteral("MP"));
    EXPECT_EQ(StatusPedido(35201), QStringLiteral("AA"));
}

TEST_F(MapaSeparacaoTest, DuasPrimeirasImpressoesAoMesmoTempoUmaLinhaMP)
{
    auto a = BancoTeste::novaConexao(QStringLiteral("mapa_a"));
    a->iniciarTransacao();
    // The marks stay uncommitted, so the second connection cannot see them and must wait on a lock
    // to learn whether the loading is already mapped.
    MarcarCarregamentoMapeado({carregamento}, {}, a.get());

    // Written by the thread and polled by the test; 0 means B has not reported its process yet.
    std::atomic<int> pidB{0};
    std::thread b([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("mapa_b"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        // Read before the marking, because during it this connection is blocked and can answer
        // nothing.
        pidB = pid.valor(0).toInt();
        conexao->iniciarTransacao();
        MarcarCarregamentoMapeado({carregamento}, {}, conexao.get());
        conexao->confirmarTransacao();
    });
    // A third connection with no transaction open: PostgreSQL keeps one picture of
    // pg_stat_activity for the length of a transaction, which would hide B's later wait.
    auto observador = BancoTeste::novaConexao(QStringLiteral("mapa_observador"));
    QElapsedTimer t;
    t.start();
    bool bloqueado = false;
    // Ends as soon as B waits for a lock, or after 20 seconds, so that a missing wait fails the
    // test instead of hanging it.
    while (!bloqueado && t.elapsed() < 20000) {
        if (pidB != 0) {
            TConsulta q(QStringLiteral("select count(*) from pg_stat_activity where pid = :0 and wait_event_type = 'Lock'"), observador.get());
            q.definirParametros(pidB.load());
            q.abrir();
            bloqueado = q.valor(0).toLongLong() > 0;
        }
        if (!bloqueado) QThread::msleep(5);
    }
    // The commit must come before join(): B waits for a, and joining first would leave both
    // waiting for ever. The checks follow join() because destroying a thread not yet joined ends
    // the program.
    a->confirmarTransacao();
    b.join();
    EXPECT_TRUE(bloqueado) << "the second print never waited for the first";
    EXPECT_EQ(LinhasMP(carregamento), 1);
}

TEST_F(MapaSeparacaoTest, ErroDeImpressaoDepoisDeAbertaAindaMarcaEAvisa)
{
    // a spooler that refuses the job when the output closes
    QTemporaryDir pasta;
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Reads the job to its end before failing, so the sender can write all of it and the error
        // comes only with the exit code 1.
        f.write("#!/bin/sh\ncat > /dev/null\necho 'lp: impressora fora de linha' >&2\nexit 1\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    DefinirProgramaImpressao(lp);
    ExecutarComando(QStringLiteral("delete from impressora"));
    ExecutarComando(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('DEPOSITO', 'fila_mapa')"));
    auto &r = RespondedorDialogos::instancia();
    r.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        // The position of the port in ListPorta is used as the combo index, so both lists must
        // keep the same order.
        f->ComboBox1->setCurrentIndex(int(f->ListPorta.indexOf(QStringLiteral("fila_mapa"))));
        f->BotaoOK->click();
    });
    r.responder(QStringLiteral("OK"));
    ImprimirMapaSeparacao(QString::number(carregamento), QString());
    DefinirProgramaImpressao(QString());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Utilize o ambiente de ReImpressão do Mapa de separação."))) << r.ultimoTexto().toStdString();
    // The loading is marked although the job failed, because the output had already opened; the
    // message points the user to the reprint.
    EXPECT_EQ(LinhasMP(carregamento), 1);
    EXPECT_EQ(StatusPedido(35201), QStringLiteral("MP"));
}
