#include "shell/ClienteSMTP.h"

#include "framework/core/Excecao.h"

#include <QRegularExpression>
#include <QUuid>
#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace {

bool AsciiImprimivel(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// No line breaks inside a header value: they would start headers of their own.
QString UmaLinha(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
    return r.trimmed();
}

// RFC 2047 encoded words of at most 75 characters, joined by folding white space.
QByteArray CodificarPalavra(const QString &texto)
{
    const QString s = UmaLinha(texto);
    if (AsciiImprimivel(s)) return s.toUtf8();
    QByteArray saida;
    QByteArray pedaco;
    const QList<uint> pontos = s.toUcs4();
    for (uint p : pontos) {
        const QByteArray b = QString::fromUcs4(reinterpret_cast<const char32_t *>(&p), 1).toUtf8();
        if (pedaco.size() + b.size() > 39) {
            saida += (saida.isEmpty() ? "" : "\r\n ") + QByteArray("=?UTF-8?B?") + pedaco.toBase64() + "?=";
            pedaco.clear();
        }
        pedaco += b;
    }
    if (!pedaco.isEmpty()) saida += (saida.isEmpty() ? "" : "\r\n ") + QByteArray("=?UTF-8?B?") + pedaco.toBase64() + "?=";
    return saida;
}

void ExigirEndereco(const QString &endereco)
{
    static const QRegularExpression forma(QStringLiteral("^[^\\s<>()\\[\\]\\\\,;:\"@]+@[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    if (!forma.match(endereco).hasMatch()) throw Excecao(QStringLiteral("Endereço de e-mail inválido: \"%1\".").arg(endereco));
}

void ExigirServidor(const TContaSMTP &conta)
{
    static const QRegularExpression nome(QStringLiteral("^([A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])$"));
    if (conta.servidor.trimmed().isEmpty()) throw Excecao(QStringLiteral("Servidor de e-mail não informado."));
    if (!nome.match(conta.servidor.trimmed()).hasMatch())
        throw Excecao(QStringLiteral("Servidor de e-mail inválido: \"%1\".").arg(conta.servidor));
    if (conta.porta < 1 || conta.porta > 65535)
        throw Excecao(QStringLiteral("Porta do servidor de e-mail inválida: %1.").arg(conta.porta));
}

struct Leitura {
    const QByteArray *dados;
    qsizetype posicao = 0;
};

size_t LerMensagem(char *destino, size_t tamanho, size_t quantidade, void *usuario)
{
    auto *l = static_cast<Leitura *>(usuario);
    const qsizetype resta = l->dados->size() - l->posicao;
    const qsizetype n = qMin<qsizetype>(resta, qsizetype(tamanho * quantidade));
    memcpy(destino, l->dados->constData() + l->posicao, size_t(n));
    l->posicao += n;
    return size_t(n);
}

// Frees what libcurl was given, also when a send fails.
struct RecursosCurl {
    CURL *curl = nullptr;
    curl_slist *destinatarios = nullptr;
    ~RecursosCurl()
    {
        curl_slist_free_all(destinatarios);
        if (curl) curl_easy_cleanup(curl);
    }
};

QString MensagemFalha(CURLcode codigo, const TContaSMTP &conta, const char *detalhe)
{
    QString d = QString::fromUtf8(detalhe).trimmed();
    if (d.isEmpty()) d = QString::fromUtf8(curl_easy_strerror(codigo));
    const QString servidor = QStringLiteral("%1:%2").arg(conta.servidor.trimmed()).arg(conta.porta);
    switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Não foi possível conectar ao servidor de e-mail %1 (%2).").arg(servidor, d);
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("O servidor de e-mail %1 recusou o usuário ou a senha (%2).").arg(servidor, d);
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("O servidor de e-mail %1 não oferece conexão segura (TLS).").arg(servidor);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("Falha na conexão segura com o servidor de e-mail %1 (%2).").arg(servidor, d);
    default:
        return QStringLiteral("Falha no envio do e-mail pelo servidor %1 (%2).").arg(servidor, d);
    }
}

} // namespace

