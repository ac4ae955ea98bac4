#pragma once
// A throwaway A1 certificate made with openssl: a PKCS#12 file (empresa.pfx) protected by the
// password, with its public part (cert.pem) beside it; the private key file is not kept.
#include <QString>

// The .pfx written in the folder (made when missing); its path, which exists only when
// openssl did its part.
QString GerarCertificadoA1Teste(const QString &pasta, const QString &senha, const QString &serie,
                                const QString &titular = QStringLiteral("DISTRIBUIDORA NORMAL LTDA:11222333000181"));
