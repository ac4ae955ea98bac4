/*
 * Builds the access key of a CT-e, writes the document as XML and checks XML against the layout's
 * structure. MontarChaveCTe comes first, since it fills the Id and check digit that EscreverCTe
 * only copies; the QR text needs that key too and must be in the document before writing.
 * EscritaCTe emits elements in a fixed order, and VerificarEstruturaCTe compares a parsed tree
 * with two tables, one of child sequences and one of value formats. Writer and tables must change
 * together: a tag added to one alone shows up as an error in the check.
 */
#include "edocs/cte/EscritorCTe.h"

#include "edocs/xml/ArvoreXML.h"
#include "framework/documents/ChaveNFe.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamWriter>
#include <memory>

namespace {

// Declared on the root by the writer and required there by the check.
const QString kNsCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");

// One-shot writer of a single document. It neither validates nor raises: a missing value becomes
// an empty element, which VerificarEstruturaCTe then reports. No automatic formatting is turned
// on, so there is no white space between elements.
class EscritaCTe {
public:
    explicit EscritaCTe(QByteArray *saida) : w(saida) {}

    // The order of the calls is the order of the elements and has to follow SequenciasCTe. Each
    // abrir needs its fechar; one too few would nest the groups that follow inside the wrong
    // parent.
    void escrever(const TDocumentoCTe &d)
    {
        w.writeStartDocument(QStringLiteral("1.0"));
        w.writeStartElement(QStringLiteral("CTe"));
        w.writeDefaultNamespace(kNsCTe);
        w.writeStartElement(QStringLiteral("infCte"));
        w.writeAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));
        w.writeAttribute(QStringLiteral("Id"), d.Id);
        ide(d);
        // The whole group is left out when there is no observation, because compl requires an xObs
        // and an empty value is refused.
        if (!d.xObs.isEmpty()) {
            abrir("compl");
            t("xObs", d.xObs.left(2000));
            fechar();
        }
        abrir("emit");
        t("CNPJ", d.emitente.CNPJ);
        t("IE", d.emitente.IE);
        t("xNome", d.emitente.xNome.left(60));
        opc("xFant", d.emitente.xFant.left(60));
        endereco("enderEmit", d.emitente.ender, d.emitente.fone, false);
        t("CRT", d.CRT);
        fechar();
        // The four groups are written whatever they hold, so each party must come filled in. Only
        // rem passes true: the other sequences have no place for xFant.
        parte("rem", "enderReme", d.rem, true);
        parte("exped", "enderExped", d.exped, false);
        parte("receb", "enderReceb", d.receb, false);
        parte("dest", "enderDest", d.dest, false);
        abrir("vPrest");
        t("vTPrest", d.vTPrest.paraTexto(2));
        t("vRec", d.vRec.paraTexto(2));
        fechar();
        imp(d);
        abrir("infCTeNorm");
        abrir("infCarga");
        t("vCarga", d.vCarga.paraTexto(2));
        t("proPred", d.proPred.left(60));
        for (const TInfQCTe &q : d.infQ) {
            abrir("infQ");
            t("cUnid", q.cUnid);
            t("tpMed", q.tpMed);
            // Quantities take four decimals where money takes two, as the formats for qCarga and
            // vCarga demand.
            t("qCarga", q.qCarga.paraTexto(4));
            fechar();
        }
        fechar();
        abrir("infDoc");
        // One infNFe for each key, with the same expected date in all of them. With no keys infDoc
        // is written empty and the check reports the missing child.
        for (const QString &c : d.chavesNFe) {
            abrir("infNFe");
            t("chave", c);
            if (d.dPrev.isValid()) t("dPrev", d.dPrev.toString(Qt::ISODate));
            fechar();
        }
        fechar();
        w.writeStartElement(QStringLiteral("infModal"));
        w.writeAttribute(QStringLiteral("versaoModal"), QStringLiteral("4.00"));
        abrir("rodo");
        t("RNTRC", d.RNTRC);
        fechar();
        fechar();
        // The two calls above closed rodo and infModal. This one and the next must both run before
        // infCTeSupl, which is a sibling of infCte and not its child.
        fechar();   // infCTeNorm
        fechar();   // infCte
        abrir("infCTeSupl");
        // The writer escapes the "&" of the address as an entity, and a reader turns it back, so
        // qrCode is given here as plain text.
        t("qrCodCTe", d.qrCode);
        fechar();
        w.writeEndElement();
        w.writeEndDocument();
    }

