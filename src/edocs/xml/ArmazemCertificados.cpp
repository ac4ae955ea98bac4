/*
 * Finds the certificate of a given serial number among the PKCS#12 files of a folder, opening them
 * one by one with the same password, and turns it into HTTPS settings. Both the serial asked for
 * and the one read from a certificate pass through the same normalisation, so they compare as
 * plain text. The search gives back the file's bytes, which the HTTPS step opens again with the
 * same password instead of rereading the disk. Failures that stop the work are raised as Excecao
 * with a message for the user.
 */
#include "edocs/xml/ArmazemCertificados.h"

#include "framework/core/Excecao.h"
#include "framework/session/RegistroWindows.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSslCertificate>
#include <QSslKey>
#include <QTimeZone>

#include <openssl/bn.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace {

// Deleters that let unique_ptr release the OpenSSL objects, so an early continue or return in the
// search loop frees them.
struct LiberarPkcs12 { void operator()(PKCS12 *p) const { PKCS12_free(p); } };
struct LiberarX509 { void operator()(X509 *p) const { X509_free(p); } };
struct LiberarChave { void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); } };

// Goes through a BIGNUM to get hexadecimal digits. BN_bn2hex writes whole bytes, so a serial of
// A1B comes out as 0A1B and the normalisation drops the zero. Empty when the conversion fails.
QString serieDoCertificado(X509 *cert)
{
    BIGNUM *bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
    if (!bn) return {};
    char *hex = BN_bn2hex(bn);
    QString s = TArmazemCertificados::NormalizarSerie(QString::fromLatin1(hex));
    OPENSSL_free(hex);
    BN_free(bn);
    return s;
}

QString titularDoCertificado(X509 *cert)
{
    // The buffer starts zeroed, so a subject without a common name gives an empty string.
    char nome[256] = {0};
    X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, nome, sizeof nome - 1);
    return QString::fromUtf8(nome);
}

QDateTime validadeDoCertificado(X509 *cert)
{
    struct tm t = {};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &t) != 1) return {};
    // struct tm counts years from 1900 and months from 0: 125 and 0 become January 2025. The time
    // is UTC, as ASN1_TIME_to_tm gives it.
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec),
                     QTimeZone::utc());
}

} // namespace

TArmazemCertificados::TArmazemCertificados(QString pasta, SenhaPar senha) : m_pasta(std::move(pasta)), m_senha(std::move(senha)) {}

QString TArmazemCertificados::NormalizarSerie(const QString &numeroSerie)
{
    // "00:a1:0f" becomes "00A10F" and then "A10F". The last digit is never removed, so "00" gives
    // "0" and not an empty string.
    QString s;
    for (QChar c : numeroSerie)
        if (c.isLetterOrNumber()) s += c.toUpper();
    while (s.size() > 1 && s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
    return s;
}

TCertificadoA1 TArmazemCertificados::Localizar(const QString &numeroSerie) const
{
    const QString procurada = NormalizarSerie(numeroSerie);
    // An empty serial must stop here: serieDoCertificado also answers empty when it fails, and the
    // two would match.
    if (procurada.isEmpty()) throw Excecao(QStringLiteral("Informe o número de série do certificado digital na configuração da empresa."));
    const QDir pasta(m_pasta);
    // QDir takes an empty path as the working directory, so a blank folder is tested apart from
    // exists().
    if (m_pasta.trimmed().isEmpty() || !pasta.exists())
        throw Excecao(QStringLiteral("A pasta de certificados digitais \"%1\" não existe.").arg(m_pasta));
    const QByteArray senha = m_senha.revelar().toUtf8();
    bool algumIlegivel = false;
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.pfx"), QStringLiteral("*.p12"), QStringLiteral("*.PFX"),
                                                  QStringLiteral("*.P12")},
                                                 QDir::Files, QDir::Name);
    for (const QString &nome : arquivos) {
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray dados = f.readAll();
        const unsigned char *p = reinterpret_cast<const unsigned char *>(dados.constData());
        // d2i_PKCS12 advances the pointer it receives, so it gets p and dados keeps its own start.
        std::unique_ptr<PKCS12, LiberarPkcs12> p12(d2i_PKCS12(nullptr, &p, long(dados.size())));
        if (!p12) { algumIlegivel = true; continue; }
        EVP_PKEY *chave = nullptr;
        X509 *cert = nullptr;
        if (PKCS12_parse(p12.get(), senha.constData(), &chave, &cert, nullptr) != 1 || !cert) {
            algumIlegivel = true;
            continue;
        }
        std::unique_ptr<EVP_PKEY, LiberarChave> guardaChave(chave);
        std::unique_ptr<X509, LiberarX509> guardaCert(cert);
        // A file holding the certificate without its private key is passed over, and the search
        // goes on to the next name.
        if (serieDoCertificado(cert) != procurada || !chave) continue;
        return {f.fileName(), procurada, titularDoCertificado(cert), validadeDoCertificado(cert), dados};
    }
    QString msg = QStringLiteral("Certificado digital de número de série %1 não encontrado na pasta \"%2\".").arg(numeroSerie.trimmed(), m_pasta);
    // The serial of a file that did not open is unknown, so the message hints that the wanted
    // certificate may be among those.
    if (algumIlegivel) msg += QStringLiteral(" Há certificados que não abriram com a senha configurada nesta estação.");
    throw Excecao(msg);
}

QString TArmazemCertificados::PastaDaEstacao()
{
    const auto cfg = AbrirRegistroUsuario();
    const QString padrao = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("certificados"));
    return cfg->value(QStringLiteral("nfe/pastaCertificados"), padrao).toString();
}

TArmazemCertificados TArmazemCertificados::DaEstacao()
{
    return TArmazemCertificados(PastaDaEstacao(), SenhaPar(AbrirRegistroUsuario()->value(QStringLiteral("nfe/senhaCertificado")).toString()));
}

QSslConfiguration TArmazemCertificados::ConfiguracaoSSL(const QString &numeroSerie) const
{
    const TCertificadoA1 cert = Localizar(numeroSerie);
    QBuffer arquivo;
    arquivo.setData(cert.pkcs12);
    arquivo.open(QIODevice::ReadOnly);
    QSslKey chave;
    QSslCertificate certificado;
    QList<QSslCertificate> cadeia;
    if (!QSslCertificate::importPkcs12(&arquivo, &chave, &certificado, &cadeia, m_senha.revelar().toUtf8()))
        throw Excecao(QStringLiteral("O certificado digital %1 não pôde ser aberto para a conexão com a SEFAZ.").arg(cert.numeroSerie));
    // Starts from the application's default configuration, so whatever is not set below, such as
    // the accepted authorities, stays as the default has it.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificate(certificado);
    ssl.setPrivateKey(chave);
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return ssl;
}