QByteArray MontarMensagemEmail(const TMensagemEmail &m, const QDateTime &quando, const QString &idMensagem)
{
    QByteArray de = "<" + m.remetente.toUtf8() + ">";
    if (!UmaLinha(m.nomeRemetente).isEmpty()) {
        const QString nome = UmaLinha(m.nomeRemetente);
        // a plain name goes quoted; one with other characters as encoded words
        de = (AsciiImprimivel(nome) && !nome.contains(u'"') && !nome.contains(u'\\') ? "\"" + nome.toUtf8() + "\""
                                                                                     : CodificarPalavra(nome)) +
             " " + de;
    }
    QByteArray para;
    for (const QString &d : m.destinatarios) para += (para.isEmpty() ? "" : ", ") + QByteArray("<") + d.toUtf8() + ">";

    QString texto = m.texto;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    texto.replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray corpo = texto.toUtf8().toBase64();

    QByteArray s;
    s += "Date: " + quando.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    s += "From: " + de + "\r\n";
    s += "To: " + para + "\r\n";
    s += "Subject: " + CodificarPalavra(m.assunto) + "\r\n";
    s += "Message-ID: <" + idMensagem.toUtf8() + ">\r\n";
    if (m.confirmacaoLeitura) s += "Disposition-Notification-To: <" + m.remetente.toUtf8() + ">\r\n";
    s += "MIME-Version: 1.0\r\n";
    s += "Content-Type: text/plain; charset=UTF-8\r\n";
    s += "Content-Transfer-Encoding: base64\r\n";
    s += "X-Mailer: Zorvane\r\n";
    s += "\r\n";
    for (qsizetype i = 0; i < corpo.size(); i += 76) s += corpo.mid(i, 76) + "\r\n";
    return s;
}

void EnviarEmail(const TContaSMTP &conta, const TMensagemEmail &mensagem)
{
    ExigirServidor(conta);
    ExigirEndereco(mensagem.remetente);
    if (mensagem.destinatarios.isEmpty()) throw Excecao(QStringLiteral("Informe o destinatário do e-mail."));
    for (const QString &d : mensagem.destinatarios) ExigirEndereco(d);

    static std::once_flag iniciado;
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const QString dominio = mensagem.remetente.section(u'@', 1);
    const QByteArray dados = MontarMensagemEmail(
        mensagem, QDateTime::currentDateTime(), QUuid::createUuid().toString(QUuid::WithoutBraces) + u'@' + dominio);
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(conta.ssl ? QStringLiteral("smtps") : QStringLiteral("smtp"), conta.servidor.trimmed())
                               .arg(conta.porta)
                               .toUtf8();
    const QByteArray de = "<" + mensagem.remetente.toUtf8() + ">";
    const QByteArray usuario = conta.usuario.toUtf8();
    QByteArray senha = conta.senha.revelar().toUtf8();

    CURLcode resultado = CURLE_OK;
    char detalhe[CURL_ERROR_SIZE] = {0};
    const int tentativas = qMax(1, conta.tentativas);
    for (int tentativa = 1; tentativa <= tentativas; ++tentativa) {
        RecursosCurl r;
        r.curl = curl_easy_init();
        if (!r.curl) throw Excecao(QStringLiteral("Não foi possível preparar o envio do e-mail."));
        for (const QString &d : mensagem.destinatarios)
            r.destinatarios = curl_slist_append(r.destinatarios, ("<" + d.toUtf8() + ">").constData());
        Leitura leitura{&dados};
        detalhe[0] = 0;
        CURL *c = r.curl;
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, r.destinatarios);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &LerMensagem);
        curl_easy_setopt(c, CURLOPT_READDATA, &leitura);
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(dados.size()));
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(conta.tls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        if (!usuario.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
            curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
        }
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(conta.limiteConexaoMs));
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(conta.limiteEnvioMs));
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalhe);
        resultado = curl_easy_perform(c);
        // only a server that could not be reached is tried again: nothing went out yet
        if (resultado != CURLE_COULDNT_CONNECT && resultado != CURLE_COULDNT_RESOLVE_HOST) break;
    }
    senha.fill('\0');
    if (resultado != CURLE_OK) throw Excecao(MensagemFalha(resultado, conta, detalhe));
}