private:
    QXmlStreamWriter w;

    // Trimming comes after the caller's left(60), so a cut that falls just after a word leaves no
    // trailing space; the check refuses values with spaces at the ends.
    void t(const char *tag, const QString &valor) { w.writeTextElement(QString::fromLatin1(tag), valor.trimmed()); }
    void t(const char *tag, int valor) { t(tag, QString::number(valor)); }
    // For elements the layout lets be absent: a blank value writes no tag at all, since an empty
    // one would be refused.
    void opc(const char *tag, const QString &valor)
    {
        if (!valor.trimmed().isEmpty()) t(tag, valor);
    }
    void abrir(const char *tag) { w.writeStartElement(QString::fromLatin1(tag)); }
    void fechar() { w.writeEndElement(); }

    void ide(const TDocumentoCTe &d)
    {
        abrir("ide");
        // Padded to two digits, as in the access key.
        t("cUF", QStringLiteral("%1").arg(d.cUF, 2, 10, QLatin1Char('0')));
        t("cCT", d.cCT);
        t("CFOP", d.CFOP);
        t("natOp", d.natOp.left(60));
        t("mod", d.mod);
        t("serie", d.serie);
        t("nCT", d.nCT);
        // The offset is fixed text and dhEmi is not converted, so it must already hold the clock
        // time at -03:00.
        t("dhEmi", d.dhEmi.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("-03:00"));
        t("tpImp", d.tpImp);
        t("tpEmis", d.tpEmis);
        t("cDV", d.cDV);
        t("tpAmb", d.tpAmb);
        t("tpCTe", d.tpCTe);
        t("procEmi", d.procEmi);
        t("verProc", d.verProc);
        t("cMunEnv", d.cMunEnv);
        t("xMunEnv", d.xMunEnv);
        t("UFEnv", d.UFEnv);
        t("modal", d.modal);
        t("tpServ", d.tpServ);
        t("cMunIni", d.cMunIni);
        t("xMunIni", d.xMunIni);
        t("UFIni", d.UFIni);
        t("cMunFim", d.cMunFim);
        t("xMunFim", d.xMunFim);
        t("UFFim", d.UFFim);
        t("retira", d.retira);
        t("indIEToma", d.indIEToma);
        // The choice is always toma3, which names the taker by a code pointing to one of the
        // parties and needs no further data.
        abrir("toma3");
        t("toma", d.toma);
        fechar();
        fechar();
    }

    // Serves two shapes of address. The issuer's enderEmit carries the phone at its end and no
    // country; the others carry the country, and their phone is written by parte before the
    // address.
    void endereco(const char *tag, const TEnderecoCTe &e, const QString &fone, bool comPais)
    {
        abrir(tag);
        t("xLgr", e.xLgr.left(255));
        // The number is mandatory in every address, so an empty one becomes "0" instead of an
        // empty tag.
        t("nro", e.nro.isEmpty() ? QStringLiteral("0") : e.nro);
        if (comPais || QLatin1String(tag) == QLatin1String("enderEmit")) opc("xCpl", e.xCpl.left(60));
        t("xBairro", e.xBairro.left(60));
        t("cMun", e.cMun);
        t("xMun", e.xMun);
        // The CEP is optional, so one without exactly eight characters is dropped and does not
        // invalidate the document.
        if (e.CEP.size() == 8) t("CEP", e.CEP);
        t("UF", e.UF);
        if (QLatin1String(tag) == QLatin1String("enderEmit")) {
            // The same 6 to 14 length that the fone format accepts; a phone outside it is left
            // out.
            if (fone.size() >= 6 && fone.size() <= 14) t("fone", fone);
        } else if (e.cPais > 0) {
            // Padded to four digits, so 132 is written as 0132. Code 0 drops both the code and the
            // name.
            t("cPais", QStringLiteral("%1").arg(e.cPais, 4, 10, QLatin1Char('0')));
            t("xPais", e.xPais);
        }
        fechar();
    }

    void parte(const char *tag, const char *ender, const TParteCTe &p, bool comFantasia)
    {
        abrir(tag);
        // CPF and CNPJ are alternatives in the layout, so only one is written; a filled CPF wins
        // over the CNPJ.
        if (!p.CPF.isEmpty()) t("CPF", p.CPF);
        else t("CNPJ", p.CNPJ);
        opc("IE", p.IE);
        t("xNome", p.xNome.left(60));
        if (comFantasia) opc("xFant", p.xFant.left(60));
        if (p.fone.size() >= 6 && p.fone.size() <= 14) t("fone", p.fone);
        endereco(ender, p.ender, QString(), true);
        fechar();
    }

    // Writes exactly one group inside ICMS, chosen by the CST. Amounts are taken as given: nothing
    // is computed here, and no base times rate is compared with the value.
    void imp(const TDocumentoCTe &d)
    {
        abrir("imp");
        abrir("ICMS");
        if (d.CST == QLatin1String("00")) {
            abrir("ICMS00");
            t("CST", d.CST);
            t("vBC", d.vBC.paraTexto(2));
            t("pICMS", d.pICMS.paraTexto(2));
            t("vICMS", d.vICMS.paraTexto(2));
            fechar();
        } else if (d.CST == QLatin1String("20")) {
            abrir("ICMS20");
            t("CST", d.CST);
            t("pRedBC", d.pRedBC.paraTexto(2));
            t("vBC", d.vBC.paraTexto(2));
            t("pICMS", d.pICMS.paraTexto(2));
            t("vICMS", d.vICMS.paraTexto(2));
            fechar();
        } else if (d.CST == QLatin1String("40") || d.CST == QLatin1String("41") || d.CST == QLatin1String("51")) {
            // These three share the ICMS45 group, which takes the CST itself and no base, rate or
            // value, so amounts in the document are ignored.
            abrir("ICMS45");
            t("CST", d.CST);
            fechar();
        } else if (d.CST == QLatin1String("60")) {
            // ICMS charged before by substitution: the base, rate and value retained
            abrir("ICMS60");
            t("CST", d.CST);
            t("vBCSTRet", d.vBC.paraTexto(2));
            // Here the value comes before the rate, unlike the other groups; SequenciasCTe expects
            // this order.
            t("vICMSSTRet", d.vICMS.paraTexto(2));
            t("pICMSSTRet", d.pICMS.paraTexto(2));
            fechar();
        } else {
            abrir("ICMS90");
            // The remaining branch: a CST not matched above is written as 90, not with its own
            // text.
            t("CST", QStringLiteral("90"));
            // The reduction is optional in this group, so zero means no tag, whereas ICMS20 always
            // writes it.
            if (d.pRedBC > Decimal(0)) t("pRedBC", d.pRedBC.paraTexto(2));
            t("vBC", d.vBC.paraTexto(2));
            t("pICMS", d.pICMS.paraTexto(2));
            t("vICMS", d.vICMS.paraTexto(2));
            fechar();
        }
        fechar();
        fechar();
    }
};

