#pragma once
// For the tests of generated files: a file outside the chosen folder that a symbolic link in
// that folder points to (it must stay untouched), and a folder that cannot be written (its
// permissions for a user; a read-only system folder for root, whom permissions do not stop).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

class TArquivoForaTeste {
public:
    TArquivoForaTeste()
    {
        QFile f(alvo());
        if (f.open(QIODevice::WriteOnly)) f.write(Conteudo);
    }
    QString alvo() const { return m_fora.filePath(QStringLiteral("fora-da-pasta.txt")); }
    // the name in the chosen folder made a symbolic link to the outside file
    bool ligar(const QString &nome) const
    {
        QFile::remove(nome);
        return QFile::link(alvo(), nome);
    }
    // the outside file as it was, and alone in its folder
    bool intocado() const
    {
        QFile f(alvo());
        return f.open(QIODevice::ReadOnly) && f.readAll() == Conteudo && QDir(m_fora.path()).entryList(QDir::Files | QDir::Hidden).size() == 1;
    }
    // the name is now a file of its own (the link itself was replaced)
    static bool arquivoProprio(const QString &nome) { return QFileInfo(nome).isFile() && !QFileInfo(nome).isSymLink(); }

    static inline const QByteArray Conteudo = "NAO PODE MUDAR\r\n";

private:
    QTemporaryDir m_fora;
};

class TPastaSemGravacaoTeste {
public:
    TPastaSemGravacaoTeste()
    {
        if (getuid() == 0) return;
        QDir().mkpath(caminho());
        QFile::setPermissions(caminho(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~TPastaSemGravacaoTeste()
    {
        if (getuid() != 0) QFile::setPermissions(caminho(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString caminho() const { return getuid() == 0 ? QStringLiteral("/sys") : m_base.filePath(QStringLiteral("travada")); }
    // how the writer refuses it
    QString motivo() const { return QStringLiteral("a pasta \"%1\" não permite gravar arquivos").arg(caminho()); }

private:
    QTemporaryDir m_base;
};
