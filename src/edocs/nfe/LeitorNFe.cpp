/*
 * Turns the bytes of an NF-e into a TNotaNFe by building an XML tree and copying fields out of it
 * by tag name. LerNotaNFe walks the groups below infNFe in turn, and the small helpers above it
 * convert text to numbers, dates, addresses and tax groups. The exception raised here is for a
 * file without infNFe; a missing group or an unreadable number just leaves its field at the
 * default, so a zero may also mean absent unless a flag such as temISSQN tells them apart.
 */
#include "edocs/nfe/LeitorNFe.h"

#include "edocs/xml/ArvoreXML.h"
#include "framework/core/Excecao.h"

namespace {

// A null node, an absent tag and text that deTexto rejects all give the default Decimal. The catch
// keeps one malformed figure from making the whole note unreadable.
Decimal decimalNFe(const TNoXML *no, const QString &tag)
{
    const QString v = no ? no->valor(tag) : QString();
    if (v.isEmpty()) return {};
    try {
        return Decimal::deTexto(v);
    } catch (const std::exception &) {
        return {};
    }
}

int inteiroNFe(const TNoXML *no, const QString &tag) { return no ? no->valor(tag).toInt() : 0; }

// The offset in the text is honoured before converting to the machine's zone: 08:15:00-03:00
// becomes 07:15 on a computer set to UTC-4. Empty or malformed text yields an invalid QDateTime,
// returned as it is.
QDateTime dataHoraNFe(const QString &texto)
{
    QDateTime d = QDateTime::fromString(texto, Qt::ISODate);
    return d.isValid() ? d.toLocalTime() : d;
}

// Serves both enderEmit and enderDest, which share these tags. A null node gives an empty address,
// so callers pass the result of filho() unchecked.
TEnderecoNFe enderecoNFe(const TNoXML *no)
{
    TEnderecoNFe e;
    if (!no) return e;
    e.xLgr = no->valor(QStringLiteral("xLgr"));
    e.nro = no->valor(QStringLiteral("nro"));
    e.xCpl = no->valor(QStringLiteral("xCpl"));
    e.xBairro = no->valor(QStringLiteral("xBairro"));
    e.cMun = inteiroNFe(no, QStringLiteral("cMun"));
    e.xMun = no->valor(QStringLiteral("xMun"));
    e.UF = no->valor(QStringLiteral("UF"));
    e.CEP = no->valor(QStringLiteral("CEP"));
    e.fone = no->valor(QStringLiteral("fone"));
    return e;
}

// The one group inside a wrapper (<ICMS><ICMS00>...</ICMS00></ICMS>) with its fields.
TGrupoImpostoNFe grupoNFe(const TNoXML *envoltorio)
{
    TGrupoImpostoNFe g;
    if (!envoltorio) return g;
    for (const auto &f : envoltorio->filhos) {
        // A child without children of its own is a plain field, not a group, so it is passed over.
        if (f->filhos.isEmpty()) continue;
        g.grupo = f->nome;
        // The fields are added as name and text pairs because the set differs from group to group.
        // With ICMS00 holding orig 0 and CST 00, grupo becomes "ICMS00" and the pairs are orig=0
        // and CST=00.
        for (const auto &c : f->filhos) g.add(c->nome, c->texto.trimmed());
        break;
    }
    return g;
}

} // namespace

