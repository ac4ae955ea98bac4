#pragma once
// The one writer of the files the system generates (fiscal files, accounting and text
// exports, invoices printed to a file): the bytes go to a new file beside the chosen name and,
// when complete and synced to the disk, that file is renamed over the name. The name itself is replaced: when it is
// a symbolic link, the link is replaced by the generated file and what it pointed to is never
// touched, so nothing outside the chosen folder changes. An unfinished file is discarded; a
// folder that cannot be written is refused in words before anything is generated.
#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>

class QTemporaryFile;

class TArquivoGerado : public QIODevice {
public:
    explicit TArquivoGerado(const QString &nome, QObject *pai = nullptr);
    ~TArquivoGerado() override;   // not committed: the unfinished file is removed

    // Only for writing. False, with errorString() saying why in the system's words (the file's
    // name included), when the folder is missing or cannot be written or the name is a folder.
    bool open(OpenMode modo) override;
    // Puts the complete file in place of the name; false (errorString() set, nothing left
    // behind) when a write failed or the name cannot be replaced.
    bool commit();
    // Discards what was written; the name keeps what it had.
    void cancelWriting();
    QString fileName() const { return m_nome; }
    // The permissions the file gets from its first byte, before open() (a file holding a
    // password: its owner's only); by default an existing file's, or readable by all.
    void definirPermissoes(QFileDevice::Permissions permissoes) { m_permissoes = permissoes; }
    // A printout (text to the desktop for the user to print or read) is renamed into place
    // without waiting for the disk: one lost to a power cut is printed again. Data and fiscal
    // files keep the default and reach the disk before they replace the old one.
    void dispensarSincronizacao() { m_sincronizar = false; }

protected:
    qint64 readData(char *dados, qint64 tamanho) override;
    qint64 writeData(const char *dados, qint64 tamanho) override;

private:
    void falha(const QString &motivo);

    QString m_nome;
    std::unique_ptr<QTemporaryFile> m_temporario;
    bool m_falhou = false;
    std::optional<QFileDevice::Permissions> m_permissoes;
    bool m_sincronizar = true;
};

// The whole file at once through TArquivoGerado: true when it is in place; false with the
// reason in `erro` (the file's name included), the name keeping what it had.
bool GravarArquivoGerado(const QString &nome, const QByteArray &dados, QString *erro = nullptr);
// Adds the bytes at the end of a file the system keeps growing (a log), creating it when
// missing. A name that is a symbolic link (or anything but a plain file) is refused and nothing
// is written anywhere; false with the reason in `erro`.
bool AcrescentarArquivoGerado(const QString &nome, const QByteArray &dados, QString *erro = nullptr);
