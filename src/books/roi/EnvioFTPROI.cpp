/*
 * Uploads one file by FTP through libcurl in a single blocking call and turns failures into
 * exceptions with readable text. EnviarArquivoFTPROI checks the file and host, sets up the handle
 * and runs it; during the run libcurl calls back the functions above it to read the file, ask
 * about cancelling, keep the server's last answer and report progress. Those callbacks work
 * through pointers to the sender's local variables and parameters, which must stay alive until the
 * transfer returns. ExigirTLSROIInstalacao reads the encryption setting separately; the caller
 * puts the value it wants into the connection data.
 */
#include "books/roi/EnvioFTPROI.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace {

// Borrows the file opened by the sender and does not close it.
struct TLeituraFTP {
    QFile *arquivo;
};

// libcurl takes 0 as the end of the data, so a read error must not be reported as 0: the abort
// code stops the transfer instead of ending the file early.
size_t LerArquivoFTP(char *destino, size_t tamanho, size_t n, void *dados)
{
    auto *l = static_cast<TLeituraFTP *>(dados);
    const qint64 lidos = l->arquivo->read(destino, qint64(tamanho * n));
    return lidos < 0 ? CURL_READFUNC_ABORT : size_t(lidos);
}

// A non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK. An empty cancelado is
// tested first, because calling an empty std::function throws.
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
    const QString linha = QString::fromUtf8(texto, qsizetype(tamanho * n)).trimmed();
    if (!linha.isEmpty()) *ultima = linha;
    // The full size must be returned even for a blank line; any other number makes libcurl fail
    // the transfer.
    return tamanho * n;
}

// The session's steps as the client meets them: the commands it sends and the server's
// answers, turned into the window's status texts (never a PASS line's content).
struct TSessaoStatusFTP {
    // Points to the sender's status parameter; dizer does nothing when that function is empty.
    const std::function<void(const QString &)> *status;
    QString host, nome;
    void dizer(const QString &t) const
    {
        if (*status) (*status)(t);
    }
};

// Receives all of libcurl's trace but acts on control lines alone, leaving out file data and TLS
// traffic. Replies are recognised by their standard FTP codes: 220 greeting, 230 logged in, 226
// transfer complete.
int DepuracaoFTP(CURL *, curl_infotype tipo, char *dados, size_t tamanho, void *contexto)
{
    const auto *s = static_cast<const TSessaoStatusFTP *>(contexto);
    if (tipo != CURLINFO_HEADER_IN && tipo != CURLINFO_HEADER_OUT) return 0;
    const QByteArray linha = QByteArray(dados, qsizetype(tamanho)).trimmed();
    if (tipo == CURLINFO_HEADER_IN) {
        if (linha.startsWith("220")) s->dizer(QStringLiteral("Conectado a %1.").arg(s->host));
        else if (linha.startsWith("230")) s->dizer(QStringLiteral("Usuário autenticado."));
        else if (linha.startsWith("226")) s->dizer(QStringLiteral("Arquivo %1 recebido pelo servidor.").arg(s->nome));
        return 0;
    }
    // Keeps the first word of the command, so arguments, including the password after PASS, go no
    // further: "STOR a.txt" becomes "STOR", and "QUIT", having no space, is taken whole.
    const QByteArray comando = linha.left(linha.indexOf(' ') < 0 ? linha.size() : linha.indexOf(' ')).toUpper();
    if (comando == "MODE") s->dizer(QStringLiteral("Modo de transferência: fluxo (MODE S)."));
    else if (comando == "STOR") s->dizer(QStringLiteral("Enviando %1...").arg(s->nome));
    else if (comando == "QUIT") s->dizer(QStringLiteral("Encerrando a conexão..."));
    return 0;
}

// Frees what libcurl was given, also when a send fails.
struct TRecursosFTP {
    CURL *curl = nullptr;
    curl_slist *comandos = nullptr;
    ~TRecursosFTP()
    {
        // Accepts a null list, so this also works when the sender throws before adding a command.
        curl_slist_free_all(comandos);
        if (curl) curl_easy_cleanup(curl);
    }
};

} // namespace

QString TextoEnviandoROI(const QString &nome) { return QStringLiteral("Enviando arquivo ") + nome; }

// The INI carries the executable's base name and lies in the program folder. A missing file, a
// missing key or an unknown word all leave TLS required; only the listed negatives turn it off.
// Case and outer spaces do not matter, so " N " becomes "n" and returns false.
bool ExigirTLSROIInstalacao()
{
    const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString ini = QDir(PastaPrograma()).filePath((nome.isEmpty() ? QStringLiteral("zorvane") : nome) + QStringLiteral(".ini"));
    if (!QFileInfo::exists(ini)) return true;
    const QString valor = QSettings(ini, QSettings::IniFormat).value(QStringLiteral("ROI/ExigirTLS")).toString().trimmed().toLower();
    return !(valor == QLatin1String("n") || valor == QLatin1String("0") || valor == QLatin1String("false") || valor == QLatin1String("nao") ||
             valor == QStringLiteral("não"));
}

