// Compiled apart from the module's batches (see CMakeLists.txt): xmlsec1's headers need the
// definitions its pkg-config gives, and those must not reach the other units.
#include "edocs/xml/AssinadorXML.h"

#include "framework/core/Excecao.h"

#include <QMutex>
#include <QMutexLocker>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <xmlsec/base64.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace {

const xmlChar *const kNsDSig = BAD_CAST "http://www.w3.org/2000/09/xmldsig#";

// xmlsec and its OpenSSL side are set up once per run; signing runs under one lock.
QMutex &travaXmlsec()
{
    static QMutex m;
    return m;
}

// The caller must already hold travaXmlsec, since the flag is a plain bool. When a step fails, the
// flag stays false and the next call tries again.
void iniciarXmlsec()
{
    static bool iniciado = false;
    if (iniciado) return;
    if (xmlSecInit() < 0 || xmlSecOpenSSLAppInit(nullptr) < 0 || xmlSecOpenSSLInit() < 0)
        throw Excecao(QStringLiteral("Não foi possível iniciar a biblioteca de assinatura digital (xmlsec)."));
    iniciado = true;
}

// Owns the parsed tree, so each early return or throw still frees it. Don't copy it: two owners
// would free the same tree. doc is null when the text is not well formed, and XML_PARSE_NONET
// keeps the parser from fetching over the network.
struct Documento {
    xmlDocPtr doc = nullptr;
    explicit Documento(const QByteArray &xml)
        : doc(xmlReadMemory(xml.constData(), int(xml.size()), "doc.xml", "UTF-8", XML_PARSE_NONET))
    {
    }
    ~Documento() { if (doc) xmlFreeDoc(doc); }
};

// Destroying the context also destroys the key put in signKey, so a key handed over must not be
// freed again.
struct Contexto {
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    ~Contexto() { if (ctx) xmlSecDSigCtxDestroy(ctx); }
};

// The first element of that local name in document order.
xmlNodePtr acharElemento(xmlNodePtr no, const char *nome)
{
    // Depth first over this node, its children and its following siblings. Namespaces are not
    // compared: looking for "infNFe" from the root NFe fails on NFe itself, then descends and
    // returns its infNFe child.
    for (xmlNodePtr n = no; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST nome)) return n;
        if (xmlNodePtr f = acharElemento(n->children, nome)) return f;
    }
    return nullptr;
}

// Whitespace-only text nodes below the node go: the authority refuses edition characters
// between tags, and the template must be clean before SignedInfo is signed.
void limparEspacos(xmlNodePtr no)
{
    for (xmlNodePtr n = no->children; n;) {
        // Taken before the node may be freed; n->next could not be read afterwards.
        xmlNodePtr prox = n->next;
        if (n->type == XML_TEXT_NODE && xmlIsBlankNode(n)) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        } else if (n->type == XML_ELEMENT_NODE) {
            limparEspacos(n);
        }
        n = prox;
    }
}

// Line breaks the base64 encoder put inside a text element (not signed content).
void tirarQuebras(xmlNodePtr raiz, const char *nome)
{
    // Runs once at most, because n becomes null after the first pass: only the first element of
    // that name is changed.
    for (xmlNodePtr n = acharElemento(raiz, nome); n; n = nullptr) {
        xmlChar *c = xmlNodeGetContent(n);
        QByteArray t(reinterpret_cast<const char *>(c));
        xmlFree(c);
        // Allowed only for elements outside SignedInfo: base64 decoding ignores line breaks, but a
        // changed byte inside SignedInfo would break the signature value.
        t.replace('\n', QByteArray()).replace('\r', QByteArray());
        xmlNodeSetContent(n, BAD_CAST t.constData());
    }
}

QByteArray serializar(xmlDocPtr doc)
{
    xmlChar *mem = nullptr;
    int tam = 0;
    // Format 0 adds no indentation. New whitespace inside the signed element would change its
    // canonical form, and the digest would no longer match.
    xmlDocDumpFormatMemoryEnc(doc, &mem, &tam, "UTF-8", 0);
    QByteArray r(reinterpret_cast<const char *>(mem), tam);
    xmlFree(mem);
    return r;
}

// Registers the element's "Id" attribute as an ID so "#Id" resolves; its value.
QString registrarId(xmlDocPtr doc, xmlNodePtr elemento)
{
    // Without a DTD, libxml2 treats "Id" as an ordinary attribute, and a reference such as "#NFe1"
    // finds nothing until it is registered. An element without the attribute gives an empty
    // string.
    xmlAttrPtr attr = xmlHasProp(elemento, BAD_CAST "Id");
    if (!attr) return {};
    xmlChar *valor = xmlNodeListGetString(doc, attr->children, 1);
    const QString id = QString::fromUtf8(reinterpret_cast<const char *>(valor));
    // An ID may be registered once per document, so one already known is left alone.
    if (!xmlGetID(doc, valor)) xmlAddID(nullptr, doc, valor, attr);
    xmlFree(valor);
    return id;
}

} // namespace

