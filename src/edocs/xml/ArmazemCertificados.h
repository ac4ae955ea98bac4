#pragma once
// The A1 certificates of a workstation: PKCS#12 files (.pfx, .p12) in a folder, opened
// with the password of the workstation's setting and found by their serial number. The
// password is a SenhaPar: it never reaches a message, a log or the settings row.
#include "shell/SenhaPar.h"

#include <QByteArray>
#include <QSslConfiguration>
#include <QDateTime>
#include <QString>

struct TCertificadoA1 {
    QString arquivo;
    QString numeroSerie;   // upper-case hexadecimal digits, no leading zeros
    QString titular;       // the subject's common name
    QDateTime validoAte;
    QByteArray pkcs12;     // the file's bytes, opened again by whoever signs
};

class TArmazemCertificados {
public:
    TArmazemCertificados(QString pasta, SenhaPar senha);

    // The certificate of that serial number (any case, with or without ":" or blanks,
    // leading zeros ignored). Raises a clear message when the folder has none.
    TCertificadoA1 Localizar(const QString &numeroSerie) const;
    const SenhaPar &senha() const { return m_senha; }
    // The HTTPS settings that identify the company to the authority with that certificate
    // (the peer verified). Raises when the certificate does not open.
    QSslConfiguration ConfiguracaoSSL(const QString &numeroSerie) const;

    // The serial number written as Localizar compares it.
    static QString NormalizarSerie(const QString &numeroSerie);
    // The folder and password of this workstation's settings (nfe/pastaCertificados, default
    // "certificados" under the user's data folder; nfe/senhaCertificado).
    static TArmazemCertificados DaEstacao();
    // The certificate folder of this workstation's settings.
    static QString PastaDaEstacao();

private:
    QString m_pasta;
    SenhaPar m_senha;
};
