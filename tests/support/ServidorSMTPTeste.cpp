/*
 * A listener on its own thread gives each client a session, which reads whole lines and passes
 * each to one of three readers: commands, credentials or message body. The envelope is built up
 * from MAIL FROM and RCPT TO, and the message is handed to the server object when the body's final
 * dot arrives. The records are shared with the test's thread under a mutex and returned as copies.
 * The Mensagem methods then work on the raw bytes received, decoding headers, subject and body on
 * demand.
 */
#include "support/ServidorSMTPTeste.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

// One client connection, living on the server's thread.
class SessaoSMTPTeste : public QObject {
public:
    // Being a child of the socket, the session is destroyed with it.
    SessaoSMTPTeste(ServidorSMTPTeste *dono, QTcpSocket *socket) : QObject(socket), m_dono(dono), m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, &SessaoSMTPTeste::ler);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        responder("220 localhost ESMTP stub");
    }

private:
    void responder(const QByteArray &linha) { m_socket->write(linha + "\r\n"); }
    // A server built with an empty user name neither offers nor demands a login.
    bool exigeLogin() const { return !m_dono->m_usuario.isEmpty(); }

    void ler()
    {
        while (m_socket->canReadLine()) {
            QByteArray linha = m_socket->readLine();
            // Only the line end is cut, since other blanks may belong to the message body.
            if (linha.endsWith("\r\n")) linha.chop(2);
            else if (linha.endsWith('\n')) linha.chop(1);
            // The body comes first: between DATA and the final dot, a line such as "QUIT" is text
            // and not a command.
            if (m_emDados) dados(linha);
            else if (m_esperandoAuth) autenticar(linha);
            else comando(linha);
        }
    }

    void dados(const QByteArray &linha)
    {
        if (linha == ".") {
            m_emDados = false;
            m_atual.dados = m_corpo;
            m_atual.usuario = m_login;
            m_atual.senha = m_senhaRecebida;
            // Recorded before the 250, so a client that has the reply will find the message in
            // mensagens(). The login stays with the session and is copied into each message it
            // sends.
            m_dono->registrarMensagem(m_atual);
            m_atual = {};
            m_corpo.clear();
            responder("250 2.0.0 Ok: queued");
            return;
        }
        // The sender doubles a dot at the start of a line, so one is taken off: "..a" is stored as
        // ".a". CRLF is put back because the header and body readers look for it.
        m_corpo += (linha.startsWith('.') ? linha.mid(1) : linha) + "\r\n";
    }

    void autenticar(const QByteArray &credenciais)
    {
        // Cleared whatever the outcome, so after a refusal the next line is read as a command
        // again.
        m_esperandoAuth = false;
        // PLAIN credentials are three fields separated by NUL: an identity, often empty, the user
        // and the password. "\0ana\0x1" splits into "", "ana" and "x1".
        const QList<QByteArray> partes = QByteArray::fromBase64(credenciais).split('\0');
        const QString usuario = partes.size() == 3 ? QString::fromUtf8(partes[1]) : QString();
        const QString senha = partes.size() == 3 ? QString::fromUtf8(partes[2]) : QString();
        if (usuario == m_dono->m_usuario && senha == m_dono->m_senha) {
            m_login = usuario;
            m_senhaRecebida = senha;
            responder("235 2.7.0 Authentication successful");
        } else {
            responder("535 5.7.8 Authentication credentials invalid");
        }
    }

    static QString endereco(const QByteArray &argumento)
    {
        static const QRegularExpression entre(QStringLiteral("<([^>]*)>"));
        const auto m = entre.match(QString::fromUtf8(argumento));
        return m.hasMatch() ? m.captured(1) : QString::fromUtf8(argumento).trimmed();
    }

    void comando(const QByteArray &linha)
    {
        // Lines read as body, or as credentials after a 334, do not pass here and so are not in
        // comandos().
        m_dono->registrarComando(QString::fromUtf8(linha));
        const QByteArray maiusculo = linha.toUpper();
        if (maiusculo.startsWith("EHLO")) {
            // A hyphen after the code announces more lines, and a space marks the last, so the
            // 8BITMIME line has to stay at the end.
            responder("250-localhost");
            if (exigeLogin()) responder("250-AUTH PLAIN");
            responder("250 8BITMIME");
        } else if (maiusculo.startsWith("HELO")) {
            responder("250 localhost");
        } else if (maiusculo.startsWith("AUTH PLAIN")) {
            // The client may send the credentials on this same line or wait for the 334 and send
            // them on the next. 10 is the length of "AUTH PLAIN".
            const QByteArray inicial = linha.mid(10).trimmed();
            if (inicial.isEmpty()) {
                m_esperandoAuth = true;
                responder("334 ");
            } else {
                autenticar(inicial);
            }
        } else if (maiusculo.startsWith("MAIL FROM:")) {
            if (exigeLogin() && m_login.isEmpty()) {
                responder("530 5.7.0 Authentication required");
                return;
            }
            // A new sender starts a new envelope, dropping recipients left from an unfinished one.
            m_atual = {};
            m_atual.remetente = endereco(linha.mid(10));
            responder("250 2.1.0 Ok");
        } else if (maiusculo.startsWith("RCPT TO:")) {
            m_atual.destinatarios << endereco(linha.mid(8));
            responder("250 2.1.5 Ok");
        } else if (maiusculo == "DATA") {
            m_emDados = true;
            responder("354 End data with <CR><LF>.<CR><LF>");
        } else if (maiusculo == "RSET") {
            // Drops the envelope but keeps the login, so the client need not authenticate again.
            m_atual = {};
            responder("250 2.0.0 Ok");
        } else if (maiusculo == "NOOP") {
            responder("250 2.0.0 Ok");
        } else if (maiusculo == "QUIT") {
            responder("221 2.0.0 Bye");
            m_socket->disconnectFromHost();
        } else {
            responder("502 5.5.2 Command not implemented");
        }
    }

    ServidorSMTPTeste *m_dono;
    QTcpSocket *m_socket;
    bool m_emDados = false;
    bool m_esperandoAuth = false;
    QString m_login;
    QString m_senhaRecebida;
    ServidorSMTPTeste::Mensagem m_atual;
    QByteArray m_corpo;
};

