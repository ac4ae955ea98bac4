/*
 * Runs the backup client, alone and inside its window, against a stub agent that plays scripted
 * lines on a local port. A run reads an INI file naming that port, connects, passes on the lines
 * it receives and reports its end through terminou. The helper executar gathers those signals into
 * one record for the tests without a window. The window tests also need the database, since the
 * installation folder comes from the company's row. The stub is created before the INI file
 * because its port goes into the text.
 */
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "shell/ClienteBackup.h"
#include "shell/FormBckUp.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/ServidorLinhasStub.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <string_view>

namespace {

const QString Problema = QStringLiteral("Problema no backup! Contate o suporte técnico.\r\n");

// The zorvane subfolder is made first because QFile does not create missing folders. WriteOnly
// truncates, so a second call replaces the earlier content, and the file is closed when f goes out
// of scope, before the caller uses the returned path.
QString gravarInicio(const QTemporaryDir &pasta, const QByteArray &conteudo)
{
    QDir(pasta.path()).mkpath(QStringLiteral("zorvane"));
    const QString arquivo = CaminhoArquivoBackup(pasta.path());
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return arquivo;
}

struct Execucao {
    QStringList log;
    bool ok = false;
    QString mensagem;
};

Execucao executar(const QString &arquivo, int esperaMs = 5000)
{
    TClienteBackup c;
    c.definirTempos(5000, esperaMs);
    Execucao e;
    // logLimpo empties the list, so log ends up holding just the lines that came after the last
    // clearing.
    QObject::connect(&c, &TClienteBackup::logLimpo, [&] { e.log.clear(); });
    QObject::connect(&c, &TClienteBackup::linhaLog, [&](const QString &l) { e.log << l; });
    QSignalSpy fim(&c, &TClienteBackup::terminou);
    c.Executar(arquivo, QStringLiteral("127.0.0.1"));
    // A failure such as a missing file is reported inside Executar itself. Waiting then would look
    // for a second terminou and run into the 5 s limit, so the wait is skipped once the spy holds
    // a signal.
    if (fim.isEmpty()) {
        EXPECT_TRUE(fim.wait(5000));
    }
    if (!fim.isEmpty()) {
        e.ok = fim[0][0].toBool();
        e.mensagem = fim[0][1].toString();
    }
    EXPECT_FALSE(c.emAndamento());
    return e;
}

TEST(ClienteBackup, MostraAsLinhasDoAgenteAteOFim)
{
    ServidorLinhasStub agente;
    // The bare line break and the closing z!!! are both absent from the expected log: an empty
    // line is dropped, and z!!! ends the run with success without being shown.
    agente.enviar(QStringLiteral("Iniciando backup")).enviar(QStringLiteral("Copiando tabelas")).enviarBruto("\r\n")
        .enviar(QStringLiteral("Backup concluído")).enviar(QStringLiteral("z!!!"));
    QTemporaryDir pasta;
    const QString arquivo = gravarInicio(pasta, "[Backup]\r\nPorta=" + QByteArray::number(agente.porta()) + "\r\n");
    const Execucao e = executar(arquivo);
    EXPECT_TRUE(e.ok) << e.mensagem.toStdString();
    EXPECT_EQ(e.log, (QStringList{QStringLiteral("Iniciando backup"), QStringLiteral("Copiando tabelas"), QStringLiteral("Backup concluído")}));
    EXPECT_TRUE(agente.recebidas().isEmpty()) << "connecting is the request";
}

TEST(ClienteBackup, FalhasDaoMensagemClara)
{
    // Two ways to fail after a first line: mudo sends no more, so the client must give up by its
    // own time limit, while interrompido closes before z!!! and must be reported as a lost
    // connection.
    ServidorLinhasStub mudo;
    mudo.enviar(QStringLiteral("Iniciando backup"));
    ServidorLinhasStub interrompido;
    interrompido.enviar(QStringLiteral("Iniciando backup")).fechar();
    QTemporaryDir pasta;
    const QString arquivo = CaminhoArquivoBackup(pasta.path());
    // Section and key are written here in another case and with bare line feeds, unlike [Backup]
    // and Porta in the test above, so both spellings have to be read.
    auto porta = [](quint16 p) { return "[BACKUP]\nporta=" + QByteArray::number(p) + "\n"; };
    struct Caso {
        const char *nome;
        QByteArray ini;   // empty: no file
        QString mensagem; // whole message, or its start when parcial
        bool parcial;
        QString log;      // first line of the log
    };
    // A missing file and a missing port give their message alone; the other failures put Problema
    // in front of theirs.
    const Caso casos[] = {
        {"sem arquivo", {}, QStringLiteral("Não foi possível encontrar o arquivo:") + arquivo, false, QStringLiteral("Acessando arquivo: ") + arquivo},
        {"sem seção", "[Outra]\nPorta=1\n", QStringLiteral("Não foi possível obter a porta do arquivo:") + arquivo, false, QStringLiteral("Acessando arquivo: ") + arquivo},
        {"porta não numérica", "[Backup]\nPorta=abc\n", Problema + QStringLiteral("\"abc\" não é uma porta válida."), false, QStringLiteral("Acessando arquivo: ") + arquivo},
        {"agente morto", porta(ServidorLinhasStub::portaSemServico()), Problema + QStringLiteral("Não foi possível conectar em 127.0.0.1:"), true, QStringLiteral("Acessando arquivo: ") + arquivo},
        {"agente mudo", porta(mudo.porta()), Problema + QStringLiteral("Tempo esgotado aguardando resposta de 127.0.0.1:"), true, QStringLiteral("Iniciando backup")},
        {"agente caiu", porta(interrompido.porta()), Problema + QStringLiteral("A conexão com 127.0.0.1:"), true, QStringLiteral("Iniciando backup")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(arquivo);
        if (!c.ini.isEmpty()) gravarInicio(pasta, c.ini);
        // The silent agent gets a 300 ms limit. With 5000 the client's time limit and the 5 s wait
        // in executar would run out at about the same moment, and the test could miss terminou.
        const Execucao e = executar(arquivo, std::string_view(c.nome) == "agente mudo" ? 300 : 5000);
        EXPECT_FALSE(e.ok);
        if (c.parcial) {
            EXPECT_TRUE(e.mensagem.startsWith(c.mensagem)) << e.mensagem.toStdString();
        } else {
            EXPECT_EQ(e.mensagem, c.mensagem);
        }
        EXPECT_EQ(e.log.value(0), c.log) << "the lines before the connection go once the agent answers";
    }
}

TEST(ClienteBackup, ArquivoDaInstalacaoOuDoPrograma)
{
    EXPECT_EQ(CaminhoArquivoBackup(QStringLiteral("/opt/zv")), QStringLiteral("/opt/zv/zorvane/startZorvane.INI"));
    EXPECT_EQ(CaminhoArquivoBackup(QStringLiteral("  ")), QDir(PastaPrograma()).filePath(QStringLiteral("zorvane/startZorvane.INI")));
    GravarRegistroUsuario(ChaveHostBackup, QStringLiteral("agente.local"));
    EXPECT_EQ(HostBackup(), QStringLiteral("agente.local"));
    GravarRegistroUsuario(ChaveHostBackup, QString());
    EXPECT_EQ(HostBackup(), QStringLiteral("127.0.0.1")) << "the test database is reached by a local socket";
}

// Gives the tests company 1, with a fresh temporary directory as its installation folder. The base
// SetUp runs first because the inserts need its database. The dialog responder is a shared
// instance, so what an earlier test left in it is cleared.
class FormBckUpTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (1, 'EMPRESA')"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (1)"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod, confdirinst) values (1, :0)"), pasta.path());
        EmpresaAtual = 1;
    }
    QToolButton *botao(QWidget *janela, const QString &texto)
    {
        for (QToolButton *b : janela->findChildren<QToolButton *>())
            if (b->text() == texto) return b;
        return nullptr;
    }
    QTemporaryDir pasta;
};

