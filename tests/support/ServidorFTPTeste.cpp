/*
 * A listener on its own thread gives each accepted socket a session, which parses the control
 * lines and answers them one at a time. An upload needs EPSV or PASV first, then STOR, and the
 * file ends when the client closes the data connection. The data connection and STOR may arrive in
 * either order, and m_recebendo tells whether bytes belong to a file yet. Sessions write their
 * records into the server object under its mutex, and the test's thread reads copies of them.
 */
#include "support/ServidorFTPTeste.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

// One client connection, living on the server's thread.
class SessaoFTPTeste : public QObject {
public:
    // The session is a child of the socket and is destroyed with it. A silent server still counts
    // the connection but never connects readyRead, so nothing is read or recorded.
    SessaoFTPTeste(ServidorFTPTeste *dono, QTcpSocket *socket) : QObject(socket), m_dono(dono), m_socket(socket)
    {
        dono->registrarConexao();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (dono->m_silencioso) return;
        connect(socket, &QTcpSocket::readyRead, this, &SessaoFTPTeste::ler);
        responder("220 stub FTP");
    }

private:
    void responder(const QByteArray &linha)
    {
        // The sleep blocks the server's thread, so a delay in one session holds up the others too.
        if (const int atraso = m_dono->m_atraso.load(); atraso > 0) QThread::msleep(atraso);
        m_socket->write(linha + "\r\n");
        m_socket->flush();
    }

    void ler()
    {
        while (m_socket->canReadLine()) {
            QByteArray linha = m_socket->readLine().trimmed();
            // "stor a.txt" gives the verb "STOR" and the argument "a.txt"; a line without a space
            // is all verb.
            const QByteArray verbo = linha.left(linha.indexOf(' ') < 0 ? linha.size() : linha.indexOf(' ')).toUpper();
            const QByteArray argumento = linha.indexOf(' ') < 0 ? QByteArray() : linha.mid(linha.indexOf(' ') + 1);
            m_dono->registrarComando(verbo == "PASS" ? QStringLiteral("PASS ****") : QString::fromUtf8(linha));
            if (verbo == "USER") {
                m_usuario = QString::fromUtf8(argumento);
                responder("331 senha");
            } else if (verbo == "PASS") {
                // The user name is only compared here, together with the password, so USER gets
                // 331 whatever the name.
                m_logado = m_usuario == m_dono->m_usuario && QString::fromUtf8(argumento) == m_dono->m_senha;
                responder(m_logado ? "230 logado" : "530 Login incorrect.");
            } else if (!m_logado && verbo != "QUIT" && verbo != "AUTH") {
                responder("530 Please login with USER and PASS.");
            } else if (verbo == "AUTH" || verbo == "PBSZ" || verbo == "PROT") {
                responder("502 sem TLS");
            } else if (verbo == "PWD") {
                responder("257 \"/\"");
            } else if (verbo == "CWD") {
                responder("250 ok");
            } else if (verbo == "TYPE" || verbo == "MODE") {
                responder("200 ok");
            } else if (verbo == "EPSV" || verbo == "PASV") {
                abrirDados(verbo == "EPSV");
            } else if (verbo == "STOR") {
                // Reception is switched on before the 150 goes out. If the data connection is not
                // there yet, the newConnection handler calls receber when it comes.
                m_nome = QString::fromUtf8(argumento);
                m_recebendo = true;
                m_recebido.clear();
                responder("150 pode enviar");
                if (m_dados) receber();
            } else if (verbo == "QUIT") {
                responder("221 tchau");
                m_socket->disconnectFromHost();
            } else {
                responder("502 nao implementado");
            }
        }
    }