ServidorSMTPTeste::ServidorSMTPTeste(QString usuario, QString senha) : m_usuario(std::move(usuario)), m_senha(std::move(senha))
{
    // Started first, because the blocking call below needs this thread's event loop to run it.
    m_thread.start();
    auto *servidor = new QTcpServer;
    servidor->moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        servidor,
        [this, servidor] {
            // Deleting the listener as the thread ends takes its sockets and their sessions along.
            QObject::connect(&m_thread, &QThread::finished, servidor, &QObject::deleteLater);
            QObject::connect(servidor, &QTcpServer::newConnection, servidor, [this, servidor] {
                while (QTcpSocket *s = servidor->nextPendingConnection()) new SessaoSMTPTeste(this, s);
            });
            servidor->listen(QHostAddress::LocalHost, 0);
            // Set before the blocking call returns, so porta data is ready when the constructor
            // ends and is not changed afterwards.
            m_porta = servidor->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

ServidorSMTPTeste::~ServidorSMTPTeste()
{
    // The sessions hold a pointer to this object, so their thread must finish before the members
    // go.
    m_thread.quit();
    m_thread.wait();
}

void ServidorSMTPTeste::registrarComando(const QString &linha)
{
    QMutexLocker trava(&m_mutex);
    m_comandos << linha;
}

void ServidorSMTPTeste::registrarMensagem(const Mensagem &m)
{
    QMutexLocker trava(&m_mutex);
    m_mensagens << m;
}

QList<ServidorSMTPTeste::Mensagem> ServidorSMTPTeste::mensagens() const
{
    QMutexLocker trava(&m_mutex);
    return m_mensagens;
}

QStringList ServidorSMTPTeste::comandos() const
{
    QMutexLocker trava(&m_mutex);
    return m_comandos;
}

quint16 ServidorSMTPTeste::portaSemServidor()
{
    QTcpServer s;
    // The system picks a free port, and closing the listener leaves that number unserved.
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

QByteArray ServidorSMTPTeste::Mensagem::cabecalho(const QByteArray &nome) const
{
    // The first blank line ends the headers, so a body line that looks like a header is not found.
    const QByteArray cabecalhos = dados.left(dados.indexOf("\r\n\r\n"));
    QByteArray valor;
    bool dentro = false;
    for (const QByteArray &linha : cabecalhos.split('\n')) {
        const QByteArray l = linha.endsWith('\r') ? linha.chopped(1) : linha;
        // A line starting with a blank continues the header above it: "Subject: a" followed by "
        // b" gives "a b".
        if (dentro && (l.startsWith(' ') || l.startsWith('\t'))) {
            valor += l;
            continue;
        }
        dentro = false;
        const qsizetype doisPontos = l.indexOf(':');
        // Names are compared without regard to case. If a header is repeated, the last one wins;
        // if it is absent, the result is empty.
        if (doisPontos > 0 && l.left(doisPontos).trimmed().compare(nome, Qt::CaseInsensitive) == 0) {
            valor = l.mid(doisPontos + 1).trimmed();
            dentro = true;
        }
    }
    return valor;
}

QString ServidorSMTPTeste::Mensagem::assunto() const
{
    // The blanks after an encoded word are part of the match, so two adjacent words join without a
    // gap.
    static const QRegularExpression palavra(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?=\\s*"), QRegularExpression::CaseInsensitiveOption);
    const QString bruto = QString::fromUtf8(cabecalho("Subject"));
    QByteArray decodificado;
    qsizetype fim = 0;
    for (auto it = palavra.globalMatch(bruto); it.hasNext();) {
        const auto m = it.next();
        // Plain text between the words is kept: "Re: =?UTF-8?B?T2k=?=" gives "Re: Oi".
        decodificado += bruto.mid(fim, m.capturedStart() - fim).toUtf8();
        decodificado += QByteArray::fromBase64(m.captured(1).toLatin1());
        fim = m.capturedEnd();
    }
    decodificado += bruto.mid(fim).toUtf8();
    // The bytes are decoded only once all are gathered, so a character split between two encoded
    // words comes out whole.
    return QString::fromUtf8(decodificado);
}

QString ServidorSMTPTeste::Mensagem::texto() const
{
    // Skips the four bytes of the blank line that separates headers from body.
    const QByteArray corpo = dados.mid(dados.indexOf("\r\n\r\n") + 4);
    // Only base64 is undone; a body in another encoding comes back as it was sent, read as UTF-8.
    if (cabecalho("Content-Transfer-Encoding").trimmed().compare("base64", Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(QByteArray::fromBase64(QByteArray(corpo).replace("\r\n", "")));
    return QString::fromUtf8(corpo);
}
