#pragma once
// Plain HTTP GET (and POST) with a time limit for the whole exchange: no call can wait for ever.
// The asynchronous form keeps the window responsive; the waiting form is for start-up,
// before any window exists.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <functional>

struct TRespostaHTTP {
    bool ok = false;             // an answer with a 2xx status arrived in time
    int status = 0;              // HTTP status, 0 when no answer
    bool tempoEsgotado = false;  // the time limit ran out
    QByteArray corpo;            // the body (also for non-2xx answers)
    QString erro;                // what went wrong, in the system's words; empty when ok
    QString erroRede;            // the network library's own text of a failed exchange
};

using TCabecalhosHTTP = QList<QPair<QByteArray, QByteArray>>;

// Largest body accepted; a longer answer is cut off as an error.
inline constexpr qint64 TamanhoMaximoRespostaHTTP = 16 * 1024 * 1024;

// Starts the GET and returns at once. The handler runs once, on the calling thread, with
// the answer, the failure or the time-out. When the context object is destroyed first the
// request is aborted and the handler never runs. The progress handler, when given, hears the
// bytes received and the total announced (-1 or 0 when unknown) as the body arrives.
void ObterHTTP(const QUrl &url, const TCabecalhosHTTP &cabecalhos, int tempoLimiteMs, QObject *contexto,
               std::function<void(const TRespostaHTTP &)> aoTerminar, std::function<void(qint64, qint64)> progresso = {});

// The same GET, waiting in a local event loop until it ends (at most the time limit).
TRespostaHTTP ObterHTTPAguardando(const QUrl &url, const TCabecalhosHTTP &cabecalhos, int tempoLimiteMs);

// A POST of the body, waiting like ObterHTTPAguardando. With a TLS configuration (https) the
// peer is always verified, whatever the configuration says.
TRespostaHTTP EnviarHTTPAguardando(const QUrl &url, const TCabecalhosHTTP &cabecalhos, const QByteArray &corpo,
                                   int tempoLimiteMs, const QSslConfiguration *tls = nullptr);
