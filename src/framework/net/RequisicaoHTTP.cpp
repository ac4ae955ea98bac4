/*
 * Runs HTTP exchanges as self-deleting request objects that turn an answer, a failure, an
 * oversized body or a time-out into one TRespostaHTTP. Time-out and size limit both abort the
 * reply, whose finished() signal leads to the same closing step as a normal answer. That step
 * builds the result and hands it to the handler. The waiting calls use the same object, with a
 * local event loop that their handler ends.
 */
#include "framework/net/RequisicaoHTTP.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace {

QString nomeServidor(const QUrl &url)
{
    QString h = url.host();
    if (url.port() > 0) h += u':' + QString::number(url.port());
    return h.isEmpty() ? url.toString() : h;
}

// One request: owns its manager and its timer, deletes itself when done.
class TRequisicao : public QObject {
public:
    TRequisicao(const QUrl &url, QObject *contexto, std::function<void(const TRespostaHTTP &)> aoTerminar)
        : m_url(url), m_aoTerminar(std::move(aoTerminar))
    {
        if (contexto) connect(contexto, &QObject::destroyed, this, [this] { cancelar(); });
    }

    // Call once per object. The body and TLS pointers are only read during this call, and a null
    // body means GET.
    void iniciar(const TCabecalhosHTTP &cabecalhos, int tempoLimiteMs, const QByteArray *corpo = nullptr,
                 const QSslConfiguration *tls = nullptr)
    {
        if (!m_url.isValid() || m_url.host().isEmpty()
            || (m_url.scheme() != QLatin1String("http") && m_url.scheme() != QLatin1String("https"))) {
            TRespostaHTTP r;
            r.erro = QStringLiteral("Endereço de serviço inválido: \"%1\".").arg(m_url.toString());
            // Deferred to the event loop, so the handler never runs inside this call, even for a
            // refused address.
            QTimer::singleShot(0, this, [this, r] { terminar(r); });
            return;
        }
        QNetworkRequest pedido(m_url);
        for (const auto &c : cabecalhos) pedido.setRawHeader(c.first, c.second);
        if (tls) {
            QSslConfiguration ssl = *tls;
            ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);   // never an unverified authority
            pedido.setSslConfiguration(ssl);
        }
        m_resposta = corpo ? m_rede.post(pedido, *corpo) : m_rede.get(pedido);
        connect(m_resposta, &QNetworkReply::downloadProgress, this, [this](qint64 recebido, qint64 total) {
            // The flag is set before abort(), because abort() emits finished() and concluir()
            // needs the flag to choose the message. A body of exactly 16777216 bytes still passes.
            if (recebido > TamanhoMaximoRespostaHTTP) {
                m_excedeu = true;
                m_resposta->abort();
                return;
            }
            if (m_progresso) m_progresso(recebido, total);
        });
        connect(m_resposta, &QNetworkReply::finished, this, [this] { concluir(); });
        m_relogio.setSingleShot(true);
        connect(&m_relogio, &QTimer::timeout, this, [this] {
            m_esgotou = true;
            if (m_resposta) m_resposta->abort();
        });
        // A limit of zero or less becomes 1 ms: it ends the request almost at once and never means
        // "no limit".
        m_relogio.start(tempoLimiteMs > 0 ? tempoLimiteMs : 1);
    }

    std::function<void(qint64, qint64)> m_progresso;

