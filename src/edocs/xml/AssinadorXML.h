#pragma once
// Enveloped XML signatures of the electronic documents (XML-DSig as the NF-e layout fixes
// it): canonical XML 1.0, RSA-SHA1, SHA-1 digest, the transforms "enveloped signature" and
// canonical XML, a reference to the signed element by its Id and the signer's certificate
// in KeyInfo. xmlsec1 over OpenSSL does the work.
#include "edocs/xml/ArmazemCertificados.h"

#include <QByteArray>
#include <QString>

class TAssinadorXML {
public:
    // The document with a Signature appended to the parent of the element whose attribute
    // "Id" is id (the element named elemento). Raises when the element is missing or the
    // certificate does not open with the password; the password never enters the message.
    static QByteArray Assinar(const QByteArray &xml, const QString &elemento, const QString &id,
                              const TCertificadoA1 &certificado, const SenhaPar &senha);

    // True when the document's signature is sound: its reference names the element's Id,
    // the digest of that element matches and the signature value verifies with the
    // certificate carried in KeyInfo. erro (when given) gets why not; cnpjCertificado (when
    // given) the 14 digits of the CNPJ that certificate carries ("" when it carries none).
    static bool Verificar(const QByteArray &xml, const QString &elemento, QString *erro = nullptr, QString *cnpjCertificado = nullptr);
};