// --- the structural check ---

// One expected child: its names (a choice when several), how many times.
struct Esperado {
    // With a maximum above 1 the alternatives share one count and may be mixed, as infNF and
    // infNFe can be under infDoc.
    QStringList nomes;
    int minimo = 1;
    int maximo = 1;
};

// Splits the names at "|": E("CNPJ|CPF") asks for one of the two, E("xCpl", 0) for an optional
// element, E("infQ", 1, 999) for a list that cannot be empty.
Esperado E(const char *nomes, int minimo = 1, int maximo = 1)
{
    return {QString::fromLatin1(nomes).split(u'|'), minimo, maximo};
}

// The ordered children of each group, keyed by the element's name alone and not its path, so a
// name has the same content wherever it appears. A name without an entry is taken as a leaf: a
// parent may list it, but if it turns up with children it is reported.
const QHash<QString, QList<Esperado>> &SequenciasCTe()
{
    // The same address serves the four parties, whose groups differ only in name; enderEmit has
    // its own entry because it takes a phone and no country.
    static const QList<Esperado> enderParte = {E("xLgr"), E("nro"), E("xCpl", 0), E("xBairro"), E("cMun"), E("xMun"), E("CEP", 0),
                                               E("UF"), E("cPais", 0), E("xPais", 0)};
    static const QHash<QString, QList<Esperado>> s = {
        {QStringLiteral("CTe"), {E("infCte"), E("infCTeSupl"), E("Signature", 0)}},
        {QStringLiteral("infCte"), {E("ide"), E("compl", 0), E("emit"), E("rem", 0), E("exped", 0), E("receb", 0), E("dest", 0),
                                    E("vPrest"), E("imp"), E("infCTeNorm|infCteComp"), E("autXML", 0, 10), E("infRespTec", 0)}},
        {QStringLiteral("ide"), {E("cUF"), E("cCT"), E("CFOP"), E("natOp"), E("mod"), E("serie"), E("nCT"), E("dhEmi"), E("tpImp"),
                                 E("tpEmis"), E("cDV"), E("tpAmb"), E("tpCTe"), E("procEmi"), E("verProc"), E("indGlobalizado", 0),
                                 E("cMunEnv"), E("xMunEnv"), E("UFEnv"), E("modal"), E("tpServ"), E("cMunIni"), E("xMunIni"),
                                 E("UFIni"), E("cMunFim"), E("xMunFim"), E("UFFim"), E("retira"), E("xDetRetira", 0),
                                 E("indIEToma"), E("toma3|toma4")}},
        {QStringLiteral("toma3"), {E("toma")}},
        {QStringLiteral("compl"), {E("xObs")}},
        {QStringLiteral("emit"), {E("CNPJ|CPF"), E("IE"), E("IEST", 0), E("xNome"), E("xFant", 0), E("enderEmit"), E("CRT")}},
        {QStringLiteral("enderEmit"), {E("xLgr"), E("nro"), E("xCpl", 0), E("xBairro"), E("cMun"), E("xMun"), E("CEP", 0), E("UF"),
                                       E("fone", 0)}},
        {QStringLiteral("rem"), {E("CNPJ|CPF"), E("IE", 0), E("xNome"), E("xFant", 0), E("fone", 0), E("enderReme"), E("email", 0)}},
        {QStringLiteral("exped"), {E("CNPJ|CPF"), E("IE", 0), E("xNome"), E("fone", 0), E("enderExped"), E("email", 0)}},
        {QStringLiteral("receb"), {E("CNPJ|CPF"), E("IE", 0), E("xNome"), E("fone", 0), E("enderReceb"), E("email", 0)}},
        {QStringLiteral("dest"), {E("CNPJ|CPF"), E("IE", 0), E("xNome"), E("fone", 0), E("ISUF", 0), E("enderDest"), E("email", 0)}},
        {QStringLiteral("enderReme"), enderParte},
        {QStringLiteral("enderExped"), enderParte},
        {QStringLiteral("enderReceb"), enderParte},
        {QStringLiteral("enderDest"), enderParte},
        {QStringLiteral("vPrest"), {E("vTPrest"), E("vRec"), E("Comp", 0, 999)}},
        {QStringLiteral("imp"), {E("ICMS"), E("vTotTrib", 0), E("infAdFisco", 0), E("ICMSUFFim", 0)}},
        {QStringLiteral("ICMS"), {E("ICMS00|ICMS20|ICMS45|ICMS60|ICMS90|ICMSOutraUF|ICMSSN")}},
        {QStringLiteral("ICMS00"), {E("CST"), E("vBC"), E("pICMS"), E("vICMS")}},
        {QStringLiteral("ICMS20"), {E("CST"), E("pRedBC"), E("vBC"), E("pICMS"), E("vICMS"), E("vICMSDeson", 0), E("cBenef", 0)}},
        {QStringLiteral("ICMS45"), {E("CST"), E("vICMSDeson", 0), E("cBenef", 0)}},
        {QStringLiteral("ICMS60"), {E("CST"), E("vBCSTRet"), E("vICMSSTRet"), E("pICMSSTRet"), E("vCred", 0), E("vICMSDeson", 0),
                                    E("cBenef", 0)}},
        {QStringLiteral("ICMS90"), {E("CST"), E("pRedBC", 0), E("vBC"), E("pICMS"), E("vICMS"), E("vCred", 0), E("vICMSDeson", 0),
                                    E("cBenef", 0)}},
        {QStringLiteral("infCTeNorm"), {E("infCarga"), E("infDoc", 0), E("docAnt", 0), E("infModal"), E("veicNovos", 0, 999),
                                        E("cobr", 0), E("infCteSub", 0), E("infGlobalizado", 0), E("infServVinc", 0)}},
        {QStringLiteral("infCarga"), {E("vCarga", 0), E("proPred"), E("xOutCat", 0), E("infQ", 1, 999), E("vCargaAverb", 0)}},
        {QStringLiteral("infQ"), {E("cUnid"), E("tpMed"), E("qCarga")}},
        {QStringLiteral("infDoc"), {E("infNF|infNFe|infOutros", 1, 999999)}},
        {QStringLiteral("infNFe"), {E("chave"), E("PIN", 0), E("dPrev", 0), E("infUnidCarga|infUnidTransp", 0, 999)}},
        {QStringLiteral("infModal"), {E("rodo")}},
        {QStringLiteral("rodo"), {E("RNTRC"), E("occ", 0, 10)}},
        {QStringLiteral("infCTeSupl"), {E("qrCodCTe")}},
    };
    return s;
}