// Blocks until the transfer ends; returning normally means libcurl reported success. The callbacks
// run on the calling thread, so a slow cancelado or status holds up the sending.
void EnviarArquivoFTPROI(const TConexaoFTPROI &conexao, const QString &arquivo, const std::function<bool()> &cancelado,
                         const std::function<void(const QString &)> &status)
{
    const QFileInfo info(arquivo);
    if (!info.isFile()) throw Excecao(QStringLiteral("O arquivo \"%1\" não existe.").arg(arquivo));
    // A file of exactly 2 × 1024 × 1024 = 2097152 bytes is accepted; one byte more is refused.
    if (info.size() > TamanhoMaximoArquivoROI)
        throw Excecao(QStringLiteral("O arquivo \"%1\" tem %2 bytes: a receita recebe arquivos com até 2 Mb.").arg(info.fileName()).arg(info.size()));
    const QString host = conexao.host.trimmed();
    if (host.isEmpty()) throw Excecao(QStringLiteral("Informe o endereço do servidor FTP."));
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw Excecao(f.errorString());

    static std::once_flag iniciado;
    // The library's global setup runs once per process, even when several threads send at the same
    // time.
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    TRecursosFTP r;
    r.curl = curl_easy_init();
    if (!r.curl) throw Excecao(QStringLiteral("Não foi possível preparar o envio do arquivo."));
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(host);
    url.setPort(conexao.porta);
    // Uses the file name without its local folder. QUrl encodes special characters, so "a b.txt"
    // travels as "a%20b.txt" and the server gets the name with its space.
    url.setPath(u'/' + info.fileName());
    const QByteArray endereco = url.toEncoded();
    const QByteArray usuario = conexao.usuario.toUtf8(), senha = conexao.senha.toUtf8();
    // libcurl does not copy this list, so it has to live until the transfer is over; TRecursosFTP
    // frees it when the function is left.
    r.comandos = curl_slist_append(r.comandos, "MODE S");
    TLeituraFTP leitura{&f};
    QString resposta;
    char erro[CURL_ERROR_SIZE] = {};
    CURL *c = r.curl;
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    // With CURLUSESSL_ALL the transfer fails if TLS cannot be had; with CURLUSESSL_TRY it goes on
    // unencrypted.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(conexao.exigirTLS ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, 0L);
    // Sent after the login and before the transfer; a refusal by the server makes the whole send
    // fail.
    curl_easy_setopt(c, CURLOPT_QUOTE, r.comandos);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &LerArquivoFTP);
    curl_easy_setopt(c, CURLOPT_READDATA, &leitura);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(info.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(conexao.segundosConexao));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(conexao.segundosSilencio));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Together with the limit above: a transfer slower than 1 byte per second for segundosSilencio
    // seconds is given up. The response timeout covers waiting for answers to commands; this pair
    // covers the data.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(conexao.segundosSilencio));
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Progress is off by default; without this line ProgressoFTP would not be called and
    // cancelling would have no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ProgressoFTP);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &cancelado);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &RespostaFTP);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &resposta);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    // the connection closed (QUIT) within the send, not kept for another
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    TSessaoStatusFTP sessao{&status, host, info.fileName()};
    if (status) {
        // The debug function is called only in verbose mode, so both are set together, and only
        // when someone wants the texts.
        curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &DepuracaoFTP);
        curl_easy_setopt(c, CURLOPT_DEBUGDATA, &sessao);
        sessao.dizer(QStringLiteral("Resolvendo %1 e conectando...").arg(host));
    }
    const CURLcode codigo = curl_easy_perform(c);
    if (codigo == CURLE_OK) return;
    // Told apart from other errors so that the message can name the setting that governs it.
    if (codigo == CURLE_USE_SSL_FAILED)
        throw Excecao(QStringLiteral("O servidor %1 não aceita conexão segura (TLS): o arquivo \"%2\" não foi enviado e a senha não foi transmitida. "
                                     "Para enviar sem TLS, desligue a configuração ROI/ExigirTLS.")
                          .arg(host, info.fileName()));
    if (codigo == CURLE_ABORTED_BY_CALLBACK) throw Excecao(QStringLiteral("Envio cancelado: o arquivo \"%1\" não foi enviado.").arg(info.fileName()));
    // The buffer holds the detailed reason when libcurl wrote one; it was zeroed at the start, so
    // an empty text means the general description of the code is used.
    QString motivo = QString::fromUtf8(erro).trimmed();
    if (motivo.isEmpty()) motivo = QString::fromUtf8(curl_easy_strerror(codigo));
    QString texto = QStringLiteral("Erro ao enviar o arquivo \"%1\" para %2: %3").arg(info.fileName(), host, motivo);
    if (!resposta.isEmpty()) texto += QStringLiteral("\r\nResposta do servidor: ") + resposta;
    throw Excecao(texto);
}