    void abrirDados(bool estendido)
    {
        delete m_servidorDados;
        m_servidorDados = new QTcpServer(this);
        // Port 0 lets the system choose a free port, which is then announced in the reply.
        m_servidorDados->listen(QHostAddress::LocalHost, 0);
        const quint16 p = m_servidorDados->serverPort();
        connect(m_servidorDados, &QTcpServer::newConnection, this, [this] {
            m_dados = m_servidorDados->nextPendingConnection();
            // Bytes that come before STOR stay in the socket's buffer, to be read by receber.
            connect(m_dados, &QTcpSocket::readyRead, this, [this] {
                if (m_recebendo) m_recebido += m_dados->readAll();
            });
            connect(m_dados, &QTcpSocket::disconnected, this, [this] { terminarDados(); });
            if (m_recebendo) receber();
        });
        // EPSV announces the port as one number, PASV as two bytes: 50000 goes out as 195,80,
        // since 195 * 256 + 80 = 50000.
        if (estendido) responder("229 Entering Extended Passive Mode (|||" + QByteArray::number(p) + "|)");
        else responder("227 Entering Passive Mode (127,0,0,1," + QByteArray::number(p / 256) + ',' + QByteArray::number(p % 256) + ")");
    }

    void receber()
    {
        // Picks up what arrived before STOR. If the client has also closed by then, its
        // disconnected signal was ignored by terminarDados, so the file must be finished from
        // here.
        m_recebido += m_dados->readAll();
        if (m_dados->state() != QAbstractSocket::ConnectedState) terminarDados();
    }

    void terminarDados()
    {
        // Makes a second call harmless: one STOR gives one file and one 226.
        if (!m_recebendo) return;
        if (m_dados) m_recebido += m_dados->readAll();
        m_recebendo = false;
        // Recorded before the 226, so a client that has seen the reply will find the file in
        // arquivos().
        m_dono->registrarArquivo(m_nome, m_recebido);
        responder("226 recebido");
        m_dados = nullptr;
    }

    ServidorFTPTeste *m_dono;
    QTcpSocket *m_socket;
    QTcpServer *m_servidorDados = nullptr;
    QTcpSocket *m_dados = nullptr;
    QString m_usuario, m_nome;
    QByteArray m_recebido;
    bool m_logado = false;
    bool m_recebendo = false;
};

ServidorFTPTeste::ServidorFTPTeste(QString usuario, QString senha, bool silencioso)
    : m_usuario(std::move(usuario)), m_senha(std::move(senha)), m_silencioso(silencioso)
{
    // The thread must be running before the call below, which waits for that thread's event loop
    // to execute it.
    m_thread.start();
    auto *servidor = new QTcpServer;
    servidor->moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        servidor,
        [this, servidor] {
            // The sockets are children of the listener and the sessions children of the sockets,
            // so this one deletion, made in their own thread as it ends, clears them all.
            QObject::connect(&m_thread, &QThread::finished, servidor, &QObject::deleteLater);
            QObject::connect(servidor, &QTcpServer::newConnection, servidor, [this, servidor] {
                while (QTcpSocket *s = servidor->nextPendingConnection()) new SessaoFTPTeste(this, s);
            });
            servidor->listen(QHostAddress::LocalHost, 0);
            // Written while the constructor is blocked, so porta() is valid as soon as the object
            // exists and needs no lock.
            m_porta = servidor->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

ServidorFTPTeste::~ServidorFTPTeste()
{
    // The sessions use this object's members, so the thread has to be over before those are
    // destroyed.
    m_thread.quit();
    m_thread.wait();
}

void ServidorFTPTeste::registrarComando(const QString &linha)
{
    QMutexLocker trava(&m_mutex);
    m_comandos << linha;
}

void ServidorFTPTeste::registrarArquivo(const QString &nome, const QByteArray &dados)
{
    QMutexLocker trava(&m_mutex);
    // A second upload under the same name replaces the first.
    m_arquivos.insert(nome, dados);
}

void ServidorFTPTeste::registrarConexao()
{
    QMutexLocker trava(&m_mutex);
    ++m_conexoes;
}

QHash<QString, QByteArray> ServidorFTPTeste::arquivos() const
{
    QMutexLocker trava(&m_mutex);
    return m_arquivos;
}

QStringList ServidorFTPTeste::comandos() const
{
    QMutexLocker trava(&m_mutex);
    return m_comandos;
}

int ServidorFTPTeste::conexoes() const
{
    QMutexLocker trava(&m_mutex);
    return m_conexoes;
}