// Value patterns by element name, again without regard to the path. Anchoring with ^ and $ makes
// the whole value match and not just a part. A leaf with no pattern is only checked for blanks and
// length.
const QHash<QString, QRegularExpression> &FormatosCTe()
{
    // A plain zero, or a number with no leading zeros and either no decimals or exactly two:
    // "0.50" and "1500.00" pass, "1500.5", "01.00" and "-3.00" do not.
    static const QString valor = QStringLiteral("^(0|0\\.[0-9]{2}|[1-9][0-9]{0,12}(\\.[0-9]{2})?)$");
    // The same form with at most three digits before the point, so "100.00" passes and "1000.00"
    // does not.
    static const QString aliquota = QStringLiteral("^(0|0\\.[0-9]{2}|[1-9][0-9]{0,2}(\\.[0-9]{2})?)$");
    static const QString municipio = QStringLiteral("^[0-9]{7}$");
    static const QString uf = QStringLiteral("^(AC|AL|AM|AP|BA|CE|DF|ES|GO|MA|MG|MS|MT|PA|PB|PE|PI|PR|RJ|RN|RO|RR|RS|SC|SE|SP|TO|EX)$");
    static const QHash<QString, QRegularExpression> f = {
        {QStringLiteral("cUF"), QRegularExpression(QStringLiteral("^[1-5][0-9]$"))},
        {QStringLiteral("cCT"), QRegularExpression(QStringLiteral("^[0-9]{8}$"))},
        {QStringLiteral("CFOP"), QRegularExpression(QStringLiteral("^[123567][0-9]{3}$"))},
        {QStringLiteral("mod"), QRegularExpression(QStringLiteral("^57$"))},
        {QStringLiteral("serie"), QRegularExpression(QStringLiteral("^(0|[1-9][0-9]{0,2})$"))},
        {QStringLiteral("nCT"), QRegularExpression(QStringLiteral("^[1-9][0-9]{0,8}$"))},
        {QStringLiteral("dhEmi"), QRegularExpression(QStringLiteral("^20[0-9]{2}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-5][0-9][-+][01][0-9]:[0-5][0-9]$"))},
        {QStringLiteral("tpImp"), QRegularExpression(QStringLiteral("^[12]$"))},
        {QStringLiteral("tpEmis"), QRegularExpression(QStringLiteral("^[1-8]$"))},
        {QStringLiteral("cDV"), QRegularExpression(QStringLiteral("^[0-9]$"))},
        {QStringLiteral("tpAmb"), QRegularExpression(QStringLiteral("^[12]$"))},
        {QStringLiteral("tpCTe"), QRegularExpression(QStringLiteral("^[013]$"))},
        {QStringLiteral("procEmi"), QRegularExpression(QStringLiteral("^[0-3]$"))},
        {QStringLiteral("modal"), QRegularExpression(QStringLiteral("^0[1-6]$"))},
        {QStringLiteral("tpServ"), QRegularExpression(QStringLiteral("^[0-4]$"))},
        {QStringLiteral("retira"), QRegularExpression(QStringLiteral("^[01]$"))},
        {QStringLiteral("indIEToma"), QRegularExpression(QStringLiteral("^[129]$"))},
        {QStringLiteral("toma"), QRegularExpression(QStringLiteral("^[0-3]$"))},
        {QStringLiteral("CNPJ"), QRegularExpression(QStringLiteral("^[0-9]{14}$"))},
        {QStringLiteral("CPF"), QRegularExpression(QStringLiteral("^[0-9]{11}$"))},
        {QStringLiteral("IE"), QRegularExpression(QStringLiteral("^([0-9]{2,14}|ISENTO)$"))},
        {QStringLiteral("CRT"), QRegularExpression(QStringLiteral("^[1-4]$"))},
        {QStringLiteral("CEP"), QRegularExpression(QStringLiteral("^[0-9]{8}$"))},
        {QStringLiteral("fone"), QRegularExpression(QStringLiteral("^[0-9]{6,14}$"))},
        {QStringLiteral("cPais"), QRegularExpression(QStringLiteral("^[0-9]{1,4}$"))},
        {QStringLiteral("cMun"), QRegularExpression(municipio)},
        {QStringLiteral("cMunEnv"), QRegularExpression(municipio)},
        {QStringLiteral("cMunIni"), QRegularExpression(municipio)},
        {QStringLiteral("cMunFim"), QRegularExpression(municipio)},
        {QStringLiteral("UF"), QRegularExpression(uf)},
        {QStringLiteral("UFEnv"), QRegularExpression(uf)},
        {QStringLiteral("UFIni"), QRegularExpression(uf)},
        {QStringLiteral("UFFim"), QRegularExpression(uf)},
        {QStringLiteral("vTPrest"), QRegularExpression(valor)},
        {QStringLiteral("vRec"), QRegularExpression(valor)},
        {QStringLiteral("vBC"), QRegularExpression(valor)},
        {QStringLiteral("vICMS"), QRegularExpression(valor)},
        {QStringLiteral("vBCSTRet"), QRegularExpression(valor)},
        {QStringLiteral("vICMSSTRet"), QRegularExpression(valor)},
        {QStringLiteral("vCarga"), QRegularExpression(valor)},
        {QStringLiteral("pICMS"), QRegularExpression(aliquota)},
        {QStringLiteral("pRedBC"), QRegularExpression(aliquota)},
        {QStringLiteral("pICMSSTRet"), QRegularExpression(aliquota)},
        {QStringLiteral("CST"), QRegularExpression(QStringLiteral("^(00|20|40|41|51|60|90)$"))},
        {QStringLiteral("cUnid"), QRegularExpression(QStringLiteral("^0[0-5]$"))},
        {QStringLiteral("qCarga"), QRegularExpression(QStringLiteral("^(0|0\\.[0-9]{4}|[1-9][0-9]{0,10}(\\.[0-9]{4})?)$"))},
        {QStringLiteral("chave"), QRegularExpression(QStringLiteral("^[0-9]{44}$"))},
        {QStringLiteral("dPrev"), QRegularExpression(QStringLiteral("^20[0-9]{2}-[01][0-9]-[0-3][0-9]$"))},
        {QStringLiteral("RNTRC"), QRegularExpression(QStringLiteral("^([0-9]{8}|ISENTO)$"))},
        {QStringLiteral("qrCodCTe"), QRegularExpression(QStringLiteral("^https?://[^ ]{1,900}\\?chCTe=[0-9]{44}&tpAmb=[12]$"))},
    };
    return f;
}

