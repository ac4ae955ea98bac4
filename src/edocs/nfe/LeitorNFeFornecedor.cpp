/*
 * Reads a supplier's NF-e in one forward pass over the XML tokens, without building a tree.
 * caminho holds the names of the open elements, and a text is routed first by its enclosing groups
 * and then by its own tag, because tags such as vBC and CST recur in different groups. item points
 * to the det being read and is null outside one. Everything goes into a local TNotaLidaNFe that
 * reaches the caller only after the final check, so a refused file leaves saida untouched.
 */
#include "edocs/nfe/LeitorNFeFornecedor.h"

#include "edocs/xml/ArvoreXML.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace {

// Text that cannot be read gives the default Decimal and no failure, so a bad figure and a missing
// one look the same to the caller.
Decimal decimalLidoNFe(const QString &t)
{
    Decimal d;
    return Decimal::tentarLer(QStringView(t).trimmed(), d) ? d : Decimal();
}

// Taking the first ten characters keeps the date as the issuer wrote it, with no zone conversion:
// a note of 23:30-03:00 stays on that day.
QDate dataLidaNFe(const QString &t)
{
    // "2026-12-10T08:15:00-03:00" or "2026-12-10"
    return QDate::fromString(t.left(10), Qt::ISODate);
}

} // namespace

// Drops the "NFe" prefix by keeping digits only. The length is not checked, so an Id with fewer
// digits gives a shorter key.
QString TNotaLidaNFe::chave() const
{
    QString d;
    for (const QChar c : id)
        if (c.isDigit()) d += c;
    return d;
}

