#include "framework/net/ClienteLinhasTCP.h"
#include "support/Espera.h"
#include "support/ServidorLinhasStub.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Runs the client until it fails or the handler ends it, collecting the lines.
struct Sessao {
    TClienteLinhasTCP cliente;
    QStringList linhas;
    QString falha;
    bool terminou = false;
    QString fim;   // line that ends the exchange
    Espera espera;

    explicit Sessao(int esperaLinhaMs = 5000)
    {
        fim = QStringLiteral("fim");
        cliente.definirTempos(5000, esperaLinhaMs);
        // The line is stored before it is compared, so the closing "fim" is part of linhas too.
        QObject::connect(&cliente, &TClienteLinhasTCP::linhaRecebida, [this](const QString &l) {
            linhas << l;
            if (l == fim) {
                cliente.encerrar();
                terminou = true;
                espera.pronto();
            }
        });
        // A failure is an ending as well: without pronto here the test would sit out the whole
        // wait in rodar.
        QObject::connect(&cliente, &TClienteLinhasTCP::falhou, [this](const QString &m) {
            falha = m;
            terminou = true;
            espera.pronto();
        });
    }
    bool rodar(quint16 porta, const QStringList &enviar = {})
    {
        // Connected before conectar is called, so the signal cannot be missed. The handler keeps
        // its own copy of enviar.
        QObject::connect(&cliente, &TClienteLinhasTCP::conectado, [this, enviar] {
            for (const QString &l : enviar) cliente.enviarLinha(l);
        });
        cliente.conectar(QStringLiteral("127.0.0.1"), porta);
        return espera.aguardar(5000);
    }
};

TEST(ClienteLinhasTCP, LinhasComLFOuCRLFEEnviadasComCRLF)
{
    ServidorLinhasStub stub;
    // The raw bytes mix line endings: "dois" and an empty line end in CRLF, "três" in a bare LF.
    // With "um" and "fim" that makes five lines, the empty one kept in its place.
    stub.esperar(2).enviar(QStringLiteral("um")).enviarBruto("dois\r\n\r\ntr\xc3\xaas\n").enviar(QStringLiteral("fim"));
    Sessao s;
    ASSERT_TRUE(s.rodar(stub.porta(), {QStringLiteral("ImportarCliente"), QStringLiteral("69")}));
    EXPECT_TRUE(s.falha.isEmpty()) << s.falha.toStdString();
    EXPECT_EQ(s.linhas, (QStringList{QStringLiteral("um"), QStringLiteral("dois"), QString(), QStringLiteral("três"), QStringLiteral("fim")}));
    EXPECT_EQ(stub.recebidas(), (QStringList{QStringLiteral("ImportarCliente"), QStringLiteral("69")}));
}

TEST(ClienteLinhasTCP, TextoLatin1EUltimaLinhaSemQuebra)
{
    Sessao s;
    ServidorLinhasStub latin;
    // The literal is split because "d" is a hexadecimal digit and would be read as part of the
    // \xed escape. That byte is "í" in Latin-1 and, followed by "d", is not valid UTF-8. "fim" has
    // no line break, so the close is what completes it.
    latin.enviarBruto(QByteArray("Conclu\xed") + "do\nfim").fechar();
    ASSERT_TRUE(s.rodar(latin.porta()));
    EXPECT_TRUE(s.falha.isEmpty()) << s.falha.toStdString();
    EXPECT_EQ(s.linhas, (QStringList{QStringLiteral("Concluído"), QStringLiteral("fim")}));
}

TEST(ClienteLinhasTCP, ServicoMortoMudoOuInterrompido)
{
    struct Caso {
        const char *nome;
        std::function<void(ServidorLinhasStub &)> roteiro;
        bool semServico;
        const char *trecho;
        // The silent case uses 300 ms, well below the 5000 ms that rodar waits, so the client's
        // own timeout ends the run.
        int esperaLinhaMs;
    };
    const Caso casos[] = {
        {"morto", [](ServidorLinhasStub &) {}, true, "Não foi possível conectar em 127.0.0.1:", 5000},
        {"mudo", [](ServidorLinhasStub &s) { s.enviar(QStringLiteral("começando")); }, false, "Tempo esgotado aguardando resposta de 127.0.0.1:", 300},
        {"interrompido", [](ServidorLinhasStub &s) { s.enviar(QStringLiteral("começando")).fechar(); }, false, "foi encerrada antes do fim", 5000},
        {"linha longa", [](ServidorLinhasStub &s) { s.enviarBruto(QByteArray(70000, 'x')); }, false, "excede 65536 caracteres", 5000},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ServidorLinhasStub stub;
        c.roteiro(stub);
        Sessao s(c.esperaLinhaMs);
        ASSERT_TRUE(s.rodar(c.semServico ? ServidorLinhasStub::portaSemServico() : stub.porta()));
        EXPECT_TRUE(s.falha.contains(QString::fromUtf8(c.trecho))) << s.falha.toStdString();
        EXPECT_FALSE(s.cliente.ativo());
    }
}