TEST_F(FormBckUpTest, ExecutaEMostraOLog)
{
    ServidorLinhasStub agente;
    agente.enviar(QStringLiteral("Gerando cópia")).enviar(QString()).enviar(QStringLiteral("z!!!"));
    gravarInicio(pasta, "[Backup]\nPorta=" + QByteArray::number(agente.porta()) + "\n");
    // QPointer turns null when the window is destroyed, which lets the end of the test see that
    // Sair really deleted it.
    QPointer<TFormBckUp> janela = new TFormBckUp;
    janela->show();
    EXPECT_EQ(FormBckUp, janela.data());
    QToolButton *executar = botao(janela, QStringLiteral("&Executar"));
    ASSERT_NE(executar, nullptr);
    EXPECT_EQ(executar->toolTip(), QStringLiteral("Executa Backup do Banco de Dados"));
    auto *cliente = janela->findChild<TClienteBackup *>();
    QSignalSpy fim(cliente, &TClienteBackup::terminou);
    executar->click();
    EXPECT_FALSE(executar->isEnabled()) << "one request at a time";
    ASSERT_TRUE(fim.wait(5000)) << janela->log().toStdString() << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    EXPECT_EQ(janela->log(), QStringLiteral("Gerando cópia"));
    EXPECT_TRUE(executar->isEnabled());
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());

    botao(janela, QStringLiteral("&Sair"))->click();
    // The deletion is queued as a deferred delete, and no event loop is running here to deliver
    // it, so it is sent by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(FormBckUp, nullptr);
}

