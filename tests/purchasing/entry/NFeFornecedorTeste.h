/*
 * Builds a purchase note in memory from a few figures per item, then turns it into signed XML
 * bytes in a separate step. The first step fills the fixed header and parties, writes the tax
 * groups of each item while adding up the totals, splits the total into instalments and builds the
 * access key last. The second step signs the written note by its Id and can wrap it with a
 * protocol that repeats its digest. A test may alter the note between the steps, but a change to a
 * field that enters the key needs MontarChaveNFe again before signing.
 */
#pragma once
// A supplier's NF-e for the entry tests, written by the NF-e writer (so it follows the layout's
// schema), signed with the demonstration certificate and wrapped with the authority's
// protocol: issuer 11222333000181 (the entry fixture's supplier), recipient 99888777000166
// (the entry fixture's company).
#include "edocs/nfe/EscritorNFe.h"
#include "edocs/xml/ArmazemCertificados.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/CertificadoDemonstracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimeZone>

// The figures are written as given: no tax is worked out from base and rate, so the caller
// supplies values that agree. The totals add vBC, vICMS, vBCST and vICMSST whatever the cst, so
// leave at zero those the chosen ICMS group does not write, or the totals will not match the
// items.
struct ItemFornecedorTeste {
    QString cProd, xProd, cEAN;
    Decimal qCom, vProd;
    QString cst = QStringLiteral("00");   // "41": ICMS40; "10": ICMS10 (ST); "101": ICMSSN101 (Simples)
    Decimal vBCST, pICMSST, vICMSST;
    Decimal vBC, pICMS, vICMS;
    QString cstIPI = QStringLiteral("50");  // "50"/"99": IPITrib, others IPINT
    Decimal pIPI, vIPI;
    QString NCM = QStringLiteral("10063021");
    QString CFOP = QStringLiteral("5102");
};

// Starts from the folder of the test executable, so the working directory does not matter.
inline QString PastaSchemasTeste() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/Schemas")); }