TNotaNFe LerNotaNFe(const QByteArray &xml)
{
    QString erro;
    // raiz must stay alive for the whole function, since inf and the nodes reached from it point
    // into its tree.
    const auto raiz = LerArvoreXML(xml, &erro);
    // infNFe is searched for, not addressed by a fixed path, because it lies one level deeper when
    // the file is an nfeProc.
    const TNoXML *inf = raiz ? raiz->procurar(QStringLiteral("infNFe")) : nullptr;
    if (!inf) throw Excecao(QStringLiteral("O arquivo não é uma NF-e válida. %1").arg(erro));
    TNotaNFe n;
    n.xml = xml;
    n.Id = inf->atributos.value(QStringLiteral("Id")).toString();

    // ide may be null. The number helpers accept that, while the direct valor() calls need their
    // own test.
    const TNoXML *ide = inf->filho(QStringLiteral("ide"));
    TIdeNFe &i = n.ide;
    i.cUF = inteiroNFe(ide, QStringLiteral("cUF"));
    i.cNF = ide ? ide->valor(QStringLiteral("cNF")) : QString();
    i.natOp = ide ? ide->valor(QStringLiteral("natOp")) : QString();
    i.serie = inteiroNFe(ide, QStringLiteral("serie"));
    i.nNF = inteiroNFe(ide, QStringLiteral("nNF"));
    i.dhEmi = dataHoraNFe(ide ? ide->valor(QStringLiteral("dhEmi")) : QString());
    i.dhSaiEnt = dataHoraNFe(ide ? ide->valor(QStringLiteral("dhSaiEnt")) : QString());
    i.tpNF = inteiroNFe(ide, QStringLiteral("tpNF"));
    i.tpImp = inteiroNFe(ide, QStringLiteral("tpImp"));
    i.tpEmis = inteiroNFe(ide, QStringLiteral("tpEmis"));
    i.tpAmb = inteiroNFe(ide, QStringLiteral("tpAmb"));

    if (const TNoXML *e = inf->filho(QStringLiteral("emit"))) {
        n.emitente.CNPJ = e->valor(QStringLiteral("CNPJ"));
        n.emitente.xNome = e->valor(QStringLiteral("xNome"));
        n.emitente.xFant = e->valor(QStringLiteral("xFant"));
        n.emitente.ender = enderecoNFe(e->filho(QStringLiteral("enderEmit")));
        n.emitente.IE = e->valor(QStringLiteral("IE"));
        n.emitente.IM = e->valor(QStringLiteral("IM"));
        n.emitente.CRT = e->valor(QStringLiteral("CRT")).toInt();
    }
    if (const TNoXML *d = inf->filho(QStringLiteral("dest"))) {
        n.dest.CNPJ = d->valor(QStringLiteral("CNPJ"));
        n.dest.CPF = d->valor(QStringLiteral("CPF"));
        n.dest.xNome = d->valor(QStringLiteral("xNome"));
        n.dest.ender = enderecoNFe(d->filho(QStringLiteral("enderDest")));
        n.dest.indIEDest = d->valor(QStringLiteral("indIEDest")).toInt();
        n.dest.IE = d->valor(QStringLiteral("IE"));
    }

    QList<const TNoXML *> dets;
    inf->todos(QStringLiteral("det"), dets);
    // One item is appended per det even when prod or imposto is missing; those parts then keep
    // their defaults.
    for (const TNoXML *det : dets) {
        TItemNFe it;
        it.nItem = det->atributos.value(QStringLiteral("nItem")).toInt();
        if (const TNoXML *p = det->filho(QStringLiteral("prod"))) {
            it.cProd = p->valor(QStringLiteral("cProd"));
            it.xProd = p->valor(QStringLiteral("xProd"));
            it.NCM = p->valor(QStringLiteral("NCM"));
            it.CFOP = p->valor(QStringLiteral("CFOP"));
            it.uCom = p->valor(QStringLiteral("uCom"));
            it.qCom = decimalNFe(p, QStringLiteral("qCom"));
            it.vUnCom = decimalNFe(p, QStringLiteral("vUnCom"));
            it.vProd = decimalNFe(p, QStringLiteral("vProd"));
            it.vDesc = decimalNFe(p, QStringLiteral("vDesc"));
        }
        if (const TNoXML *imp = det->filho(QStringLiteral("imposto"))) {
            // grupoNFe takes null, so an item without one of these wrappers, such as a service
            // taxed by ISSQN, gets an empty group.
            it.icms = grupoNFe(imp->filho(QStringLiteral("ICMS")));
            it.pis = grupoNFe(imp->filho(QStringLiteral("PIS")));
            it.cofins = grupoNFe(imp->filho(QStringLiteral("COFINS")));
            if (const TNoXML *s = imp->filho(QStringLiteral("ISSQN"))) {
                // Marks that the group exists, since an ISSQN of zero would otherwise look the
                // same as none.
                it.temISSQN = true;
                it.issqn.vBC = decimalNFe(s, QStringLiteral("vBC"));
                it.issqn.vAliq = decimalNFe(s, QStringLiteral("vAliq"));
                it.issqn.vISSQN = decimalNFe(s, QStringLiteral("vISSQN"));
                it.issqn.cMunFG = inteiroNFe(s, QStringLiteral("cMunFG"));
                it.issqn.cListServ = s->valor(QStringLiteral("cListServ"));
                it.issqn.cServico = s->valor(QStringLiteral("cServico"));
            }
        }
        // infAdProd is a child of det, beside prod and imposto, so it is read from det itself.
        it.infAdProd = det->valor(QStringLiteral("infAdProd"));
        n.det.append(it);
    }

    if (const TNoXML *tot = inf->filho(QStringLiteral("total"))) {
        // c may be null: decimalNFe then yields the default for each of these totals, and the
        // ISSQNtot test below still runs.
        const TNoXML *c = tot->filho(QStringLiteral("ICMSTot"));
        TTotalNFe &t = n.total;
        t.vBC = decimalNFe(c, QStringLiteral("vBC"));
        t.vICMS = decimalNFe(c, QStringLiteral("vICMS"));
        t.vBCST = decimalNFe(c, QStringLiteral("vBCST"));
        t.vST = decimalNFe(c, QStringLiteral("vST"));
        t.vProd = decimalNFe(c, QStringLiteral("vProd"));
        t.vFrete = decimalNFe(c, QStringLiteral("vFrete"));
        t.vSeg = decimalNFe(c, QStringLiteral("vSeg"));
        t.vDesc = decimalNFe(c, QStringLiteral("vDesc"));
        t.vIPI = decimalNFe(c, QStringLiteral("vIPI"));
        t.vPIS = decimalNFe(c, QStringLiteral("vPIS"));
        t.vCOFINS = decimalNFe(c, QStringLiteral("vCOFINS"));
        t.vOutro = decimalNFe(c, QStringLiteral("vOutro"));
        t.vNF = decimalNFe(c, QStringLiteral("vNF"));
        if (const TNoXML *s = tot->filho(QStringLiteral("ISSQNtot"))) {
            t.temISSQN = true;
            t.vServ = decimalNFe(s, QStringLiteral("vServ"));
            // ISSQNtot reuses the tags vBC, vPIS and vCOFINS of ICMSTot, so they go to separate
            // fields and do not overwrite the totals read above.
            t.vBCISS = decimalNFe(s, QStringLiteral("vBC"));
            t.vISS = decimalNFe(s, QStringLiteral("vISS"));
            t.vPISServ = decimalNFe(s, QStringLiteral("vPIS"));
            t.vCOFINSServ = decimalNFe(s, QStringLiteral("vCOFINS"));
            // A date with no time, so there is no zone to convert; it stays invalid when dCompet
            // is absent.
            t.dCompet = QDate::fromString(s->valor(QStringLiteral("dCompet")), Qt::ISODate);
        }
    }

    if (const TNoXML *tr = inf->filho(QStringLiteral("transp"))) {
        TTransporteNFe &t = n.transp;
        t.modFrete = tr->valor(QStringLiteral("modFrete")).toInt();
        if (const TNoXML *c = tr->filho(QStringLiteral("transporta"))) {
            t.temTransportadora = true;
            t.transporta.CNPJ = c->valor(QStringLiteral("CNPJ"));
            t.transporta.CPF = c->valor(QStringLiteral("CPF"));
            t.transporta.xNome = c->valor(QStringLiteral("xNome"));
            t.transporta.IE = c->valor(QStringLiteral("IE"));
            t.transporta.xEnder = c->valor(QStringLiteral("xEnder"));
            t.transporta.xMun = c->valor(QStringLiteral("xMun"));
            t.transporta.UF = c->valor(QStringLiteral("UF"));
        }
        if (const TNoXML *v = tr->filho(QStringLiteral("veicTransp"))) {
            t.placa = v->valor(QStringLiteral("placa"));
            t.UFVeiculo = v->valor(QStringLiteral("UF"));
        }
        // vol may occur several times, each with its own weights, so the volumes are listed and
        // not summed.
        QList<const TNoXML *> vols;
        tr->todos(QStringLiteral("vol"), vols);
        for (const TNoXML *v : vols) {
            TVolumeNFe vol;
            vol.qVol = decimalNFe(v, QStringLiteral("qVol"));
            vol.esp = v->valor(QStringLiteral("esp"));
            vol.marca = v->valor(QStringLiteral("marca"));
            vol.nVol = v->valor(QStringLiteral("nVol"));
            vol.pesoL = decimalNFe(v, QStringLiteral("pesoL"));
            vol.pesoB = decimalNFe(v, QStringLiteral("pesoB"));
            t.vol.append(vol);
        }
    }
    if (const TNoXML *a = inf->filho(QStringLiteral("infAdic"))) n.infCpl = a->valor(QStringLiteral("infCpl"));
    return n;
}