// A company whose installation folder is a relative name ("nfe/arquivo" in the demo) keeps its
// start file in the program's data folder, as every other reader of that folder finds it; the
// backup never looks for it beside whatever folder the program was started from.
TEST_F(FormBckUpTest, PastaRelativaDaInstalacaoNaPastaDeDadosDoPrograma)
{
    const QString relativa = QStringLiteral("instalacao_relativa_backup");
    ExecutarComando(QStringLiteral("update conf set confdirinst = :0 where confempparcod = 1"), relativa);
    const QString pastaDados = PastaInstalacaoEmpresa(1);
    ASSERT_TRUE(QDir::isAbsolutePath(pastaDados)) << pastaDados.toStdString();
    ASSERT_TRUE(QDir().mkpath(QDir(pastaDados).filePath(QStringLiteral("zorvane"))));
    ServidorLinhasStub agente;
    agente.enviar(QStringLiteral("Gerando cópia")).enviar(QStringLiteral("z!!!"));
    {
        QFile f(CaminhoArquivoBackup(pastaDados));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Backup]\nPorta=" + QByteArray::number(agente.porta()) + "\n");
    }
    QPointer<TFormBckUp> janela = new TFormBckUp;
    janela->show();
    auto *cliente = janela->findChild<TClienteBackup *>();
    QSignalSpy fim(cliente, &TClienteBackup::terminou);
    botao(janela, QStringLiteral("&Executar"))->click();
    ASSERT_TRUE(fim.wait(5000)) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    EXPECT_TRUE(fim.at(0).at(0).toBool()) << fim.at(0).at(1).toString().toStdString();
    EXPECT_EQ(janela->log(), QStringLiteral("Gerando cópia"));
    // This folder lies in the program's data folder, so it is not removed together with the
    // fixture's temporary directory.
    QDir(pastaDados).removeRecursively();
    delete janela;
}

TEST_F(FormBckUpTest, AgenteMudoAvisa)
{
    ServidorLinhasStub agente;
    agente.enviar(QStringLiteral("Gerando cópia"));
    gravarInicio(pasta, "[Backup]\nPorta=" + QByteArray::number(agente.porta()) + "\n");
    // The window takes the waiting limit from this user setting; the short value makes the silent
    // agent fail well inside the 5 s wait below.
    GravarRegistroUsuario(ChaveTempoLimiteBackup, QStringLiteral("300"));
    TFormBckUp *janela = new TFormBckUp;
    auto *cliente = janela->findChild<TClienteBackup *>();
    QSignalSpy fim(cliente, &TClienteBackup::terminou);
    // The reply is queued before the run because the error dialog opens from the event loop, while
    // the test itself is still waiting.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela->Executar();
    ASSERT_TRUE(fim.wait(5000));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Tempo esgotado aguardando resposta")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Problema no backup! Contate o suporte técnico.")));
    EXPECT_EQ(janela->log(), QStringLiteral("Gerando cópia"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    delete janela;
}

TEST_F(FormBckUpTest, LogGuardaAsUltimasLinhasAteOLimite)
{
    constexpr int kLinhas = 100000;
    ServidorLinhasStub agente;
    for (int i = 1; i <= kLinhas; ++i) agente.enviar(QStringLiteral("Copiando objeto %1").arg(i));
    // This makes 100001 lines to show, the last one longer than a shown line may be.
    agente.enviar(QString(5000, u'y')).enviar(QStringLiteral("z!!!"));
    gravarInicio(pasta, "[Backup]\nPorta=" + QByteArray::number(agente.porta()) + "\n");
    TFormBckUp janela;
    janela.show();
    auto *cliente = janela.findChild<TClienteBackup *>();
    QSignalSpy fim(cliente, &TClienteBackup::terminou);
    botao(&janela, QStringLiteral("&Executar"))->click();
    ASSERT_TRUE(fim.wait(30000));
    EXPECT_TRUE(fim[0][0].toBool()) << fim[0][1].toString().toStdString();
    auto *caixa = janela.findChild<QPlainTextEdit *>();
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->document()->blockCount(), LinhasLogExecucao) << "the oldest lines dropped";
    const QStringList log = janela.log().split(u'\n');
    // The cut long line takes one of the LinhasLogExecucao places, so one fewer numbered line
    // remains. With a limit of 1000, for example, they would run from 100000 - 1000 + 2 = 99002 to
    // 100000, which is 999 lines.
    EXPECT_EQ(log.value(0), QStringLiteral("Copiando objeto %1").arg(kLinhas - LinhasLogExecucao + 2));
    EXPECT_EQ(log.value(log.size() - 2), QStringLiteral("Copiando objeto %1").arg(kLinhas));
    // The ellipsis counts towards the limit: one character less of the text plus the mark makes
    // exactly CaracteresLinhaLogExecucao.
    EXPECT_EQ(log.last(), QString(CaracteresLinhaLogExecucao - 1, u'y') + QChar(0x2026)) << "a long line is shown cut";
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

TEST_F(FormBckUpTest, SemArquivoAvisaNaHora)
{
    // No wait is needed in this test: the missing file is found inside Executar, so the dialog has
    // opened and been answered when the call returns. The reply must therefore be ready
    // beforehand.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    TFormBckUp janela;
    janela.Executar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(
        QStringLiteral("Não foi possível encontrar o arquivo:") + CaminhoArquivoBackup(pasta.path())));
    EXPECT_EQ(janela.log(), QStringLiteral("Acessando arquivo: ") + CaminhoArquivoBackup(pasta.path()));
}

} // namespace
