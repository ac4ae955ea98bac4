/*
 * Creates a self-signed RSA certificate with its key and stores both as a PKCS#12 file, unless the
 * file already exists. The certificate is filled field by field, signed last, then packed and
 * handed to GravarArquivoGerado. OpenSSL objects sit in unique_ptrs, so each early return frees
 * them.
 */
#include "edocs/xml/CertificadoDemonstracao.h"
#include "framework/output/ArquivoGerado.h"

#include <QDir>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace {

struct LiberarChaveDemo { void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); } };
struct LiberarX509Demo { void operator()(X509 *p) const { X509_free(p); } };
struct LiberarPkcs12Demo { void operator()(PKCS12 *p) const { PKCS12_free(p); } };
struct LiberarBignumDemo { void operator()(BIGNUM *p) const { BN_free(p); } };

} // namespace

bool GarantirCertificadoDemonstracao(const QString &pasta, const QString &titular)
{
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("demonstracao.pfx"));
    if (QFile::exists(arquivo)) return true;
    if (!QDir().mkpath(pasta)) return false;

    std::unique_ptr<EVP_PKEY, LiberarChaveDemo> chave(EVP_RSA_gen(2048));
    std::unique_ptr<X509, LiberarX509Demo> cert(X509_new());
    if (!chave || !cert) return false;
    BIGNUM *serie = nullptr;
    // Allocates the number itself, so it passes to a unique_ptr at once.
    if (!BN_hex2bn(&serie, SerieCertificadoDemonstracao)) return false;
    std::unique_ptr<BIGNUM, LiberarBignumDemo> guardaSerie(serie);
    // X.509 versions count from zero: 2 means v3.
    X509_set_version(cert.get(), 2);
    BN_to_ASN1_INTEGER(serie, X509_get_serialNumber(cert.get()));
    // Valid from one hour ago, so a clock slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60 * 60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 365 * 3);
    X509_set_pubkey(cert.get(), chave.get());
    // Points into the certificate: entries added here change it directly, and it must not be
    // freed.
    X509_NAME *nome = X509_get_subject_name(cert.get());
    // A common name holds at most 64 characters.
    const QByteArray cn = (titular.isEmpty() ? QStringLiteral("ZORVANE DEMONSTRACAO") : titular).left(64).toUtf8();
    X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>("Zorvane - demonstracao"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(cn.constData()), -1, -1, 0);
    // Issuer equal to subject makes it self-signed.
    X509_set_issuer_name(cert.get(), nome);
    // The signature covers the fields set above, so any new one must be set before this line.
    if (!X509_sign(cert.get(), chave.get(), EVP_sha256())) return false;

    std::unique_ptr<PKCS12, LiberarPkcs12Demo> p12(
        PKCS12_create("", "demonstracao", chave.get(), cert.get(), nullptr, 0, 0, 0, 0, 0));
    if (!p12) return false;
    unsigned char *der = nullptr;
    const int tamanho = i2d_PKCS12(p12.get(), &der);
    if (tamanho <= 0) return false;
    const QByteArray dados(reinterpret_cast<const char *>(der), tamanho);
    OPENSSL_free(der);
    return GravarArquivoGerado(arquivo, dados);
}
