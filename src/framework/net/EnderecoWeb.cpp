/*
 * Turns typed addresses into web or mail URLs for the desktop to open, and downloads an address to
 * a file while the caller waits in a local event loop. An invalid QUrl is how the builder tells
 * the opener to refuse and warn. A download stays in memory until it has succeeded, and only then
 * goes to the file writer.
 */
#include "framework/net/EnderecoWeb.h"
#include "framework/output/ArquivoGerado.h"

#include "framework/forms/Mensagem.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

QUrl UrlEnderecoWeb(const QString &endereco, const QString &tipo)
{
    const QString e = endereco.trimmed();
    if (e.isEmpty()) return {};
    if (tipo == QLatin1String("H")) {
        QUrl u(QStringLiteral("http://") + e, QUrl::StrictMode);
        return u.isValid() && !u.host().isEmpty() ? u : QUrl();
    }
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    u.setPath(e);   // "?" and "&" in the address stay part of it, never new mail fields
    u.setQuery(QStringLiteral("subject=&body="));
    return u.isValid() ? u : QUrl();
}

bool AbrirEnderecoWeb(const QString &endereco, const QString &tipo)
{
    const QUrl u = UrlEnderecoWeb(endereco, tipo);
    if (!u.isValid()) {
        MostrarMensagem(QStringLiteral("Endereço inválido: ") + endereco, tmAdvertencia);
        return false;
    }
    return QDesktopServices::openUrl(u);
}

bool BaixarArquivoURL(const QString &endereco, const QString &arquivo, int limiteMs)
{
    const QUrl u(endereco, QUrl::StrictMode);
    if (!u.isValid() || u.scheme().isEmpty()) return false;
    QNetworkAccessManager rede;
    QNetworkRequest pedido(u);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    pedido.setTransferTimeout(limiteMs);
    QNetworkReply *resposta = rede.get(pedido);
    QEventLoop espera;
    QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    // The transfer timeout only counts time without progress; this timer bounds the whole
    // download. Its abort() makes the reply emit finished(), which ends the loop.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, resposta, &QNetworkReply::abort);
    limite.start(limiteMs);
    // A quit() sent before exec() would be lost, so a finished reply must not enter the loop.
    if (!resposta->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);
    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 covers schemes without an HTTP status, such as file:, where the error alone
    // decides.
    const bool ok = resposta->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status < 300));
    const QByteArray dados = ok ? resposta->readAll() : QByteArray();
    resposta->deleteLater();
    if (!ok) return false;
    return GravarArquivoGerado(arquivo, dados);
}
