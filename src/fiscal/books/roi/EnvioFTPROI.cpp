/*
 * Uploads one local file to an FTP server through libcurl and turns failures into an Excecao with
 * a text for the user. Everything that can be checked locally is checked before libcurl connects.
 * During the transfer libcurl calls back to read the file, to ask whether to cancel and to hand
 * over the server's answers. Each call uses its own handle and shares nothing with other calls
 * except the one-time libcurl start.
 */
#include "fiscal/books/roi/EnvioFTPROI.h"

#include "framework/core/Excecao.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace {

struct TLeituraFTP {
    QFile *arquivo;
};

// Returning 0 tells libcurl that the file has ended, so a read error (-1) must be reported by the
// abort value instead.
size_t LerArquivoFTP(char *destino, size_t tamanho, size_t n, void *dados)
{
    auto *l = static_cast<TLeituraFTP *>(dados);
    const qint64 lidos = l->arquivo->read(destino, qint64(tamanho * n));
    return lidos < 0 ? CURL_READFUNC_ABORT : size_t(lidos);
}

// A result other than 0 makes libcurl stop the transfer. The function is tested before it is
// called, since the default argument is an empty one and calling that would throw.
int ProgressoFTP(void *dados, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *cancelado = static_cast<const std::function<bool()> *>(dados);
    return (*cancelado && (*cancelado)()) ? 1 : 0;
}

// The server's last answer line, kept from the header callback (never the PASS line: libcurl
// hands only the server's lines here).
size_t RespostaFTP(char *texto, size_t tamanho, size_t n, void *dados)
{
    auto *ultima = static_cast<QString *>(dados);
    // libcurl's buffer has no terminating zero, so the length has to be given. Blank lines are
    // skipped, which keeps the last answer that has text.
    const QString linha = QString::fromLatin1(texto, qsizetype(tamanho * n)).trimmed();
    if (!linha.isEmpty()) *ultima = linha;
    // Any count other than the full one would make libcurl treat the callback as failed and end
    // the transfer.
    return tamanho * n;
}

// Frees what libcurl was given, also when a send fails.
struct TRecursosFTP {
    CURL *curl = nullptr;
    curl_slist *comandos = nullptr;
    ~TRecursosFTP()
    {
        // A null list is accepted here, so leaving before any command was added is no problem.
        curl_slist_free_all(comandos);
        if (curl) curl_easy_cleanup(curl);
    }
};

} // namespace

QString TextoEnviandoROI(const QString &nome) { return QStringLiteral("Enviando arquivo ") + nome; }

void EnviarArquivoFTPROI(const TConexaoFTPROI &conexao, const QString &arquivo, const std::function<bool()> &cancelado)
{
    const QFileInfo info(arquivo);
    if (!info.isFile()) throw Excecao(QStringLiteral("O arquivo \"%1\" não existe.").arg(arquivo));
    // The limit itself is allowed: 2097152 bytes pass and 2097153 are refused.
    if (info.size() > TamanhoMaximoArquivoROI)
        throw Excecao(QStringLiteral("O arquivo \"%1\" tem %2 bytes: a receita recebe arquivos com até 2 Mb.").arg(info.fileName()).arg(info.size()));
    const QString host = conexao.host.trimmed();
    if (host.isEmpty()) throw Excecao(QStringLiteral("Informe o endereço do servidor FTP."));
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw Excecao(f.errorString());

    // The global start must come before the first handle and must not run twice at once, so
    // concurrent first sends wait here for one start.
    static std::once_flag iniciado;
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    TRecursosFTP r;
    r.curl = curl_easy_init();
    if (!r.curl) throw Excecao(QStringLiteral("Não foi possível preparar o envio do arquivo."));
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(host);
    url.setPort(conexao.porta);
    // Only the file name goes into the address, not its local folder. Encoding escapes special
    // characters: "a b.txt" is sent as "a%20b.txt".
    url.setPath(u'/' + info.fileName());
    const QByteArray endereco = url.toEncoded();
    const QByteArray usuario = conexao.usuario.toUtf8(), senha = conexao.senha.toUtf8();
    r.comandos = curl_slist_append(r.comandos, "MODE S");
    // libcurl keeps only pointers to this struct, the answer text, the error buffer and the
    // command list, so all of them must live until curl_easy_perform returns.
    TLeituraFTP leitura{&f};
    QString resposta;
    char erro[CURL_ERROR_SIZE] = {};
    CURL *c = r.curl;
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(conexao.exigirTLS ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, 0L);
    curl_easy_setopt(c, CURLOPT_QUOTE, r.comandos);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &LerArquivoFTP);
    curl_easy_setopt(c, CURLOPT_READDATA, &leitura);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(info.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(conexao.segundosConexao));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(conexao.segundosSilencio));
    // These two limits cover the data transfer: less than 1 byte per second for segundosSilencio
    // seconds ends it. The response timeout above covers the wait for an answer to a command.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(conexao.segundosSilencio));
    // Keeps libcurl from using signals for its timeouts, which is needed when a program has
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Progress is off by default in libcurl; without this line cancelado would never be asked.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ProgressoFTP);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &cancelado);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &RespostaFTP);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &resposta);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    const CURLcode codigo = curl_easy_perform(c);
    if (codigo == CURLE_OK) return;
    if (codigo == CURLE_ABORTED_BY_CALLBACK) throw Excecao(QStringLiteral("Envio cancelado: o arquivo \"%1\" não foi enviado.").arg(info.fileName()));
    QString motivo = QString::fromUtf8(erro).trimmed();
    // libcurl may leave the error buffer empty; the general text for the code is used then.
    if (motivo.isEmpty()) motivo = QString::fromUtf8(curl_easy_strerror(codigo));
    QString texto = QStringLiteral("Erro ao enviar o arquivo \"%1\" para %2: %3").arg(info.fileName(), host, motivo);
    if (!resposta.isEmpty()) texto += QStringLiteral("\r\nResposta do servidor: ") + resposta;
    throw Excecao(texto);
}