TEST(ClienteLinhasTCP, LimitesDaRespostaEDaTroca)
{
    struct Caso {
        const char *nome;
        QStringList resposta;   // then the connection stays open
        // The last three values bound the exchange's time in ms, its lines and its characters. A 0
        // leaves that bound off: three lines pass where the line bound is 0.
        TLimitesLinhasTCP limites;
        const char *falha;      // empty: ends with "fim"
        int linhas;             // lines received in all
    };
    // Holds 2 + 0 + 3 = 5 characters, line breaks not counted, so a bound of 5 passes and a bound
    // of 4 is broken by "fim".
    const QStringList tres{QStringLiteral("ab"), QString(), QStringLiteral("fim")};
    const Caso casos[] = {
        {"linhas no limite, a vazia contada", tres, {5000, 5000, 0, 3, 0}, "", 3},
        {"uma linha além", tres, {5000, 5000, 0, 2, 0}, "excede 2 linhas.", 3},
        {"caracteres no limite", tres, {5000, 5000, 0, 0, 5}, "", 3},
        {"um caractere além", tres, {5000, 5000, 0, 0, 4}, "excede 4 caracteres.", 3},
        // each line comes well within the wait between two lines: the exchange's time ends it
        {"tempo da troca", {QStringLiteral("começando")}, {5000, 5000, 300, 0, 0}, "não concluiu a resposta em 300 ms.", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ServidorLinhasStub stub;
        for (const QString &l : c.resposta) stub.enviar(l);
        Sessao s;
        s.cliente.definirLimites(c.limites);
        ASSERT_TRUE(s.rodar(stub.porta()));
        if (*c.falha) {
            EXPECT_TRUE(s.falha.endsWith(QString::fromUtf8(c.falha))) << s.falha.toStdString();
            EXPECT_TRUE(s.cliente.limiteExcedido());
            EXPECT_FALSE(s.linhas.contains(QStringLiteral("fim"))) << "the line past the bound is not delivered";
        } else {
            EXPECT_TRUE(s.falha.isEmpty()) << s.falha.toStdString();
            EXPECT_EQ(s.linhas, c.resposta);
        }
        // The line that breaks the bound is counted though not delivered: with 2 allowed, the
        // count is 3.
        EXPECT_EQ(s.cliente.linhasRecebidas(), c.linhas);
    }
    // the other failures are no bound passed
    Sessao morto;
    morto.cliente.definirLimites({5000, 5000, 2000, 10, 10});
    ASSERT_TRUE(morto.rodar(ServidorLinhasStub::portaSemServico()));
    EXPECT_FALSE(morto.falha.isEmpty());
    EXPECT_FALSE(morto.cliente.limiteExcedido());
}

TEST(ClienteLinhasTCP, EncerrarNaoEmiteNada)
{
    ServidorLinhasStub stub;
    stub.enviar(QStringLiteral("a"));
    TClienteLinhasTCP c;
    // The stub sends one line and then stays silent, so a 100 ms line limit still running after
    // encerrar would expire inside the 300 ms wait below.
    c.definirTempos(1000, 100);
    QSignalSpy falhou(&c, &TClienteLinhasTCP::falhou);
    QSignalSpy conectou(&c, &TClienteLinhasTCP::conectado);
    c.conectar(QStringLiteral("127.0.0.1"), stub.porta());
    ASSERT_TRUE(conectou.wait(2000));
    c.encerrar();
    EXPECT_FALSE(falhou.wait(300)) << "past the line time limit nothing is reported";
}

} // namespace
