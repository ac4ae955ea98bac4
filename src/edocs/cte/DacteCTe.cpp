/*
 * Reads a CT-e's XML into a flat table of texts and paints the printed page from it, top to
 * bottom. lerCamposDacte fills CamposDacte in one pass; DesenharDacte then looks texts up by path
 * and moves a running y, in points, past each row of boxes. A path the XML lacks gives an empty
 * text, so an optional group leaves blanks instead of failing. SalvarDactePDF runs the same
 * drawing over a PDF writer whose output goes through TArquivoGerado and counts only once
 * committed.
 */
#include "edocs/cte/DacteCTe.h"

#include "edocs/cte/CodigoQRDacte.h"
#include "edocs/nfe/DanfeNFe.h"
#include "edocs/xml/ArvoreXML.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/output/ArquivoGerado.h"

#include <QDateTime>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamReader>

namespace {

// The texts of the CT-e by path below infCte ("ide/nCT", "emit/xNome" ...): the first of
// each path; the invoice keys apart.
struct CamposDacte {
    QHash<QString, QString> valores;
    QStringList chaves;
    QString id;
    QString qrCode;   // infCTeSupl/qrCodCTe, beside infCte
    QString v(const char *caminho) const { return valores.value(QString::fromLatin1(caminho)); }
};

// Keeps the names of the open elements in a stack and files each text under the names below
// infCte: CTe > infCte > ide > nCT becomes "ide/nCT". Raises when the guard refuses a token, the
// XML is malformed or the Id does not begin with "CTe".
CamposDacte lerCamposDacte(const QByteArray &xml)
{
    CamposDacte c;
    QXmlStreamReader r(xml);
    QStringList pilha;
    TGuardaXML guarda;
    QString motivo;
    while (!r.atEnd()) {
        r.readNext();
        // The guard sees each token before its content is used, and its reason goes into the
        // message.
        if (!guarda.aceitar(r, &motivo)) throw Excecao(QStringLiteral("O arquivo não contém um CT-e: ") + motivo + u'.');
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("infCte")) c.id = r.attributes().value(QStringLiteral("Id")).toString();
            pilha << r.name().toString();
        } else if (r.isEndElement()) {
            // The stack cannot be empty here: for an end tag without its start the reader reports
            // an error, not an end element.
            pilha.removeLast();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            // Has to come before the infCte test below: infCTeSupl lies outside infCte, and the
            // continue would skip its text. The pieces are appended because the reader may deliver
            // one text in several parts.
            if (pilha.size() >= 2 && pilha.last() == QLatin1String("qrCodCTe") && pilha.at(pilha.size() - 2) == QLatin1String("infCTeSupl"))
                c.qrCode += r.text().toString();
            const qsizetype i = pilha.indexOf(QStringLiteral("infCte"));
            if (i < 0) continue;
            const QString caminho = pilha.mid(i + 1).join(QLatin1Char('/'));
            if (caminho.endsWith(QLatin1String("infNFe/chave"))) c.chaves << r.text().toString();
            // The first text of a path wins, so of several infQ groups only the first qCarga is
            // kept. Invoice keys repeat by nature, which is why they also go to their own list.
            if (!c.valores.contains(caminho)) c.valores.insert(caminho, r.text().toString());
        }
    }
    // A read error also ends the loop, so a truncated document is caught only here.
    if (r.hasError() || !c.id.startsWith(QLatin1String("CTe"))) throw Excecao(QStringLiteral("O arquivo não contém um CT-e."));
    return c;
}

// An empty text stays empty, so an absent value prints as a blank box and not as zero; a text
// Decimal cannot read is printed as it came.
QString dinheiroDacte(const QString &v)
{
    try {
        return v.isEmpty() ? QString() : Decimal::deTexto(v).paraTextoBR(2);
    } catch (const std::exception &) {
        return v;
    }
}