// Walks the tree and adds every problem found to erros with the element's path, such as
// "/CTe/infCte/ide", so one run can report several. Leaves are checked by value; groups are
// matched against their sequence with one cursor that never goes back.
void verificarNo(const TNoXML &no, const QString &caminho, QStringList &erros)
{
    const auto &seqs = SequenciasCTe();
    const QString aqui = caminho + QLatin1Char('/') + no.nome;
    // Left before the table lookup: it has no entry there and has children, so it would be
    // reported as unknown.
    if (no.nome == QLatin1String("Signature")) return;   // checked by the signer
    const auto it = seqs.constFind(no.nome);
    if (it == seqs.constEnd()) {
        // An unknown element with children is reported once and its contents are not visited.
        if (!no.filhos.isEmpty()) {
            erros << QStringLiteral("%1: elemento não previsto no leiaute").arg(aqui);
            return;
        }
        const QString valor = no.texto;
        // This does not end the checks: an empty CNPJ gives this message and also the format one
        // below.
        if (valor.isEmpty() || valor != valor.trimmed()) erros << QStringLiteral("%1: valor vazio ou com espaços nas pontas").arg(aqui);
        const auto f = FormatosCTe().constFind(no.nome);
        // The 255 limit applies only to names without a pattern; where there is one, the pattern
        // governs the length.
        if (f != FormatosCTe().constEnd() && !f->match(valor).hasMatch())
            erros << QStringLiteral("%1: valor \"%2\" fora do formato do leiaute").arg(aqui, valor);
        else if (f == FormatosCTe().constEnd() && valor.size() > 255)
            erros << QStringLiteral("%1: texto maior que o leiaute permite").arg(aqui);
        return;
    }
    int i = 0;
    for (const Esperado &e : *it) {
        int n = 0;
        // Takes as many children as fit the current step. The n < maximo test leaves any excess
        // under the cursor, where a later step or the final loop meets it.
        while (i < no.filhos.size() && e.nomes.contains(no.filhos[i]->nome) && n < e.maximo) {
            verificarNo(*no.filhos[i], aqui, erros);
            ++i;
            ++n;
        }
        // The cursor stays where it is after a missing child. With cUF, CFOP, natOp the step for
        // cCT reports it missing, and CFOP still matches the next step.
        if (n < e.minimo) erros << QStringLiteral("%1: falta %2").arg(aqui, e.nomes.join(QStringLiteral(" ou ")));
    }
    // What no step consumed. For cUF, CFOP, cCT, natOp the cursor stops at cCT, so the later
    // mandatory steps are reported missing and the rest lands here: with a swapped pair the first
    // message is the one to read.
    for (; i < no.filhos.size(); ++i) erros << QStringLiteral("%1: %2 fora de ordem ou não previsto").arg(aqui, no.filhos[i]->nome);
}

} // namespace