// Issuer, series, date and cNF are fixed, so the key varies with numero: two notes with the same
// number share a key even when their recipients differ. crt does not follow the items; a note with
// "101" items needs the matching value from the caller.
inline TNotaNFe NotaFornecedorTeste(const QList<ItemFornecedorTeste> &itens, int numero = 123, const QString &destino = QStringLiteral("99888777000166"),
                                    int duplicatas = 3, int crt = 3, bool comSaida = true)
{
    TNotaNFe n;
    // A fixed offset of -10800 seconds, without daylight saving, keeps the times the same on every
    // machine.
    const QTimeZone fuso(-3 * 3600);
    n.ide.cUF = 35;
    n.ide.cNF = QStringLiteral("40302010");
    n.ide.natOp = QStringLiteral("VENDA");
    n.ide.serie = 1;
    n.ide.nNF = numero;
    n.ide.dhEmi = QDateTime(QDate(2026, 12, 10), QTime(8, 0), fuso);
    if (comSaida) n.ide.dhSaiEnt = QDateTime(QDate(2026, 12, 11), QTime(9, 0), fuso);
    n.ide.cMunFG = 3550308;
    n.ide.tpAmb = 2;
    n.ide.verProc = QStringLiteral("FORN 1.0");
    n.emitente.CNPJ = QStringLiteral("11222333000181");
    n.emitente.xNome = QStringLiteral("FORNECEDOR ENTRADA LTDA");
    n.emitente.ender = {QStringLiteral("RUA DO FORNECEDOR"), QStringLiteral("100"), QString(), QStringLiteral("CENTRO"), 3550308,
                        QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("01001000"), 1058, QStringLiteral("BRASIL"), {}};
    n.emitente.IE = QStringLiteral("111222333444");
    n.emitente.CRT = crt;
    n.dest.CNPJ = destino;
    n.dest.xNome = QStringLiteral("EMPRESA ENTRADA");
    n.dest.ender = {QStringLiteral("RUA DA EMPRESA"), QStringLiteral("200"), QString(), QStringLiteral("CENTRO"), 3509502,
                    QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("13010000"), 1058, QStringLiteral("BRASIL"), {}};
    n.dest.indIEDest = 9;
    int k = 0;
    for (const ItemFornecedorTeste &x : itens) {
        TItemNFe i;
        i.nItem = ++k;
        i.cProd = x.cProd;
        i.cEAN = x.cEAN;
        i.xProd = x.xProd;
        i.NCM = x.NCM;
        i.CFOP = x.CFOP;
        i.uCom = i.uTrib = QStringLiteral("FD");
        i.qCom = i.qTrib = x.qCom;
        i.vProd = x.vProd;
        // The unit price is derived from the total, 100 over 8 giving 12.5, so qCom must not be
        // zero.
        i.vUnCom = i.vUnTrib = x.vProd / x.qCom;
        if (x.cst == QLatin1String("101")) {
            i.icms.grupo = QStringLiteral("ICMSSN101");
            i.icms.add(QStringLiteral("orig"), QStringLiteral("0"));
            i.icms.add(QStringLiteral("CSOSN"), QStringLiteral("101"));
            i.icms.add(QStringLiteral("pCredSN"), QStringLiteral("1.2500"));
            // The factor 0.0125 is the 1.2500 percent written above; change both together. A
            // product value of 200 gives a credit of 2.50.
            i.icms.add(QStringLiteral("vCredICMSSN"), (x.vProd * Decimal::deTexto(u"0.0125")).arredondadoPar(2).paraTexto(2));
        } else if (x.cst == QLatin1String("10")) {
            // The fields go in the sequence the schema prescribes, the item's own ICMS before the
            // ST part; a new field has to take its place in that sequence.
            i.icms.grupo = QStringLiteral("ICMS10");
            i.icms.add(QStringLiteral("orig"), QStringLiteral("0"));
            i.icms.add(QStringLiteral("CST"), QStringLiteral("10"));
            i.icms.add(QStringLiteral("modBC"), QStringLiteral("3"));
            i.icms.add(QStringLiteral("vBC"), x.vBC.paraTexto(2));
            i.icms.add(QStringLiteral("pICMS"), x.pICMS.paraTexto(2));
            i.icms.add(QStringLiteral("vICMS"), x.vICMS.paraTexto(2));
            i.icms.add(QStringLiteral("modBCST"), QStringLiteral("4"));
            i.icms.add(QStringLiteral("vBCST"), x.vBCST.paraTexto(2));
            i.icms.add(QStringLiteral("pICMSST"), x.pICMSST.paraTexto(2));
            i.icms.add(QStringLiteral("vICMSST"), x.vICMSST.paraTexto(2));
        } else if (x.cst == QLatin1String("41")) {
            i.icms.grupo = QStringLiteral("ICMS40");
            i.icms.add(QStringLiteral("orig"), QStringLiteral("0"));
            i.icms.add(QStringLiteral("CST"), QStringLiteral("41"));
        } else {
            // Other codes, not just "00", land here and are written with their own CST.
            i.icms.grupo = QStringLiteral("ICMS00");
            i.icms.add(QStringLiteral("orig"), QStringLiteral("0"));
            i.icms.add(QStringLiteral("CST"), x.cst);
            i.icms.add(QStringLiteral("modBC"), QStringLiteral("3"));
            i.icms.add(QStringLiteral("vBC"), x.vBC.paraTexto(2));
            i.icms.add(QStringLiteral("pICMS"), x.pICMS.paraTexto(2));
            i.icms.add(QStringLiteral("vICMS"), x.vICMS.paraTexto(2));
        }
        // Codes "00" and "49" belong to the taxed group as well, beside the two named at the
        // field.
        if (x.cstIPI == QLatin1String("50") || x.cstIPI == QLatin1String("99") || x.cstIPI == QLatin1String("00") || x.cstIPI == QLatin1String("49")) {
            i.ipi.grupo = QStringLiteral("IPITrib");
            i.ipi.add(QStringLiteral("CST"), x.cstIPI);
            i.ipi.add(QStringLiteral("vBC"), x.vProd.paraTexto(2));
            i.ipi.add(QStringLiteral("pIPI"), x.pIPI.paraTexto(4));
            i.ipi.add(QStringLiteral("vIPI"), x.vIPI.paraTexto(2));
        } else {
            i.ipi.grupo = QStringLiteral("IPINT");
            i.ipi.add(QStringLiteral("CST"), x.cstIPI);
        }
        // PIS and COFINS do not depend on the item's options: both take vProd as base, so 100
        // gives 1.65 and 7.60.
        i.pis.grupo = QStringLiteral("PISAliq");
        i.pis.add(QStringLiteral("CST"), QStringLiteral("01"));
        i.pis.add(QStringLiteral("vBC"), x.vProd.paraTexto(2));
        i.pis.add(QStringLiteral("pPIS"), QStringLiteral("1.6500"));
        i.pis.add(QStringLiteral("vPIS"), (x.vProd * Decimal::deTexto(u"0.0165")).arredondadoPar(2).paraTexto(2));
        i.cofins.grupo = QStringLiteral("COFINSAliq");
        i.cofins.add(QStringLiteral("CST"), QStringLiteral("01"));
        i.cofins.add(QStringLiteral("vBC"), x.vProd.paraTexto(2));
        i.cofins.add(QStringLiteral("pCOFINS"), QStringLiteral("7.6000"));
        i.cofins.add(QStringLiteral("vCOFINS"), (x.vProd * Decimal::deTexto(u"0.076")).arredondadoPar(2).paraTexto(2));
        n.det << i;
        n.total.vProd += x.vProd;
        n.total.vBC += x.vBC;
        n.total.vICMS += x.vICMS;
        n.total.vIPI += x.vIPI;
        n.total.vBCST += x.vBCST;
        n.total.vST += x.vICMSST;
    }
    // ICMS is left out because it is already inside the product price, while IPI and ST are
    // charged on top: 100 + 5 + 12 gives 117.
    n.total.vNF = n.total.vProd + n.total.vIPI + n.total.vST;
    n.vOrig = n.vLiq = n.total.vNF;
    Decimal resto = n.total.vNF;
    for (int d = 1; d <= duplicatas; ++d) {
        // The last instalment takes what is left, so the parts add up to the total exactly: 100 in
        // three gives 33.33, 33.33 and 33.34. With zero instalments the loop does not run and
        // nothing is divided.
        const Decimal v = d == duplicatas ? resto : (n.total.vNF / Decimal(duplicatas)).arredondadoPar(2);
        resto -= v;
        // Numbered 001, 002 and so on, due on the 10th of successive months from January 2027.
        n.dup << TDuplicataNFe{QStringLiteral("%1").arg(d, 3, 10, QLatin1Char('0')), QDate(2027, 1, 10).addMonths(d - 1), v};
    }
    TPagamentoNFe p;
    p.indPag = 1;
    p.tPag = QStringLiteral("15");
    // One payment covers the whole total, however many instalments there are.
    p.vPag = n.total.vNF;
    n.pag << p;
    // The key is made from the header and issuer fields, so it has to come after they are filled.
    MontarChaveNFe(n);
    return n;
}