QByteArray TAssinadorXML::Assinar(const QByteArray &xml, const QString &elemento, const QString &id,
                                  const TCertificadoA1 &certificado, const SenhaPar &senha)
{
    QMutexLocker trava(&travaXmlsec());
    iniciarXmlsec();
    Documento d(xml);
    if (!d.doc) throw Excecao(QStringLiteral("XML mal formado: não foi possível assiná-lo."));
    // Only the first element of that name is considered; if its Id differs from id, the call
    // raises.
    xmlNodePtr alvo = acharElemento(xmlDocGetRootElement(d.doc), elemento.toUtf8().constData());
    // The comparison also registers the Id, which xmlSecDSigCtxSign needs later to resolve the
    // reference.
    if (!alvo || registrarId(d.doc, alvo) != id)
        throw Excecao(QStringLiteral("Elemento %1 de Id %2 não encontrado para assinar.").arg(elemento, id));

    // Builds an empty template: algorithms and structure are set here, while digest, signature
    // value and certificate are filled in by xmlSecDSigCtxSign.
    xmlNodePtr assinatura = xmlSecTmplSignatureCreate(d.doc, xmlSecTransformInclC14NId, xmlSecOpenSSLTransformRsaSha1Id, nullptr);
    // Becomes the last child of the parent, so it is a sibling of the signed element and not
    // inside it.
    xmlAddChild(alvo->parent, assinatura);
    const QByteArray uri = "#" + id.toUtf8();
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecOpenSSLTransformSha1Id, nullptr, BAD_CAST uri.constData(), nullptr);
    // Transforms run in the order they are added, and that order is written into SignedInfo: the
    // signature is left out first, then the rest is canonicalized.
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
    xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr);
    xmlNodePtr x509 = xmlSecTmplKeyInfoAddX509Data(keyInfo);
    xmlSecTmplX509DataAddCertificate(x509);
    limparEspacos(assinatura);

    const QByteArray s = senha.revelar().toUtf8();
    // Loads private key and certificate together; the certificate travels with the key and fills
    // the X509Data asked for in the template.
    xmlSecKeyPtr chave = xmlSecOpenSSLAppPkcs12LoadMemory(reinterpret_cast<const xmlSecByte *>(certificado.pkcs12.constData()),
                                                          static_cast<xmlSecSize>(certificado.pkcs12.size()), s.constData(), nullptr, nullptr);
    if (!chave) throw Excecao(QStringLiteral("O certificado digital %1 não abriu com a senha configurada nesta estação.").arg(certificado.numeroSerie));
    Contexto c;
    c.ctx->signKey = chave;   // the context frees it
    // References may point only into this document, so no file or remote address is opened while
    // the digest is computed.
    c.ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    if (xmlSecDSigCtxSign(c.ctx, assinatura) < 0) throw Excecao(QStringLiteral("Falha ao assinar o documento %1.").arg(id));
    // Must follow the signing, since both elements are empty until then.
    tirarQuebras(assinatura, "SignatureValue");
    tirarQuebras(assinatura, "X509Certificate");
    return serializar(d.doc);
}

namespace {

// The CNPJ a certificate carries: the ICP-Brasil field of the company's CNPJ in the alternative
// names (otherName 2.16.76.1.3.3), else the 14 digits after ":" at the end of the holder's
// name ("RAZAO SOCIAL:CNPJ"); "" when neither.
QString cnpjDoCertificado(X509 *cert)
{
    // Keeps only ASCII digits, so punctuation in a formatted number is dropped before its length
    // is tested.
    const auto digitos = [](const QByteArray &t) {
        QString r;
        for (const char c : t)
            if (c >= '0' && c <= '9') r += QLatin1Char(c);
        return r;
    };
    QString cnpj;
    auto *nomes = static_cast<GENERAL_NAMES *>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr));
    if (nomes) {
        ASN1_OBJECT *oidCNPJ = OBJ_txt2obj("2.16.76.1.3.3", 1);
        // Stops at the first entry that yields exactly 14 digits; an entry with another count is
        // passed over and the search goes on.
        for (int i = 0; i < sk_GENERAL_NAME_num(nomes) && cnpj.isEmpty(); ++i) {
            const GENERAL_NAME *n = sk_GENERAL_NAME_value(nomes, i);
            if (n->type != GEN_OTHERNAME || !oidCNPJ || OBJ_cmp(n->d.otherName->type_id, oidCNPJ) != 0) continue;
            const ASN1_TYPE *v = n->d.otherName->value;
            if (!v) continue;
            const ASN1_STRING *texto = nullptr;
            // The field may be encoded as an octet string or as one of several text types; these
            // share the asn1_string member. Other types are skipped.
            if (v->type == V_ASN1_OCTET_STRING || v->type == V_ASN1_UTF8STRING || v->type == V_ASN1_PRINTABLESTRING || v->type == V_ASN1_IA5STRING)
                texto = v->value.asn1_string;
            if (!texto) continue;
            const QString d = digitos(QByteArray(reinterpret_cast<const char *>(ASN1_STRING_get0_data(texto)), ASN1_STRING_length(texto)));
            if (d.size() == 14) cnpj = d;
        }
        if (oidCNPJ) ASN1_OBJECT_free(oidCNPJ);
        GENERAL_NAMES_free(nomes);
    }
    if (!cnpj.isEmpty()) return cnpj;
    char nome[512] = {};
    if (X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, nome, sizeof nome) > 0) {
        const QByteArray cn(nome);
        // The last colon counts, as the name itself may hold others: "LOJA:SUL:12345678000195"
        // gives "12345678000195".
        const qsizetype dois = cn.lastIndexOf(':');
        if (dois >= 0) {
            const QByteArray resto = cn.mid(dois + 1).trimmed();
            // Both tests are needed: 14 characters in length and all of them digits. An 11-digit
            // number after the colon gives "".
            if (resto.size() == 14 && digitos(resto).size() == 14) return QString::fromLatin1(resto);
        }
    }
    return {};
}

} // namespace