// Fills Id and cDV from the other fields, which must be final: changing the date, series, number
// or issuer afterwards leaves a key that no longer agrees with the document, and the function has
// to run again.
void MontarChaveCTe(TDocumentoCTe &d)
{
    // Widths 2 + 4 + 14 + 2 + 3 + 9 + 1 + 8 give 43 digits: UF, year and month, CNPJ or CPF,
    // model, series, number, emission type and code. Series 1 becomes 001 and number 123 becomes
    // 000000123. Padding never shortens, so a series above 999 would make the key too long.
    const QString base = QStringLiteral("%1").arg(d.cUF, 2, 10, QLatin1Char('0')) + d.dhEmi.toString(QStringLiteral("yyMM")) +
                         (d.emitente.CNPJ.isEmpty() ? d.emitente.CPF : d.emitente.CNPJ).rightJustified(14, QLatin1Char('0')) +
                         QStringLiteral("%1").arg(d.mod, 2, 10, QLatin1Char('0')) + QStringLiteral("%1").arg(d.serie, 3, 10, QLatin1Char('0')) +
                         QStringLiteral("%1").arg(d.nCT, 9, 10, QLatin1Char('0')) + QString::number(d.tpEmis) +
                         d.cCT.rightJustified(8, QLatin1Char('0'));
    // The check digit is computed over the 43 digits and completes the 44. The same digit goes to
    // cDV, so the tag and the key agree.
    const QString dv = DigitoChaveNFe(base);
    d.cDV = dv.toInt();
    d.Id = QStringLiteral("CTe") + base + dv;
}