// The note signed (the demonstration certificate of the folder) and, unless sem protocolo,
// inside an nfeProc with the protocol of chaveProtocolo (its own key when empty).
inline QByteArray AssinarNotaFornecedorTeste(const TNotaNFe &n, const QString &pastaCertificado, bool comProtocolo = true,
                                            const QString &chaveProtocolo = QString())
{
    const TArmazemCertificados armazem(pastaCertificado, SenhaPar());
    const TCertificadoA1 cert = armazem.Localizar(QString::fromLatin1(SerieCertificadoDemonstracao));
    QByteArray assinado = TAssinadorXML::Assinar(EscreverNFe(n), QStringLiteral("infNFe"), n.Id, cert, armazem.senha());
    // An XML declaration may stand only at the start of a document, so it is cut off before the
    // note is nested; both returns put one in front again.
    if (assinado.startsWith("<?xml")) assinado = assinado.mid(assinado.indexOf("?>") + 2).trimmed();
    if (!comProtocolo) return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + assinado;
    // 13 is the length of the opening tag, so i points at the first character of the digest.
    const int i = assinado.indexOf("<DigestValue>") + 13;
    const QByteArray digest = assinado.mid(i, assinado.indexOf("</DigestValue>") - i);
    // The digest in the protocol is the one from the signature, which ties the protocol to this
    // note. Passing another key breaks that tie on purpose for the key alone.
    const QString prot = QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_009</verAplic><chNFe>%1</chNFe>"
                                        "<dhRecbto>2026-12-10T08:05:00-03:00</dhRecbto><nProt>135260000000001</nProt><digVal>%2</digVal>"
                                        "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
                             .arg(chaveProtocolo.isEmpty() ? n.chave() : chaveProtocolo, QString::fromLatin1(digest));
    // The signed bytes are joined in as they are; parsing and writing them again could alter the
    // signed content and invalidate the signature.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") + assinado +
           prot.toUtf8() + QByteArray("</nfeProc>");
}