bool LerNotaNFeFornecedor(const QByteArray &xml, TNotaLidaNFe &saida, QString *erro)
{
    TNotaLidaNFe n;
    QXmlStreamReader r(xml);
    QStringList caminho;   // names of the open elements
    TItemLidoNFe *item = nullptr;
    // Matches whole names at any depth, the current element included: dentro("ICMS") is true
    // inside ICMS/ICMS00/vBC but not inside ICMSTot.
    const auto dentro = [&](const char *nome) { return caminho.contains(QString::fromLatin1(nome)); };
    TGuardaXML guarda;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        // The guard sees each token before it is used, so a refused document stops here with
        // nothing handed over.
        if (!guarda.aceitar(r, erro)) return false;
        if (t == QXmlStreamReader::StartElement) {
            const QString nome = r.name().toString();
            caminho << nome;
            // The first non-empty Id is kept; a later infNFe cannot replace it.
            if (nome == QLatin1String("infNFe") && n.id.isEmpty()) n.id = r.attributes().value(QStringLiteral("Id")).toString();
            if (nome == QLatin1String("det")) {
                n.itens.emplace_back();
                // Growing the vector may move its elements, so item is taken again after each
                // emplace_back and never kept across one.
                item = &n.itens.back();
            }
            if (nome == QLatin1String("protNFe")) n.temProtocolo = true;
            // Records the element directly below ICMS: in imposto/ICMS/ICMS00/CST the parent test
            // holds for ICMS00 and fails for CST, whose parent is ICMS00.
            if (item && caminho.size() >= 2 && caminho.at(caminho.size() - 2) == QLatin1String("ICMS") && dentro("imposto"))
                item->grupoICMS = nome;
            // The entry is opened at the start tag so that the texts which follow land in
            // duplicatas.back().
            if (nome == QLatin1String("dup") && dentro("cobr")) n.duplicatas.emplace_back();
            continue;
        }
        if (t == QXmlStreamReader::EndElement) {
            // Without this reset, texts after the last det could still reach its item.
            if (r.name() == QLatin1String("det")) item = nullptr;
            if (!caminho.isEmpty()) caminho.removeLast();
            continue;
        }
        // Indentation between tags arrives as whitespace text and is skipped; what is left belongs
        // to the innermost open element.
        if (t != QXmlStreamReader::Characters || r.isWhitespace() || caminho.isEmpty()) continue;
        const QString nome = caminho.last();
        const QString v = r.text().toString().trimmed();
        // protNFe lies beside NFe, not inside infNFe, so it is handled before the infNFe test
        // below, which would discard it. The tpAmb stored is the protocol's; the one in ide is not
        // read.
        if (dentro("protNFe")) {
            if (nome == QLatin1String("chNFe")) n.chNFe = v;
            else if (nome == QLatin1String("nProt")) n.nProt = v;
            else if (nome == QLatin1String("dhRecbto")) n.dhRecbto = v;
            else if (nome == QLatin1String("xMotivo")) n.xMotivo = v;
            else if (nome == QLatin1String("tpAmb")) n.tpAmb = v;
            else if (nome == QLatin1String("verAplic")) n.verAplic = v;
            else if (nome == QLatin1String("digVal")) n.digVal = v;
            else if (nome == QLatin1String("cStat")) n.cStat = v;
            continue;
        }
        if (!dentro("infNFe") || dentro("Signature")) continue;
        if (dentro("ide")) {
            // a referenced invoice names its own model, series and number
            if (dentro("NFref")) continue;
            // Non-numeric text becomes 0, and the final check refuses a number of 0.
            if (nome == QLatin1String("nNF")) n.numero = v.toInt();
            else if (nome == QLatin1String("mod")) n.modelo = v;
            else if (nome == QLatin1String("serie")) n.serie = v;
            else if (nome == QLatin1String("dhEmi") || nome == QLatin1String("dEmi")) n.emissao = dataLidaNFe(v);
            else if (nome == QLatin1String("dhSaiEnt") || nome == QLatin1String("dSaiEnt")) n.saida = dataLidaNFe(v);
        } else if (dentro("emit") && !dentro("enderEmit")) {
            // Either document goes into the same field, so the reader of emitDocumento tells a
            // CNPJ from a CPF by its length.
            if (nome == QLatin1String("CNPJ") || nome == QLatin1String("CPF")) n.emitDocumento = v;
            else if (nome == QLatin1String("xNome")) n.emitNome = v;
            else if (nome == QLatin1String("CRT")) n.crt = v.toInt();
        } else if (dentro("dest") && !dentro("enderDest")) {
            if (nome == QLatin1String("CNPJ") || nome == QLatin1String("CPF")) n.destDocumento = v;
            else if (nome == QLatin1String("xNome")) n.destNome = v;
        } else if (item && dentro("prod")) {
            // only prod's own fields: the groups inside it (DI, med, rastro, comb...) are not read
            if (caminho.size() < 2 || caminho.at(caminho.size() - 2) != QLatin1String("prod")) continue;
            if (nome == QLatin1String("cProd")) item->cProd = v;
            else if (nome == QLatin1String("xProd")) item->xProd = v;
            else if (nome == QLatin1String("vProd")) item->vProd = decimalLidoNFe(v);
            else if (nome == QLatin1String("cEAN")) item->cEAN = v;
            else if (nome == QLatin1String("NCM")) item->NCM = v;
            else if (nome == QLatin1String("CFOP")) item->CFOP = v;
            else if (nome == QLatin1String("uCom")) item->uCom = v;
            else if (nome == QLatin1String("qCom")) item->qCom = decimalLidoNFe(v);
            else if (nome == QLatin1String("vFrete")) item->vFrete = decimalLidoNFe(v);
            else if (nome == QLatin1String("vSeg")) item->vSeg = decimalLidoNFe(v);
            else if (nome == QLatin1String("vDesc")) item->vDesc = decimalLidoNFe(v);
            else if (nome == QLatin1String("vOutro")) item->vOutro = decimalLidoNFe(v);
            else if (nome == QLatin1String("CEST")) item->CEST = v;
        } else if (item && nome == QLatin1String("infAdProd") && caminho.size() >= 2 && caminho.at(caminho.size() - 2) == QLatin1String("det")) {
            item->infAdProd = v;
        } else if (item && dentro("PIS") && !dentro("PISST")) {
            if (nome == QLatin1String("CST")) item->cstPIS = v;
            else if (nome == QLatin1String("vBC")) item->vBCPIS = decimalLidoNFe(v);
            else if (nome == QLatin1String("pPIS")) item->pPIS = decimalLidoNFe(v);
            else if (nome == QLatin1String("vAliqProd")) item->vAliqProdPIS = decimalLidoNFe(v);
        } else if (item && dentro("COFINS") && !dentro("COFINSST")) {
            if (nome == QLatin1String("CST")) item->cstCOFINS = v;
            else if (nome == QLatin1String("vBC")) item->vBCCOFINS = decimalLidoNFe(v);
            else if (nome == QLatin1String("pCOFINS")) item->pCOFINS = decimalLidoNFe(v);
            else if (nome == QLatin1String("vAliqProd")) item->vAliqProdCOFINS = decimalLidoNFe(v);
        } else if (dentro("cobr") && dentro("dup") && !n.duplicatas.empty()) {
            TDuplicataLidaNFe &d = n.duplicatas.back();
            if (nome == QLatin1String("nDup")) d.nDup = v;
            else if (nome == QLatin1String("dVenc")) d.dVenc = dataLidaNFe(v);
            else if (nome == QLatin1String("vDup")) d.vDup = decimalLidoNFe(v);
        } else if (item && dentro("ICMS")) {
            // Converted once for the whole chain, even for codes such as CST, where d is ignored.
            // The codes are stored as text, which keeps the leading zero of "00".
            const Decimal d = decimalLidoNFe(v);
            if (nome == QLatin1String("CST")) item->cst = v;
            else if (nome == QLatin1String("orig")) item->orig = v;
            else if (nome == QLatin1String("vBCFCP")) item->vBCFCP = d;
            else if (nome == QLatin1String("pFCP")) item->pFCP = d;
            else if (nome == QLatin1String("vFCP")) item->vFCP = d;
            else if (nome == QLatin1String("vBCFCPST")) item->vBCFCPST = d;
            else if (nome == QLatin1String("pFCPST")) item->pFCPST = d;
            else if (nome == QLatin1String("vFCPST")) item->vFCPST = d;
            else if (nome == QLatin1String("CSOSN")) item->csosn = v;
            else if (nome == QLatin1String("vBC")) item->vBC = d;
            else if (nome == QLatin1String("pICMS")) item->pICMS = d;
            else if (nome == QLatin1String("vICMS")) item->vICMS = d;
            else if (nome == QLatin1String("pRedBC")) item->pRedBC = d;
            else if (nome == QLatin1String("pRedBCST")) item->pRedBCST = d;
            else if (nome == QLatin1String("vBCST")) item->vBCST = d;
            else if (nome == QLatin1String("pICMSST")) item->pICMSST = d;
            else if (nome == QLatin1String("vICMSST")) item->vICMSST = d;
            else if (nome == QLatin1String("pCredSN")) item->pCredSN = d;
            else if (nome == QLatin1String("vCredICMSSN")) item->vCredICMSSN = d;
            else if (nome == QLatin1String("modBC")) item->modBC = v;
            else if (nome == QLatin1String("vBCSTRet")) item->vBCSTRet = d;
            else if (nome == QLatin1String("vICMSSTRet")) item->vICMSSTRet = d;
        } else if (item && dentro("IPI")) {
            if (nome == QLatin1String("CST")) item->cstIPI = v;
            else if (nome == QLatin1String("pIPI")) item->pIPI = decimalLidoNFe(v);
            else if (nome == QLatin1String("vIPI")) item->vIPI = decimalLidoNFe(v);
        } else if (dentro("ICMSTot")) {
            // These totals belong to the note, so no item is required here.
            const Decimal d = decimalLidoNFe(v);
            if (nome == QLatin1String("vNF")) n.vNF = d;
            else if (nome == QLatin1String("vProd")) n.vProd = d;
            else if (nome == QLatin1String("vBC")) n.vBC = d;
            else if (nome == QLatin1String("vICMS")) n.vICMS = d;
            else if (nome == QLatin1String("vBCST")) n.vBCST = d;
            else if (nome == QLatin1String("vST")) n.vST = d;
            else if (nome == QLatin1String("vIPI")) n.vIPI = d;
            else if (nome == QLatin1String("vFrete")) n.vFrete = d;
            else if (nome == QLatin1String("vSeg")) n.vSeg = d;
            else if (nome == QLatin1String("vDesc")) n.vDesc = d;
            else if (nome == QLatin1String("vOutro")) n.vOutro = d;
        }
    }
    // A syntax error also ends the loop, because atEnd() then turns true, so hasError() must be
    // asked before the data is accepted. An empty Id or a missing nNF is refused too, while a note
    // without items or protocol passes.
    if (r.hasError() || n.id.isEmpty() || n.numero <= 0) return false;
    saida = std::move(n);
    return true;
}
