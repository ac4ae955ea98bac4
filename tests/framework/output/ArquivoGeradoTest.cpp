// The one writer of generated files: a name that is a symbolic link is replaced by the file
// (its target never touched, nothing outside the chosen folder changes), a folder that cannot
// be written or does not exist is refused in words before anything is written, and an
// unfinished file leaves nothing behind.
#include "framework/output/ArquivoGerado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The marker returned for a file that cannot be opened keeps a missing file distinct from an empty
// one in the comparisons.
QByteArray lerGerado(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// The three steps stop at the first failure, and a short write counts as one, so commit is reached
// only with the data written whole. On failure the message is taken before f is destroyed; erro is
// left alone on success.
bool gravarGerado(const QString &nome, const QByteArray &dados, QString *erro = nullptr)
{
    TArquivoGerado f(nome);
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size() && f.commit();
    if (!ok && erro) *erro = f.errorString();
    return ok;
}

TEST(ArquivoGeradoTest, LinkSimbolicoSubstituidoAlvoIntocado)
{
    QTemporaryDir escolhida, fora;
    ASSERT_TRUE(escolhida.isValid() && fora.isValid());
    const QString alvo = fora.filePath(QStringLiteral("importante.txt"));
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("NAO MEXER");
    }
    // The targets differ in what following the link would do: overwrite a file, create one, or run
    // into a folder. The outcome must be the same for all three.
    const struct {
        const char *caso;
        QString apontaPara;
    } casos[] = {
        {"link to a file outside", alvo},
        {"dangling link", fora.filePath(QStringLiteral("ainda-nao-existe.txt"))},
        {"link to a folder outside", fora.path()},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The name is numbered, SINTEGRA1.TXT to SINTEGRA3.TXT, so each case starts from its own
        // link.
        const QString nome = escolhida.filePath(QStringLiteral("SINTEGRA%1.TXT").arg(++n));
        ASSERT_TRUE(QFile::link(c.apontaPara, nome));
        QString erro;
        ASSERT_TRUE(gravarGerado(nome, "GERADO\r\n", &erro)) << erro.toStdString();
        EXPECT_FALSE(QFileInfo(nome).isSymLink()) << "the link itself was replaced";
        EXPECT_EQ(lerGerado(nome), QByteArray("GERADO\r\n"));
        EXPECT_EQ(lerGerado(alvo), QByteArray("NAO MEXER"));
        EXPECT_FALSE(QFile::exists(fora.filePath(QStringLiteral("ainda-nao-existe.txt"))));
        // The one file allowed here is importante.txt. Hidden files are listed too, so a temporary
        // file with a leading dot would be counted.
        EXPECT_EQ(QDir(fora.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "nothing written outside the chosen folder";
    }
    // One finished file per case makes three; a fourth would be a leftover temporary.
    EXPECT_EQ(QDir(escolhida.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no file left aside";
}

TEST(ArquivoGeradoTest, PastaSemGravacaoRecusadaEmPalavras)
{
    QTemporaryDir pasta;
    // Permission bits do not stop root from writing, so a folder locked with them would prove
    // nothing there; /sys refuses new files even to root.
    ASSERT_TRUE(pasta.isValid());
    // a folder no one may write in: its permissions for a user, a read-only system folder for root
    const QString travada = getuid() == 0 ? QStringLiteral("/sys") : pasta.filePath(QStringLiteral("travada"));
    if (getuid() != 0) {
        ASSERT_TRUE(QDir().mkdir(travada));
        QFile::setPermissions(travada, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const QString arquivoPasta = pasta.filePath(QStringLiteral("uma-pasta"));
    ASSERT_TRUE(QDir().mkdir(arquivoPasta));
    // Each case pairs a name with the reason expected in the message; the reason quotes the
    // folder, not the file, where the folder is the obstacle.
    const struct {
        const char *caso;
        QString nome;
        QString motivo;
    } casos[] = {
        {"unwritable folder", QDir(travada).filePath(QStringLiteral("LFPD.TXT")),
         QStringLiteral("a pasta \"%1\" não permite gravar arquivos").arg(travada)},
        {"missing folder", pasta.filePath(QStringLiteral("nao/existe/ROI.TXT")),
         QStringLiteral("a pasta \"%1\" não existe.").arg(pasta.filePath(QStringLiteral("nao/existe")))},
        {"the name is a folder", arquivoPasta, QStringLiteral("o nome escolhido é uma pasta.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TArquivoGerado f(c.nome);
        EXPECT_FALSE(f.open(QIODevice::WriteOnly));
        // The message opens with the full chosen name and goes on with the reason, which is
        // checked separately below.
        EXPECT_TRUE(f.errorString().startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1\": ").arg(c.nome))) << f.errorString().toStdString();
        EXPECT_TRUE(f.errorString().contains(c.motivo)) << f.errorString().toStdString();
        EXPECT_FALSE(QFileInfo(c.nome).isFile());
    }
    // Gives the owner write permission again before the temporary folder is cleaned up.
    if (getuid() != 0) QFile::setPermissions(travada, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ArquivoGeradoTest, ArquivoInacabadoNaoFica)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString nome = pasta.filePath(QStringLiteral("Exporta.txt"));
    ASSERT_TRUE(gravarGerado(nome, "ANTERIOR"));
    // Narrowed to the owner so the last check has something to detect: a file created afresh under
    // a common umask would be readable by the group or others.
    QFile::setPermissions(nome, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        TArquivoGerado f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PELA METADE");
        // Gives up the new content explicitly; the next block reaches the same result by leaving
        // the object without commit.
        f.cancelWriting();
    }
    {
        TArquivoGerado f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ABANDONADO");
    }   // destroyed without commit
    EXPECT_EQ(lerGerado(nome), QByteArray("ANTERIOR"));
    // Counts hidden files too, so a temporary left by either abandoned write would make it more
    // than 1.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    ASSERT_TRUE(gravarGerado(nome, "NOVO"));
    EXPECT_EQ(lerGerado(nome), QByteArray("NOVO"));
    EXPECT_EQ(QFileInfo(nome).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions())
        << "an existing file keeps its permissions";
}

// A write the disk refuses (here: past the process's file-size limit, as on a full disk) fails
// the commit in words, leaves no temporary file and the old file with what it had.
TEST(ArquivoGeradoTest, EscritaRecusadaPeloDiscoDeixaOArquivoAnterior)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString nome = pasta.filePath(QStringLiteral("SINTEGRA.TXT"));
    ASSERT_TRUE(gravarGerado(nome, "ARQUIVO ANTERIOR"));
    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // The default action of SIGXFSZ ends the process, which would take the whole test run down.
    const auto sinalAntes = std::signal(SIGXFSZ, SIG_IGN);   // the write then fails with EFBIG
    struct rlimit limite = antes;
    // Lowers the soft limit alone. The hard limit stays as it was, so the process can raise the
    // soft one again afterwards. At 65536 bytes it stops the 1048576-byte write well before its
    // end.
    limite.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    QString erro;
    // The result is kept and checked later, so that the limit and the signal handler are put back
    // whatever the outcome.
    const bool gravou = gravarGerado(nome, QByteArray(1024 * 1024, 'x'), &erro);
    // The limit goes back before the signal handler: in the other order a write past the limit
    // could still end the process.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinalAntes);
    EXPECT_FALSE(gravou);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << erro.toStdString();
    EXPECT_EQ(lerGerado(nome), QByteArray("ARQUIVO ANTERIOR"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

} // namespace