bool TAssinadorXML::Verificar(const QByteArray &xml, const QString &elemento, QString *erro, QString *cnpjCertificado)
{
    // Cleared first, so a caller who reuses the variable never reads an earlier result after a
    // failure.
    if (cnpjCertificado) cnpjCertificado->clear();
    auto falha = [erro](const QString &m) {
        if (erro) *erro = m;
        return false;
    };
    QMutexLocker trava(&travaXmlsec());
    iniciarXmlsec();
    Documento d(xml);
    if (!d.doc) return falha(QStringLiteral("XML mal formado."));
    xmlNodePtr raiz = xmlDocGetRootElement(d.doc);
    xmlNodePtr alvo = acharElemento(raiz, elemento.toUtf8().constData());
    if (!alvo) return falha(QStringLiteral("Elemento %1 não encontrado.").arg(elemento));
    const QString id = registrarId(d.doc, alvo);
    xmlNodePtr assinatura = xmlSecFindNode(raiz, xmlSecNodeSignature, kNsDSig);
    if (!assinatura) return falha(QStringLiteral("Documento sem assinatura."));
    xmlNodePtr ref = xmlSecFindNode(assinatura, xmlSecNodeReference, kNsDSig);
    xmlChar *uri = ref ? xmlGetProp(ref, BAD_CAST "URI") : nullptr;
    // A missing Reference or URI leaves uri null and the text empty, which cannot equal "#" plus
    // an Id.
    const QString textoUri = QString::fromUtf8(reinterpret_cast<const char *>(uri));
    if (uri) xmlFree(uri);
    // The empty test matters: without it, an element with no Id would match a URI of just "#".
    if (id.isEmpty() || textoUri != QLatin1Char('#') + id) return falha(QStringLiteral("A assinatura não se refere ao elemento %1.").arg(elemento));

    // the key is the certificate's own: read it from KeyInfo
    xmlNodePtr noCert = xmlSecFindNode(assinatura, xmlSecNodeX509Certificate, kNsDSig);
    if (!noCert) return falha(QStringLiteral("Assinatura sem certificado."));
    xmlChar *b64 = xmlNodeGetContent(noCert);
    // simplified() turns line breaks and runs of blanks into single spaces, which are then removed
    // before decoding.
    const QByteArray der = QByteArray::fromBase64(QByteArray(reinterpret_cast<const char *>(b64)).simplified().replace(' ', QByteArray()));
    xmlFree(b64);
    const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
    X509 *cert = d2i_X509(nullptr, &p, long(der.size()));
    if (!cert) return falha(QStringLiteral("Certificado da assinatura ilegível."));
    const QString cnpj = cnpjDoCertificado(cert);
    // Returns its own reference to the key, so the certificate can be freed right after.
    EVP_PKEY *publica = X509_get_pubkey(cert);
    X509_free(cert);
    // On success the key data owns publica; on failure it is still ours, hence the free below.
    xmlSecKeyDataPtr dados = publica ? xmlSecOpenSSLEvpKeyAdopt(publica) : nullptr;
    if (!dados) {
        if (publica) EVP_PKEY_free(publica);
        return falha(QStringLiteral("Chave pública do certificado ilegível."));
    }
    xmlSecKeyPtr chave = xmlSecKeyCreate();
    // On success the key owns dados, and later the context owns the key. On failure each is
    // destroyed separately.
    if (!chave || xmlSecKeySetValue(chave, dados) < 0) {
        xmlSecKeyDataDestroy(dados);
        if (chave) xmlSecKeyDestroy(chave);
        return falha(QStringLiteral("Chave pública do certificado ilegível."));
    }
    Contexto c;
    c.ctx->signKey = chave;
    c.ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    // A negative result means the signature could not be processed. A digest or value that does
    // not match returns normally and shows only in status, so both tests are needed.
    if (xmlSecDSigCtxVerify(c.ctx, assinatura) < 0) return falha(QStringLiteral("Assinatura ilegível."));
    if (c.ctx->status != xmlSecDSigStatusSucceeded) return falha(QStringLiteral("Assinatura não confere com o documento."));
    // Filled in only after the signature has verified; each failure above leaves it empty.
    if (cnpjCertificado) *cnpjCertificado = cnpj;
    return true;
}