private:
    void concluir()
    {
        m_relogio.stop();
        TRespostaHTTP r;
        const QString servidor = nomeServidor(m_url);
        r.status = m_resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The two flags are tested before the reply's own error, since an aborted reply would
        // otherwise be reported as a communication failure. The status is cleared because headers
        // may already have arrived before the abort.
        if (m_esgotou) {
            r.tempoEsgotado = true;
            r.status = 0;
            r.erro = QStringLiteral("Tempo esgotado aguardando resposta de %1.").arg(servidor);
        } else if (m_excedeu) {
            r.status = 0;
            r.erro = QStringLiteral("A resposta de %1 excede o tamanho aceito.").arg(servidor);
        } else {
            r.corpo = m_resposta->readAll();
            if (r.status >= 200 && r.status < 300 && m_resposta->error() == QNetworkReply::NoError) {
                r.ok = true;
            } else if (r.status > 0) {
                r.erro = QStringLiteral("O servidor %1 respondeu com o código %2.").arg(servidor).arg(r.status);
            } else {
                r.erroRede = m_resposta->errorString();
                r.erro = QStringLiteral("Falha de comunicação com %1: %2").arg(servidor, r.erroRede);
            }
        }
        m_resposta->deleteLater();
        m_resposta = nullptr;
        terminar(r);
    }

    // The handler is moved out first, so a second call finds nothing to run. Deletion is only
    // scheduled here, which keeps the object alive while the handler executes.
    void terminar(const TRespostaHTTP &r)
    {
        auto aoTerminar = std::move(m_aoTerminar);
        m_aoTerminar = nullptr;
        deleteLater();
        if (aoTerminar) aoTerminar(r);
    }

    // Ends the request silently once the context is gone. The reply is disconnected before
    // abort(); otherwise finished() would run concluir(), which deals with a reply that is being
    // dropped here.
    void cancelar()
    {
        m_aoTerminar = nullptr;
        m_relogio.stop();
        if (m_resposta) {
            m_resposta->disconnect(this);
            m_resposta->abort();
            m_resposta->deleteLater();
            m_resposta = nullptr;
        }
        deleteLater();
    }

    QUrl m_url;
    std::function<void(const TRespostaHTTP &)> m_aoTerminar;
    QNetworkAccessManager m_rede{this};
    QPointer<QNetworkReply> m_resposta;
    QTimer m_relogio{this};
    bool m_esgotou = false;
    bool m_excedeu = false;
};

} // namespace

void ObterHTTP(const QUrl &url, const TCabecalhosHTTP &cabecalhos, int tempoLimiteMs, QObject *contexto,
               std::function<void(const TRespostaHTTP &)> aoTerminar, std::function<void(qint64, qint64)> progresso)
{
    auto *r = new TRequisicao(url, contexto, std::move(aoTerminar));
    // Set before the request starts, so no progress can arrive without its handler.
    r->m_progresso = std::move(progresso);
    r->iniciar(cabecalhos, tempoLimiteMs);
}

namespace {
// The handler writes to this function's locals by reference. If the loop ends early, as when the
// application quits, the destruction of the local context cancels the request, so the handler
// can't reach them after the return; the result then has ok false.
TRespostaHTTP aguardar(const QUrl &url, const TCabecalhosHTTP &cabecalhos, int tempoLimiteMs, const QByteArray *corpo,
                       const QSslConfiguration *tls)
{
    QEventLoop laco;
    QObject contexto;
    TRespostaHTTP resultado;
    bool terminou = false;
    auto *r = new TRequisicao(url, &contexto, [&](const TRespostaHTTP &resposta) {
        resultado = resposta;
        terminou = true;
        laco.quit();
    });
    r->iniciar(cabecalhos, tempoLimiteMs, corpo, tls);
    if (!terminou) laco.exec(QEventLoop::ExcludeUserInputEvents);
    return resultado;
}
} // namespace

TRespostaHTTP ObterHTTPAguardando(const QUrl &url, const TCabecalhosHTTP &cabecalhos, int tempoLimiteMs)
{
    return aguardar(url, cabecalhos, tempoLimiteMs, nullptr, nullptr);
}

TRespostaHTTP EnviarHTTPAguardando(const QUrl &url, const TCabecalhosHTTP &cabecalhos, const QByteArray &corpo,
                                   int tempoLimiteMs, const QSslConfiguration *tls)
{
    return aguardar(url, cabecalhos, tempoLimiteMs, &corpo, tls);
}