// Does no checking and does not build the key, so d must already have been through MontarChaveCTe.
// The result is unsigned.
QByteArray EscreverCTe(const TDocumentoCTe &d)
{
    QByteArray saida;
    EscritaCTe e(&saida);
    e.escrever(d);
    return saida;
}

// chave is the 44 digits alone, without the "CTe" that starts the Id, and enderecoBase must not
// have a query of its own: the qrCodCTe pattern expects "?chCTe=" right after the address.
QString QRCodeCTe(const QString &enderecoBase, const QString &chave, int tpAmb)
{
    return enderecoBase + QStringLiteral("?chCTe=") + chave + QStringLiteral("&tpAmb=") + QString::number(tpAmb);
}

// An empty list means no problem was found. The signature is only looked for, never verified, and
// assinado = false does not refuse a document that has one.
QStringList VerificarEstruturaCTe(const QByteArray &xml, bool assinado)
{
    QStringList erros;
    QString erroLeitura;
    const std::shared_ptr<TNoXML> raiz = LerArvoreXML(xml, &erroLeitura);
    // Without a tree, or with another root, the remaining checks would have nothing to compare, so
    // these two cases return a single message. A wrong namespace is only noted and the check goes
    // on.
    if (!raiz) return {QStringLiteral("XML mal formado: %1").arg(erroLeitura)};
    if (raiz->nome != QLatin1String("CTe")) return {QStringLiteral("o documento não é um CTe (%1)").arg(raiz->nome)};
    if (raiz->ns != kNsCTe) erros << QStringLiteral("CTe: namespace diferente de %1").arg(kNsCTe);
    verificarNo(*raiz, QString(), erros);
    // If infCte is not the first child, verificarNo has already reported it, and its attributes
    // are not examined.
    if (!raiz->filhos.isEmpty() && raiz->filhos.first()->nome == QLatin1String("infCte")) {
        const TNoXML &inf = *raiz->filhos.first();
        if (inf.atributos.value(QStringLiteral("versao")) != QLatin1String("4.00")) erros << QStringLiteral("/CTe/infCte: versao diferente de 4.00");
        const QString id = inf.atributos.value(QStringLiteral("Id")).toString();
        // The model follows the UF, date and CNPJ in the key, at position 2 + 4 + 14 = 20; the
        // "CTe" prefix moves it to 23. This keeps out a valid key of another kind of document.
        if (!id.startsWith(QLatin1String("CTe")) || !ValidarChaveNFe(id.mid(3)) || id.mid(23, 2) != QLatin1String("57"))
            erros << QStringLiteral("/CTe/infCte: Id \"%1\" não é uma chave de CT-e válida").arg(id);
    }
    // The sequence puts Signature after infCTeSupl, so only the last child is looked at.
    const bool temAssinatura = !raiz->filhos.isEmpty() && raiz->filhos.last()->nome == QLatin1String("Signature");
    // The sequence marks Signature as optional so that the same table serves before and after
    // signing; its presence is demanded here.
    if (assinado && !temAssinatura) erros << QStringLiteral("/CTe: falta Signature");
    return erros;
}