// The tax group's name changes with the CST, so the field is looked for in each group in turn and
// the first text found is returned. ICMS45 is not in the list, as it carries no amounts.
QString icmsDacte(const CamposDacte &c, const char *campo)
{
    for (const char *g : {"ICMS00", "ICMS20", "ICMS60", "ICMS90"}) {
        const QString v = c.valores.value(QStringLiteral("imp/ICMS/%1/%2").arg(QLatin1String(g), QLatin1String(campo)));
        if (!v.isEmpty()) return v;
    }
    return {};
}

} // namespace

void DesenharDacte(QPagedPaintDevice &dispositivo, const QByteArray &xmlCTe, const QString &protocolo)
{
    // Read before the device is touched, so XML that is not a CT-e raises with nothing drawn.
    const CamposDacte c = lerCamposDacte(xmlCTe);
    // The layout must be set before the painter starts; after that it could not change the page
    // already begun.
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(7, 7, 7, 7), QPageLayout::Millimeter));
    QPainter p(&dispositivo);
    const double dpi = dispositivo.logicalDpiX();
    // From here coordinates are points whatever the device's resolution: at 150 dpi one point is
    // 150 / 72 = 2.08 device units.
    p.scale(dpi / 72.0, dpi / 72.0);   // points
    // The device width leaves out the margins: 595.28 - 2 * 19.84 gives about 555.6 points.
    const double largura = dispositivo.width() * 72.0 / dpi;
    const QString chave = c.id.mid(3);
    double y = 0;
    // issuer and the document's identification
    FonteDocumentoAuxiliar(p, 11, true);
    p.drawText(QRectF(0, y, largura * 0.55, 16), Qt::AlignLeft | Qt::AlignVCenter, c.v("emit/xNome"));
    FonteDocumentoAuxiliar(p, 12, true);
    p.drawText(QRectF(largura * 0.55, y, largura * 0.45, 16), Qt::AlignCenter, QStringLiteral("DACTE"));
    y += 16;
    FonteDocumentoAuxiliar(p, 7);
    // The seven texts go into one arg call, which replaces all markers in a single pass; chained
    // calls would also replace a "%1" that happened to be inside a name or street.
    p.drawText(QRectF(0, y, largura * 0.55, 24), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("%1, %2 - %3 - %4/%5\nCNPJ: %6  IE: %7")
                   .arg(c.v("emit/enderEmit/xLgr"), c.v("emit/enderEmit/nro"), c.v("emit/enderEmit/xBairro"), c.v("emit/enderEmit/xMun"),
                        c.v("emit/enderEmit/UF"), c.v("emit/CNPJ"), c.v("emit/IE")));
    p.drawText(QRectF(largura * 0.55, y, largura * 0.45, 24), Qt::AlignCenter,
               QStringLiteral("Documento Auxiliar do Conhecimento de Transporte Eletrônico"));
    y += 28;
    const double q = largura / 6;
    CaixaDocumentoAuxiliar(p, QRectF(0, y, q, 22), QStringLiteral("MODELO"), c.v("ide/mod"));
    CaixaDocumentoAuxiliar(p, QRectF(q, y, q, 22), QStringLiteral("SÉRIE"), c.v("ide/serie"));
    CaixaDocumentoAuxiliar(p, QRectF(2 * q, y, q, 22), QStringLiteral("NÚMERO"), c.v("ide/nCT"));
    // The first 19 characters are the date and time without the offset, so
    // "2024-05-10T14:30:00-03:00" prints as 10/05/2024 14:30:00, the issuer's clock, with no
    // conversion.
    CaixaDocumentoAuxiliar(p, QRectF(3 * q, y, 2 * q, 22), QStringLiteral("DATA E HORA DE EMISSÃO"),
                           QDateTime::fromString(c.v("ide/dhEmi").left(19), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    CaixaDocumentoAuxiliar(p, QRectF(5 * q, y, q, 22), QStringLiteral("MODAL"), QStringLiteral("RODOVIÁRIO"));
    y += 26;
    DesenharCodigoBarrasChave(p, QRectF(0, y, largura * 0.6, 30), chave);
    CaixaDocumentoAuxiliar(p, QRectF(largura * 0.6, y, largura * 0.4, 30), QStringLiteral("CHAVE DE ACESSO"), ChaveFormatadaDanfe(chave));
    y += 34;
    CaixaDocumentoAuxiliar(p, QRectF(0, y, largura, 22), QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"),
                           protocolo.isEmpty() ? QStringLiteral("CT-e SEM AUTORIZAÇÃO DE USO") : protocolo);
    y += 26;
    CaixaDocumentoAuxiliar(p, QRectF(0, y, largura, 22), QStringLiteral("NATUREZA DA PRESTAÇÃO"),
                           c.v("ide/CFOP") + QStringLiteral(" - ") + c.v("ide/natOp"));
    y += 22;
    CaixaDocumentoAuxiliar(p, QRectF(0, y, largura / 2, 22), QStringLiteral("INÍCIO DA PRESTAÇÃO"), c.v("ide/xMunIni") + QStringLiteral(" - ") + c.v("ide/UFIni"));
    CaixaDocumentoAuxiliar(p, QRectF(largura / 2, y, largura / 2, 22), QStringLiteral("TÉRMINO DA PRESTAÇÃO"),
                           c.v("ide/xMunFim") + QStringLiteral(" - ") + c.v("ide/UFFim"));
    y += 26;
    // parties
    auto parte = [&](const char *titulo, const QString &grupo, const QString &ender) {
        // The CNPJ is preferred and the CPF is its fallback. The lambda holds y by reference, so
        // each call draws its box and moves the page down 30 points.
        const QString doc = c.valores.value(grupo + QStringLiteral("/CNPJ"), c.valores.value(grupo + QStringLiteral("/CPF")));
        CaixaDocumentoAuxiliar(p, QRectF(0, y, largura, 30), QString::fromUtf8(titulo),
                               QStringLiteral("%1  CNPJ/CPF: %2  IE: %3  %4, %5 - %6/%7")
                                   .arg(c.valores.value(grupo + QStringLiteral("/xNome")), doc, c.valores.value(grupo + QStringLiteral("/IE")),
                                        c.valores.value(grupo + QLatin1Char('/') + ender + QStringLiteral("/xLgr")),
                                        c.valores.value(grupo + QLatin1Char('/') + ender + QStringLiteral("/nro")),
                                        c.valores.value(grupo + QLatin1Char('/') + ender + QStringLiteral("/xMun")),
                                        c.valores.value(grupo + QLatin1Char('/') + ender + QStringLiteral("/UF"))));
        y += 30;
    };
    parte("REMETENTE", QStringLiteral("rem"), QStringLiteral("enderReme"));
    parte("DESTINATÁRIO", QStringLiteral("dest"), QStringLiteral("enderDest"));
    // The taker is drawn from the dest group, which agrees with the document's default toma of 3,
    // the recipient.
    parte("TOMADOR DO SERVIÇO", QStringLiteral("dest"), QStringLiteral("enderDest"));
    y += 4;
    // cargo
    CaixaDocumentoAuxiliar(p, QRectF(0, y, largura / 2, 22), QStringLiteral("PRODUTO PREDOMINANTE"), c.v("infCTeNorm/infCarga/proPred"));
    CaixaDocumentoAuxiliar(p, QRectF(largura / 2, y, largura / 4, 22), QStringLiteral("VALOR TOTAL DA CARGA"),
                           dinheiroDacte(c.v("infCTeNorm/infCarga/vCarga")));
    CaixaDocumentoAuxiliar(p, QRectF(largura * 0.75, y, largura / 4, 22), QStringLiteral("PESO BRUTO (KG)"),
                           dinheiroDacte(c.v("infCTeNorm/infCarga/infQ/qCarga")));
    y += 26;
    // values and tax
    CaixaDocumentoAuxiliar(p, QRectF(0, y, q * 1.5, 22), QStringLiteral("VALOR TOTAL DO SERVIÇO"), dinheiroDacte(c.v("vPrest/vTPrest")));
    CaixaDocumentoAuxiliar(p, QRectF(q * 1.5, y, q * 1.5, 22), QStringLiteral("VALOR A RECEBER"), dinheiroDacte(c.v("vPrest/vRec")));
    // CST 40, 41 and 51 are written in ICMS45, which holds only the CST; for them the base, rate
    // and value boxes stay blank.
    const QString cst = icmsDacte(c, "CST").isEmpty() ? c.v("imp/ICMS/ICMS45/CST") : icmsDacte(c, "CST");
    CaixaDocumentoAuxiliar(p, QRectF(q * 3, y, q * 0.6, 22), QStringLiteral("CST"), cst);
    // ICMS60 names its amounts vBCSTRet, pICMSSTRet and vICMSSTRet, so each of the three lookups
    // falls back to the retained name when the usual one is absent.
    const QString base = icmsDacte(c, "vBC").isEmpty() ? icmsDacte(c, "vBCSTRet") : icmsDacte(c, "vBC");
    const QString aliq = icmsDacte(c, "pICMS").isEmpty() ? icmsDacte(c, "pICMSSTRet") : icmsDacte(c, "pICMS");
    const QString icms = icmsDacte(c, "vICMS").isEmpty() ? icmsDacte(c, "vICMSSTRet") : icmsDacte(c, "vICMS");
    CaixaDocumentoAuxiliar(p, QRectF(q * 3.6, y, q * 0.9, 22), QStringLiteral("BASE DE CÁLCULO"), dinheiroDacte(base));
    CaixaDocumentoAuxiliar(p, QRectF(q * 4.5, y, q * 0.6, 22), QStringLiteral("ALÍQ. ICMS"), dinheiroDacte(aliq));
    CaixaDocumentoAuxiliar(p, QRectF(q * 5.1, y, q * 0.9, 22), QStringLiteral("VALOR DO ICMS"), dinheiroDacte(icms));
    y += 26;
    // invoices carried
    FonteDocumentoAuxiliar(p, 6, true);
    p.drawText(QRectF(0, y, largura, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("DOCUMENTOS ORIGINÁRIOS (NF-e)"));
    y += 10;
    FonteDocumentoAuxiliar(p, 7);
    for (const QString &k : c.chaves) {
        p.drawText(QRectF(0, y, largura, 10), Qt::AlignLeft | Qt::AlignVCenter, ChaveFormatadaDanfe(k));
        y += 10;
    }
    y += 4;
    if (c.v("ide/tpAmb") == QLatin1String("2")) {
        FonteDocumentoAuxiliar(p, 9, true);
        p.drawText(QRectF(0, y, largura, 14), Qt::AlignCenter, QStringLiteral("EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"));
        y += 14;
    }
    const QString obs = c.v("compl/xObs");
    if (!obs.isEmpty()) CaixaDocumentoAuxiliar(p, QRectF(0, y, largura, 22), QStringLiteral("OBSERVAÇÕES"), obs);
    // the QR code of the consultation, in the page's lower right corner (the painter starts at
    // the margin)
    if (!c.qrCode.isEmpty()) {
        // RetanguloCodigoQRDacte measures from the paper's corner but the painter's origin is
        // inside the margins, so both are taken off: left 485.43 - 19.84 = 465.59. Without this
        // the code would run into the margin.
        const QMarginsF margens = dispositivo.pageLayout().margins(QPageLayout::Point);
        DesenharCodigoQR(p, RetanguloCodigoQRDacte().translated(-margens.left(), -margens.top()), MatrizCodigoQR(c.qrCode));
    }
}

void SalvarDactePDF(const QByteArray &xmlCTe, const QString &protocolo, const QString &arquivo)
{
    // The result is dropped on purpose: the call is there to raise before the destination is
    // opened.
    lerCamposDacte(xmlCTe);   // not a CT-e: nothing is written
    TArquivoGerado destino(arquivo);
    if (!destino.open(QIODevice::WriteOnly)) throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
    {
        // The inner block ends the writer's life before the commit below, so the PDF is finished
        // when the file is put in place.
        QPdfWriter pdf(&destino);
        // Set before drawing, because DesenharDacte takes its scale from the device's dpi.
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("DACTE"));
        DesenharDacte(pdf, xmlCTe, protocolo);
    }
    if (!destino.commit()) throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
}
