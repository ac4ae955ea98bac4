/*
 * Writes the EPEC event of a note and packs signed events into the batch sent to the service.
 * EscreverEventoEPEC takes the key from the note, so that must be built first; its output is
 * signed elsewhere and then handed to MensagemLoteEPEC, which only joins bytes.
 */
#include "edocs/nfe/EventoEPEC.h"

#include "edocs/nfe/EscritorNFe.h"
#include "edocs/nfe/NotaNFe.h"

#include <QXmlStreamWriter>

namespace {

// Only digits: the registrations and documents of the event's patterns.
QString soDigitosEPEC(const QString &t)
{
    // "123.456" gives "123456", and a text without digits such as "ISENTO" gives an empty string.
    QString r;
    for (QChar c : t)
        if (c.isDigit()) r += c;
    return r;
}

} // namespace

// The fixed parts repeat tpEvento and nSeqEvento of the event below and must change together with
// them.
QString IdEventoEPEC(const QString &chave) { return QStringLiteral("ID110140") + chave + QStringLiteral("01"); }

QByteArray EscreverEventoEPEC(const TNotaNFe &n, int tpAmb, const QDateTime &quando, const QString &verAplic)
{
    QByteArray b;
    QXmlStreamWriter w(&b);
    auto t = [&w](const char *tag, const QString &valor) { w.writeTextElement(QString::fromLatin1(tag), valor); };
    w.writeStartElement(QStringLiteral("evento"));
    w.writeDefaultNamespace(QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    w.writeAttribute(QStringLiteral("versao"), QStringLiteral("1.00"));
    w.writeStartElement(QStringLiteral("infEvento"));
    w.writeAttribute(QStringLiteral("Id"), IdEventoEPEC(n.chave()));
    t("cOrgao", QStringLiteral("91"));   // the national environment receives every EPEC
    t("tpAmb", QString::number(tpAmb));
    t("CNPJ", soDigitosEPEC(n.emitente.CNPJ));
    t("chNFe", n.chave());
    t("dhEvento", DataHoraNFe(quando));
    t("tpEvento", QStringLiteral("110140"));
    t("nSeqEvento", QStringLiteral("1"));
    t("verEvento", QStringLiteral("1.00"));
    w.writeStartElement(QStringLiteral("detEvento"));
    w.writeAttribute(QStringLiteral("versao"), QStringLiteral("1.00"));
    t("descEvento", QStringLiteral("EPEC"));
    t("cOrgaoAutor", QString::number(n.ide.cUF));
    t("tpAutor", QStringLiteral("1"));
    t("verAplic", verAplic);
    // The note's own issue time, separate from quando, the time of the event.
    t("dhEmi", DataHoraNFe(n.ide.dhEmi));
    t("tpNF", QString::number(n.ide.tpNF));
    t("IE", soDigitosEPEC(n.emitente.IE));
    w.writeStartElement(QStringLiteral("dest"));
    t("UF", n.dest.ender.UF);
    if (!n.dest.CNPJ.isEmpty()) t("CNPJ", soDigitosEPEC(n.dest.CNPJ));
    else t("CPF", soDigitosEPEC(n.dest.CPF));
    const QString ie = soDigitosEPEC(n.dest.IE);
    // An IE such as "ISENTO" has no digits left here, so its tag is omitted.
    if (ie.size() >= 2) t("IE", ie);
    t("vNF", n.total.vNF.paraTexto(2));
    t("vICMS", n.total.vICMS.paraTexto(2));
    t("vST", n.total.vST.paraTexto(2));
    w.writeEndElement();   // dest
    w.writeEndElement();   // detEvento
    w.writeEndElement();   // infEvento
    w.writeEndElement();   // evento
    return b;
}

QByteArray MensagemLoteEPEC(const QString &idLote, const QList<QByteArray> &eventos)
{
    QByteArray m = QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>%1</idLote>")
                       .arg(idLote)
                       .toUtf8();
    for (QByteArray e : eventos) {
        // An XML declaration is only allowed at the start of a document, so it is cut from each
        // event before embedding. The rest is joined unparsed, which keeps the signed content
        // unchanged.
        if (e.startsWith("<?xml")) e = e.mid(e.indexOf("?>") + 2);
        m += e.trimmed();
    }
    return m + "</envEvento>";
}
