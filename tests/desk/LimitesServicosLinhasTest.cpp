// The three LAN line clients (basket reservation, backup, PC import) against a service on
// 127.0.0.1 that never stops talking, or talks just within or just past the reply's bound:
// each ends with its figures, holds little while it reads, and keeps or writes nothing of a
// reply it refused.
#include "desk/ReservaCesta.h"
#include "desk/ReservaCestaTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/net/ClienteLinhasTCP.h"
#include "shell/ClienteBackup.h"
#include "shell/ClienteImportacaoPC.h"
#include "shell/LogExecucao.h"
#include "support/BancoTeste.h"
#include "support/Espera.h"
#include "support/ServidorLinhasStub.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

namespace {

enum class QualCliente { Reserva, Backup, Importacao };
enum class Fim { Aceita, Linhas, Caracteres, Tempo };

// The figures the test gives each client: the reservation keeps its own reply bound, the
// backup and the import get one smaller than an import batch; the exchange's time is short.
constexpr int kTrocaTesteMs = 1500;
constexpr int kLinhasTeste = 300;
constexpr qint64 kCaracteresTeste = 1000000;
constexpr int kProdutoBase = 960000;

TLimitesLinhasTCP limitesTeste()
{
    return {3000, 1000, kTrocaTesteMs, kLinhasTeste, kCaracteresTeste};
}

int linhasDaResposta(QualCliente c) { return c == QualCliente::Reserva ? TConfiguracaoReservaCesta().linhasResposta : kLinhasTeste; }
qint64 caracteresDaResposta(QualCliente c) { return c == QualCliente::Reserva ? TConfiguracaoReservaCesta().caracteresResposta : kCaracteresTeste; }

QString terminador(QualCliente c) { return c == QualCliente::Backup ? FimBackup : QStringLiteral("fim"); }

// The i-th line of a reply: a product for the import, a progress line for the others.
QString linhaDaResposta(QualCliente c, int i)
{
    if (c == QualCliente::Importacao) return QStringLiteral("@pro\t%1\tPRODUTO %2\tUN\t").arg(kProdutoBase + i).arg(i);
    return QStringLiteral("linha %1").arg(i);
}

struct Resultado {
    bool terminou = false;
    bool ok = false;
    QString mensagem;
    int guardadas = 0;          // reply lines kept (reservation), log lines (backup), rows written (import)
    qint64 maiorRetencao = 0;   // the line client's most bytes held at once
    qint64 guardadoCaracteres = 0;   // characters of the reply kept (reservation), rows held unwritten (import)
    int logLinhas = 0;          // lines of the log box
    qint64 logCaracteres = 0;
};

Resultado executarReserva(ServidorLinhasStub &servico)
{
    TConfiguracaoReservaCesta config = ConfigReservaTeste(servico.porta(), 1000);
    config.trocaMs = kTrocaTesteMs;
    const QStringList linhas = LinhasReservaCesta(PedidoReservaTeste(), config);
    TReservaCesta r;
    Espera fim;
    QObject::connect(&r, &TReservaCesta::terminado, [&] { fim.pronto(); });
    r.iniciar(linhas, config);
    Resultado x;
    x.terminou = fim.aguardar(kTrocaTesteMs + 5000);
    x.ok = x.terminou && r.erro().isEmpty();
    x.mensagem = r.erro();
    x.guardadas = int(r.resposta().size());
    x.guardadoCaracteres = r.caracteresResposta();
    x.maiorRetencao = r.conexao().maiorRetencao();
    return x;
}

// Waits for the end of a shell client that shows the service's lines in a log box.
Resultado aguardarComLog(QSignalSpy &fim, TLogExecucao &caixa, const TClienteLinhasTCP &conexao)
{
    Resultado x;
    x.terminou = !fim.isEmpty() || fim.wait(kTrocaTesteMs + 5000);
    if (x.terminou) {
        x.ok = fim[0][0].toBool();
        x.mensagem = fim[0][1].toString();
    }
    caixa.descarregar();
    x.logLinhas = caixa.document()->isEmpty() ? 0 : caixa.document()->blockCount();
    x.logCaracteres = caixa.document()->characterCount();
    x.maiorRetencao = conexao.maiorRetencao();
    return x;
}

Resultado executarBackup(ServidorLinhasStub &agente)
{
    QTemporaryDir pasta;
    QDir(pasta.path()).mkpath(QStringLiteral("zorvane"));
    const QString arquivo = CaminhoArquivoBackup(pasta.path());
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write("[Backup]\nPorta=" + QByteArray::number(agente.porta()) + "\n");
    f.close();
    TLogExecucao log;
    TClienteBackup c;
    c.definirLimites(limitesTeste());
    QObject::connect(&c, &TClienteBackup::logLimpo, &log, &TLogExecucao::limpar);
    QObject::connect(&c, &TClienteBackup::linhaLog, &log, &TLogExecucao::adicionar);
    QSignalSpy fim(&c, &TClienteBackup::terminou);
    c.Executar(arquivo, QStringLiteral("127.0.0.1"));
    Resultado x = aguardarComLog(fim, log, c.conexao());
    x.guardadas = x.logLinhas;
    return x;
}

Resultado executarImportacao(ServidorLinhasStub &servico)
{
    TLogExecucao memo;
    TClienteImportacaoPC c;
    c.definirLimites(limitesTeste());
    QObject::connect(&c, &TClienteImportacaoPC::memoLimpo, &memo, &TLogExecucao::limpar);
    QObject::connect(&c, &TClienteImportacaoPC::linhaMemo, &memo, &TLogExecucao::adicionar);
    QSignalSpy fim(&c, &TClienteImportacaoPC::terminou);
    c.Executar(1, QStringLiteral("127.0.0.1"), servico.porta());   // products
    Resultado x = aguardarComLog(fim, memo, c.conexao());
    x.guardadas = Contar(QStringLiteral("select count(*) from pro where procod > :0"), kProdutoBase);
    x.guardadoCaracteres = c.registrosPendentes();
    return x;
}

class LimitesServicosLinhasTest : public TesteComBanco {
protected:
    void TearDown() override { ExecutarComando(QStringLiteral("delete from pro where procod > :0"), kProdutoBase); }
};

TEST_F(LimitesServicosLinhasTest, ServicoQueNaoParaDeFalarEncerraNoLimite)
{
    struct Caso {
        const char *nome;
        // the reply, after the client's request; n is the client's bound in lines
        std::function<void(ServidorLinhasStub &, QualCliente, int n)> resposta;
        Fim reserva, outros;   // how the reservation ends, and how the backup and the import end
        int guardadas;         // lines kept when accepted (-1: the bound less one)
    };
    const Caso casos[] = {
        {"linhas longas sem fim", [](ServidorLinhasStub &s, QualCliente, int) { s.repetirSemFim(QByteArray(60000, 'x') + '\n'); },
         Fim::Caracteres, Fim::Caracteres, 0},
        // the reservation reads up to the 1000th empty line and keeps nothing
        {"linhas vazias sem fim", [](ServidorLinhasStub &s, QualCliente, int) { s.repetirSemFim("\n"); }, Fim::Aceita, Fim::Linhas, 0},
        // every empty line is within the wait between two lines; the exchange's time is not
        {"linhas vazias devagar", [](ServidorLinhasStub &s, QualCliente, int) { s.repetirSemFim("\r\n", 20); }, Fim::Tempo, Fim::Tempo, 0},
        {"resposta no limite",
         [](ServidorLinhasStub &s, QualCliente c, int n) {
             for (int i = 1; i < n; ++i) s.enviar(linhaDaResposta(c, i));
             s.enviar(terminador(c));
         },
         Fim::Aceita, Fim::Aceita, -1},
        {"resposta uma linha além do limite",
         [](ServidorLinhasStub &s, QualCliente c, int n) {
             for (int i = 1; i <= n; ++i) s.enviar(linhaDaResposta(c, i));
             s.enviar(terminador(c));
         },
         Fim::Linhas, Fim::Linhas, 0},
        {"fim depois de poucas linhas",
         [](ServidorLinhasStub &s, QualCliente c, int) {
             for (int i = 1; i <= 3; ++i) s.enviar(linhaDaResposta(c, i));
             s.enviar(QString()).enviar(terminador(c));
         },
         Fim::Aceita, Fim::Aceita, 3},
    };
    for (const Caso &caso : casos) {
        for (const QualCliente cliente : {QualCliente::Reserva, QualCliente::Backup, QualCliente::Importacao}) {
            const char *nomes[] = {"reserva", "backup", "importação"};
            SCOPED_TRACE(std::string(caso.nome) + " / " + nomes[int(cliente)]);
            const int n = linhasDaResposta(cliente);
            ServidorLinhasStub servico;
            if (cliente == QualCliente::Reserva) servico.esperar(int(LinhasReservaCesta(PedidoReservaTeste(), ConfigReservaTeste(1)).size()));
            if (cliente == QualCliente::Importacao) servico.esperar(2);
            caso.resposta(servico, cliente, n);

            const Resultado r = cliente == QualCliente::Reserva ? executarReserva(servico)
                                : cliente == QualCliente::Backup ? executarBackup(servico)
                                                             : executarImportacao(servico);
            ExecutarComando(QStringLiteral("delete from pro where procod > :0"), kProdutoBase);
            ASSERT_TRUE(r.terminou) << "the exchange must end by itself";
            const Fim esperado = cliente == QualCliente::Reserva ? caso.reserva : caso.outros;
            EXPECT_EQ(r.ok, esperado == Fim::Aceita) << r.mensagem.toStdString();
            switch (esperado) {
            case Fim::Aceita: break;
            case Fim::Linhas: EXPECT_TRUE(r.mensagem.contains(QStringLiteral(" excede %1 linhas.").arg(n))) << r.mensagem.toStdString(); break;
            case Fim::Caracteres:
                EXPECT_TRUE(r.mensagem.contains(QStringLiteral(" excede %1 caracteres.").arg(caracteresDaResposta(cliente)))) << r.mensagem.toStdString();
                break;
            case Fim::Tempo:
                EXPECT_TRUE(r.mensagem.contains(QStringLiteral("não concluiu a resposta em %1 ms.").arg(kTrocaTesteMs))) << r.mensagem.toStdString();
                break;
            }
            // the system's own words before the cause
            const QString inicio = cliente == QualCliente::Reserva
                                       ? QStringLiteral("Reserva não realizada: o serviço de reserva de pedidos não terminou a resposta dentro do limite.\r\n")
                                   : cliente == QualCliente::Backup ? QStringLiteral("Problema no backup! Contate o suporte técnico.\r\n")
                                                                : QStringLiteral("Importação interrompida: ");
            if (!r.ok) {
                EXPECT_TRUE(r.mensagem.startsWith(inicio)) << r.mensagem.toStdString();
            }

            if (r.ok) {
                // the terminator is kept only by the reservation; the empty line by nobody
                int esperadas = caso.guardadas == -1 ? n - 1 : caso.guardadas;
                if (cliente == QualCliente::Reserva && esperadas > 0) ++esperadas;
                EXPECT_EQ(r.guardadas, esperadas) << "accepted whole";
            }
            // a refused reply reserves and imports nothing (the import's bound is under a batch)
            if (!r.ok && cliente != QualCliente::Backup) {
                EXPECT_EQ(r.guardadas, 0);
            }

            // what the clients hold while they read, from their own counters
            EXPECT_LE(r.maiorRetencao, 256 * 1024) << "bytes waiting for a line end";
            EXPECT_LE(r.logLinhas, LinhasLogExecucao);
            EXPECT_LE(r.logCaracteres, qint64(LinhasLogExecucao) * (CaracteresLinhaLogExecucao + 1));
            if (cliente == QualCliente::Reserva) {
                EXPECT_LE(r.guardadoCaracteres, caracteresDaResposta(cliente));
            } else if (cliente == QualCliente::Importacao) {
                EXPECT_LE(r.guardadoCaracteres, TamanhoPadraoLoteImportacao) << "rows held before a write";
            }
        }
    }
}

} // namespace
