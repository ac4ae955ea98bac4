/*
 * Runs openssl twice: the first run makes a key and a self-signed certificate, the second packs
 * both into the password-protected file.
 */
#include "support/CertificadoTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

// The serial is read as hexadecimal, so "1A" means 26. The holder becomes the CN of the subject,
// where a slash would start another field.
QString GerarCertificadoA1Teste(const QString &pasta, const QString &senha, const QString &serie, const QString &titular)
{
    QDir().mkpath(pasta);
    const QString chave = QDir(pasta).filePath(QStringLiteral("chave.pem"));
    const QString cert = QDir(pasta).filePath(QStringLiteral("cert.pem"));
    QProcess p;
    // The key is written unencrypted (-nodes) so that the second run can read it without a prompt.
    p.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                                        QStringLiteral("-nodes"), QStringLiteral("-keyout"), chave, QStringLiteral("-out"), cert,
                                        QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"), QStringLiteral("/CN=") + titular,
                                        QStringLiteral("-set_serial"), QStringLiteral("0x") + serie});
    // The second run reads both files written here, so it must not start before this one ends.
    p.waitForFinished(60000);
    // the password goes through the environment, never on the command line
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("ZV_SENHA_PFX"), senha);
    QProcess e;
    e.setProcessEnvironment(amb);
    e.start(QStringLiteral("openssl"), {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-inkey"), chave,
                                        QStringLiteral("-in"), cert, QStringLiteral("-out"), QDir(pasta).filePath(QStringLiteral("empresa.pfx")),
                                        QStringLiteral("-passout"), QStringLiteral("env:ZV_SENHA_PFX")});
    e.waitForFinished(60000);
    QFile::remove(chave);   // only the protected file stays
    // The path is returned without looking at either exit code.
    return QDir(pasta).filePath(QStringLiteral("empresa.pfx"));
}
