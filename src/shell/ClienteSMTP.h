#pragma once
// Sending e-mail through an SMTP server with libcurl: plain text messages in UTF-8, implicit
// TLS ("SSL"), STARTTLS required ("TLS") or upgraded whenever the server offers it. The
// password goes only to libcurl: it is never logged, shown or put into a message.
#include "shell/SenhaPar.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct TContaSMTP {
    QString servidor;           // host name or address
    int porta = 0;              // 1..65535
    QString usuario;            // no login when empty
    SenhaPar senha;
    bool ssl = false;           // TLS from the first byte (smtps)
    bool tls = false;           // STARTTLS, refused when the server does not offer it
    int tentativas = 3;         // connection attempts when the server cannot be reached
    int limiteConexaoMs = 15000;
    int limiteEnvioMs = 60000;
};

struct TMensagemEmail {
    QString remetente;          // address of the envelope and of "From"
    QString nomeRemetente;      // optional display name
    QStringList destinatarios;  // addresses
    QString assunto;
    QString texto;              // plain text body
    bool confirmacaoLeitura = false;   // asks the reader's program for a read receipt
};

// The message as it goes over the wire (RFC 5322, MIME, CR LF lines): headers with
// non-ASCII words encoded, the body in base64.
QByteArray MontarMensagemEmail(const TMensagemEmail &mensagem, const QDateTime &quando, const QString &idMensagem);

// Checks the account and the addresses (a clear message for each fault) and sends the
// message; any refusal of the server or of the link raises a message in the system's words
// with the server's answer (never the password).
void EnviarEmail(const TContaSMTP &conta, const TMensagemEmail &mensagem);
