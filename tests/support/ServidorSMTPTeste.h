#pragma once
// A stub SMTP server on 127.0.0.1 for the tests: it runs on a thread of its own (the client
// under test blocks the test's thread while it sends) and speaks enough SMTP for a client:
// EHLO/HELO, AUTH PLAIN (when credentials are required), MAIL FROM, RCPT TO, DATA, RSET,
// NOOP and QUIT. Every delivered message is recorded.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

class ServidorSMTPTeste {
public:
    struct Mensagem {
        QString remetente;            // MAIL FROM, without the angle brackets
        QStringList destinatarios;    // RCPT TO, likewise
        QByteArray dados;             // the message as sent, dot-stuffing undone
        QString usuario;              // the login of the session ("" without AUTH)
        QString senha;

        QByteArray cabecalho(const QByteArray &nome) const;   // raw value, folded lines joined
        QString assunto() const;      // Subject with RFC 2047 words decoded
        QString texto() const;        // body of a text/plain part, base64 or plain, decoded
    };

    // usuario/senha non-empty: AUTH PLAIN is offered and required, and only that pair passes.
    explicit ServidorSMTPTeste(QString usuario = {}, QString senha = {});
    ~ServidorSMTPTeste();
    ServidorSMTPTeste(const ServidorSMTPTeste &) = delete;
    ServidorSMTPTeste &operator=(const ServidorSMTPTeste &) = delete;

    quint16 porta() const { return m_porta; }
    QList<Mensagem> mensagens() const;
    // Every command line the server received (AUTH lines included), in order.
    QStringList comandos() const;

    // A port on 127.0.0.1 where nothing listens.
    static quint16 portaSemServidor();

private:
    friend class SessaoSMTPTeste;
    void registrarComando(const QString &linha);
    void registrarMensagem(const Mensagem &m);

    QThread m_thread;
    quint16 m_porta = 0;
    QString m_usuario;
    QString m_senha;
    mutable QMutex m_mutex;
    QList<Mensagem> m_mensagens;
    QStringList m_comandos;
};
