#include "framework/output/ArquivoGerado.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>

TArquivoGerado::TArquivoGerado(const QString &nome, QObject *pai) : QIODevice(pai), m_nome(nome) {}

TArquivoGerado::~TArquivoGerado()
{
    if (m_temporario) cancelWriting();
}

void TArquivoGerado::falha(const QString &motivo)
{
    setErrorString(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(m_nome), motivo));
}

bool TArquivoGerado::open(OpenMode modo)
{
    if (isOpen() || !(modo & WriteOnly) || (modo & (ReadOnly | Append))) {
        falha(QStringLiteral("o arquivo gerado só pode ser aberto para ser escrito do início."));
        return false;
    }
    const QFileInfo alvo(m_nome);
    const QString pasta = alvo.absolutePath();   // the folder as chosen: links in the name are not followed
    if (alvo.fileName().isEmpty() || (alvo.isDir() && !alvo.isSymLink())) {
        falha(QStringLiteral("o nome escolhido é uma pasta."));
        return false;
    }
    if (!QFileInfo(pasta).isDir()) {
        falha(QStringLiteral("a pasta \"%1\" não existe.").arg(QDir::toNativeSeparators(pasta)));
        return false;
    }
    // created anew (never through an existing name) in the chosen folder itself
    auto temporario = std::make_unique<QTemporaryFile>(QDir(pasta).filePath(u'.' + alvo.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporario->open()) {
        falha(QStringLiteral("a pasta \"%1\" não permite gravar arquivos (%2).").arg(QDir::toNativeSeparators(pasta), temporario->errorString()));
        return false;
    }
    // an existing file keeps its permissions; a new one is readable by all, written by its owner
    const bool arquivoExistente = alvo.exists() && !alvo.isSymLink() && alvo.isFile();
    temporario->setPermissions(m_permissoes ? *m_permissoes
                               : arquivoExistente ? alvo.permissions()
                                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    m_temporario = std::move(temporario);
    m_falhou = false;
    return QIODevice::open(modo | Truncate);
}

qint64 TArquivoGerado::readData(char *, qint64)
{
    return -1;
}

qint64 TArquivoGerado::writeData(const char *dados, qint64 tamanho)
{
    if (!m_temporario || m_falhou) return -1;
    const qint64 escritos = m_temporario->write(dados, tamanho);
    if (escritos != tamanho) {
        m_falhou = true;
        falha(m_temporario->errorString());
        return -1;
    }
    return escritos;
}

bool TArquivoGerado::commit()
{
    if (!m_temporario || !isOpen()) {
        falha(QStringLiteral("o arquivo não está aberto."));
        return false;
    }
    if (!m_falhou && !m_temporario->flush()) {
        m_falhou = true;
        falha(m_temporario->errorString());
    }
    // on the disk before it replaces the old file: a crash after the rename never leaves the
    // name holding a file whose bytes were still only in memory
    if (!m_falhou && m_sincronizar && ::fsync(m_temporario->handle()) != 0) {
        m_falhou = true;
        falha(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (m_falhou) {
        const QString erro = errorString();
        cancelWriting();
        setErrorString(erro);
        return false;
    }
    m_temporario->close();
    // rename() replaces the name itself: a symbolic link there is replaced, never followed
    if (std::rename(QFile::encodeName(m_temporario->fileName()).constData(), QFile::encodeName(m_nome).constData()) != 0) {
        falha(QString::fromLocal8Bit(std::strerror(errno)));
        const QString erro = errorString();
        cancelWriting();
        setErrorString(erro);
        return false;
    }
    m_temporario->setAutoRemove(false);
    m_temporario.reset();
    QIODevice::close();
    // the rename itself reaches the disk with the folder's entry
    const int pasta = m_sincronizar ? ::open(QFile::encodeName(QFileInfo(m_nome).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
    return true;
}

void TArquivoGerado::cancelWriting()
{
    m_temporario.reset();   // removes the unfinished file
    m_falhou = false;
    if (isOpen()) QIODevice::close();
}

bool GravarArquivoGerado(const QString &nome, const QByteArray &dados, QString *erro)
{
    TArquivoGerado f(nome);
    if (f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size() && f.commit()) return true;
    if (erro) *erro = f.errorString();
    return false;
}

bool AcrescentarArquivoGerado(const QString &nome, const QByteArray &dados, QString *erro)
{
    const auto recusar = [&](const QString &motivo) {
        if (erro) *erro = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(nome), motivo);
        return false;
    };
    // O_NOFOLLOW: a link at the name makes the open fail, so nothing is written through it
    const int fd = ::open(QFile::encodeName(nome).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        if (errno == ELOOP || QFileInfo(nome).isSymLink()) return recusar(QStringLiteral("o nome é um link simbólico."));
        return recusar(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return recusar(QStringLiteral("o nome não é um arquivo comum."));
    }
    qint64 escritos = 0;
    while (escritos < dados.size()) {
        const ssize_t n = ::write(fd, dados.constData() + escritos, size_t(dados.size() - escritos));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return recusar(motivo);
        }
        escritos += n;
    }
    if (::close(fd) != 0) return recusar(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}
