#pragma once
// A stub FTP server on 127.0.0.1 for the tests: on a thread of its own (the client under test
// blocks the test's thread), it speaks enough FTP for an upload: USER/PASS (one pair passes),
// AUTH (refused: no TLS here), PWD, TYPE, MODE, EPSV/PASV with a data connection, STOR and QUIT.
// Every stored file and every command line (PASS lines masked) is recorded. A silent server
// accepts connections and never answers.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>

class ServidorFTPTeste {
public:
    ServidorFTPTeste(QString usuario, QString senha, bool silencioso = false);
    ~ServidorFTPTeste();
    ServidorFTPTeste(const ServidorFTPTeste &) = delete;
    ServidorFTPTeste &operator=(const ServidorFTPTeste &) = delete;

    quint16 porta() const { return m_porta; }
    // A slow server: each answer waits this long before it goes (0: at once).
    void definirAtraso(int ms) { m_atraso.store(ms); }
    QHash<QString, QByteArray> arquivos() const;
    QStringList comandos() const;
    int conexoes() const;

private:
    friend class SessaoFTPTeste;
    void registrarComando(const QString &linha);
    void registrarArquivo(const QString &nome, const QByteArray &dados);
    void registrarConexao();

    QThread m_thread;
    quint16 m_porta = 0;
    QString m_usuario, m_senha;
    bool m_silencioso;
    std::atomic<int> m_atraso{0};
    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_arquivos;
    QStringList m_comandos;
    int m_conexoes = 0;
};
