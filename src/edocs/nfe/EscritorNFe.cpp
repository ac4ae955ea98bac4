/*
 * Turns a filled TNotaNFe into the XML text of an NF-e and builds the access key that the text
 * carries. The key comes first: SortearCodigoNumericoNFe supplies a cNF, MontarChaveNFe joins it
 * with the other identification fields into Id and cDV, and EscreverNFe then copies those values
 * as they stand. EscritaNFe walks the note from top to bottom over a single QXmlStreamWriter, one
 * method per block, so the order of the calls is the order of the tags, which the layout fixes.
 */
#include "edocs/nfe/EscritorNFe.h"

#include "framework/documents/ChaveNFe.h"
#include "framework/text/TratamentoTexto.h"

#include <QRandomGenerator>
#include <QXmlStreamWriter>

namespace {

const QString kNsNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// v2 serves money, v3 the weights of the volumes, and v4 quantities, unit prices and the ISSQN
// rate. The number of decimals is part of the layout, so a new tag must pick the matching helper.
QString v2(const Decimal &d) { return d.paraTexto(2); }
QString v3(const Decimal &d) { return d.paraTexto(3); }
QString v4(const Decimal &d) { return d.paraTexto(4); }

// Holds the writer for a single document. The byte array passed in is not owned and must outlive
// the object, because the writer appends to it during escrever.
class EscritaNFe {
public:
    explicit EscritaNFe(QByteArray *saida) : w(saida) {}

    // Expects a note whose key is already built and whose totals are already summed, since nothing
    // is calculated here. Moving a call moves its block in the XML, and the schema accepts the
    // blocks in one sequence only.
    void escrever(const TNotaNFe &n)
    {
        w.writeStartDocument(QStringLiteral("1.0"));
        w.writeStartElement(QStringLiteral("NFe"));
        // Has to come after the start of NFe, so that the xmlns lands on that tag. The inner tags
        // are written without a prefix and inherit it.
        w.writeDefaultNamespace(kNsNFe);
        w.writeStartElement(QStringLiteral("infNFe"));
        w.writeAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));
        w.writeAttribute(QStringLiteral("Id"), n.Id);
        ide(n.ide);
        emitente(n.emitente);
        dest(n.dest);
        for (const TItemNFe &i : n.det) item(i);
        total(n.total);
        transp(n.transp);
        cobr(n);
        pag(n.pag);
        infAdic(n);
        // Closes infNFe and then NFe, since writeEndElement ends the innermost open tag.
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
    }

private:
    QXmlStreamWriter w;

    // Writes the tag even when the value is empty, so it is meant for the mandatory ones; opc is
    // the form that skips. The writer escapes characters such as & and < in the value.
    void t(const char *tag, const QString &valor) { w.writeTextElement(QString::fromLatin1(tag), valor); }
    void t(const char *tag, int valor) { t(tag, QString::number(valor)); }
    void opc(const char *tag, const QString &valor)
    {
        if (!valor.isEmpty()) t(tag, valor);
    }
    // The name is not repeated on closing: fechar ends whatever was opened last. A forgotten
    // fechar would nest the following blocks inside the current one.
    void abrir(const char *tag) { w.writeStartElement(QString::fromLatin1(tag)); }
    void fechar() { w.writeEndElement(); }

    void ide(const TIdeNFe &i)
    {
        abrir("ide");
        t("cUF", i.cUF);
        t("cNF", i.cNF);
        t("natOp", i.natOp);
        t("mod", i.mod);
        t("serie", i.serie);
        t("nNF", i.nNF);
        t("dhEmi", DataHoraNFe(i.dhEmi));
        // An unset exit time leaves the tag out, while dhEmi is written in any case.
        if (i.dhSaiEnt.isValid()) t("dhSaiEnt", DataHoraNFe(i.dhSaiEnt));
        t("tpNF", i.tpNF);
        t("idDest", i.idDest);
        t("cMunFG", i.cMunFG);
        t("tpImp", i.tpImp);
        t("tpEmis", i.tpEmis);
        t("cDV", i.cDV);
        t("tpAmb", i.tpAmb);
        t("finNFe", i.finNFe);
        t("indFinal", i.indFinal);
        t("indPres", i.indPres);
        t("procEmi", i.procEmi);
        t("verProc", i.verProc);
        // The contingency time and its reason go out together or not at all: emission type 1 drops
        // both, and so does an invalid dhCont.
        if (i.tpEmis != 1 && i.dhCont.isValid()) {
            t("dhCont", DataHoraNFe(i.dhCont));
            t("xJust", i.xJust);
        }
        for (const TReferenciaNFe &r : i.refs) {
            abrir("NFref");
            // Each reference is either an electronic key or the data of a note identified by
            // issuer, series and number. When refNFe is filled the other fields are ignored.
            if (!r.refNFe.isEmpty()) {
                t("refNFe", r.refNFe);
            } else {
                abrir("refNF");
                t("cUF", r.cUF);
                t("AAMM", r.AAMM);
                t("CNPJ", r.CNPJ);
                t("mod", r.mod);
                t("serie", r.serie);
                t("nNF", r.nNF);
                fechar();
            }
            fechar();
        }
        fechar();
    }

    // Shared by issuer and recipient; only the name of the outer tag changes. Complement, CEP and
    // phone are the parts that may be missing.
    void endereco(const char *tag, const TEnderecoNFe &e)
    {
        abrir(tag);
        t("xLgr", e.xLgr);
        t("nro", e.nro);
        opc("xCpl", e.xCpl);
        t("xBairro", e.xBairro);
        t("cMun", e.cMun);
        t("xMun", e.xMun);
        t("UF", e.UF);
        opc("CEP", e.CEP);
        t("cPais", e.cPais);
        t("xPais", e.xPais);
        opc("fone", e.fone);
        fechar();
    }

    void emitente(const TEmitenteNFe &e)
    {
        abrir("emit");
        t("CNPJ", e.CNPJ);
        t("xNome", e.xNome);
        opc("xFant", e.xFant);
        endereco("enderEmit", e.ender);
        t("IE", e.IE);
        opc("IM", e.IM);
        t("CRT", e.CRT);
        fechar();
    }

    void dest(const TDestinatarioNFe &d)
    {
        abrir("dest");
        // The two documents exclude each other, and the CNPJ wins when both are filled.
        if (!d.CNPJ.isEmpty()) t("CNPJ", d.CNPJ);
        else t("CPF", d.CPF);
        t("xNome", d.xNome);
        endereco("enderDest", d.ender);
        t("indIEDest", d.indIEDest);
        // With indIEDest 9 the IE is left out even if the recipient has one stored; with other
        // values it is written when filled.
        if (d.indIEDest != 9) opc("IE", d.IE);
        opc("email", d.email);
        fechar();
    }

    // Writes a tax whose inner tag name and fields come from the data, in the order of g.campos.
    // For IPI the result is IPI holding first cEnq 999 (from antes), then the tag named by g.grupo
    // with its fields. An empty group writes nothing, not even the wrapper, and a null envoltorio
    // leaves the wrapper out.
    void grupo(const char *envoltorio, const TGrupoImpostoNFe &g, const QList<QPair<QString, QString>> &antes = {})
    {
        if (g.vazio()) return;
        if (envoltorio) abrir(envoltorio);
        for (const auto &c : antes) w.writeTextElement(c.first, c.second);
        w.writeStartElement(g.grupo);
        for (const auto &c : g.campos) w.writeTextElement(c.first, c.second);
        w.writeEndElement();
        if (envoltorio) fechar();
    }

    void item(const TItemNFe &i)
    {
        w.writeStartElement(QStringLiteral("det"));
        w.writeAttribute(QStringLiteral("nItem"), QString::number(i.nItem));
        abrir("prod");
        t("cProd", i.cProd);
        // The layout wants the bar code tag even for a product without one, and this literal is
        // the text it accepts there.
        t("cEAN", i.cEAN.isEmpty() ? QStringLiteral("SEM GTIN") : i.cEAN);
        t("xProd", i.xProd);
        t("NCM", i.NCM);
        t("CFOP", i.CFOP);
        t("uCom", i.uCom);
        t("qCom", v4(i.qCom));
        t("vUnCom", v4(i.vUnCom));
        t("vProd", v2(i.vProd));
        t("cEANTrib", i.cEANTrib.isEmpty() ? QStringLiteral("SEM GTIN") : i.cEANTrib);
        t("uTrib", i.uTrib);
        t("qTrib", v4(i.qTrib));
        t("vUnTrib", v4(i.vUnTrib));
        // These three are omitted at zero, so most items carry none of them; the note's totals
        // still write their sums as 0.00.
        if (i.vFrete > Decimal(0)) t("vFrete", v2(i.vFrete));
        if (i.vDesc > Decimal(0)) t("vDesc", v2(i.vDesc));
        if (i.vOutro > Decimal(0)) t("vOutro", v2(i.vOutro));
        t("indTot", i.indTot);
        if (i.temCombustivel) {
            abrir("comb");
            t("cProdANP", i.comb.cProdANP);
            t("descANP", i.comb.descANP);
            t("UFCons", i.comb.UFCons);
            fechar();
        }
        fechar();
        abrir("imposto");
        // A service item carries ISSQN in place of ICMS. The position of IPI differs between the
        // branches, before ISSQN but after ICMS, as the sequence of the layout asks, so the two
        // lines cannot be merged into one below the if.
        if (i.temISSQN) {
            if (!i.ipi.vazio()) grupo("IPI", i.ipi, {{QStringLiteral("cEnq"), QStringLiteral("999")}});
            issqn(i.issqn);
        } else {
            grupo("ICMS", i.icms);
            if (!i.ipi.vazio()) grupo("IPI", i.ipi, {{QStringLiteral("cEnq"), QStringLiteral("999")}});
        }
        grupo("PIS", i.pis);
        grupo("COFINS", i.cofins);
        fechar();
        // Belongs to det, after imposto is closed, and not to prod.
        opc("infAdProd", i.infAdProd);
        w.writeEndElement();
    }

    // optional money tags are left out at zero (the layout refuses "0.00" there)
    void opcValor(const char *tag, const Decimal &v)
    {
        // Being a test for greater than zero, it drops negative amounts too.
        if (v > Decimal(0)) t(tag, v2(v));
    }

    void issqn(const TISSQNNFe &s)
    {
        abrir("ISSQN");
        t("vBC", v2(s.vBC));
        t("vAliq", v4(s.vAliq));
        t("vISSQN", v2(s.vISSQN));
        t("cMunFG", s.cMunFG);
        t("cListServ", s.cListServ);
        t("indISS", s.indISS);
        // The text is cut to 20 characters; a shorter one passes whole and an empty one leaves the
        // tag out.
        opc("cServico", s.cServico.left(20));
        // Zero stands for "not informed" in both codes.
        if (s.cMun > 0) t("cMun", s.cMun);
        if (s.cPais > 0) t("cPais", s.cPais);
        t("indIncentivo", s.indIncentivo);
        fechar();
    }

    // Copies sums already made elsewhere and does not add the items up. Every tag of ICMSTot is
    // written, and those the note has no field for go out as 0.00, unlike the service totals
    // below, where zeros are skipped.
    void total(const TTotalNFe &x)
    {
        abrir("total");
        abrir("ICMSTot");
        const Decimal zero;
        t("vBC", v2(x.vBC));
        t("vICMS", v2(x.vICMS));
        t("vICMSDeson", v2(zero));
        t("vFCP", v2(zero));
        t("vBCST", v2(x.vBCST));
        t("vST", v2(x.vST));
        t("vFCPST", v2(zero));
        t("vFCPSTRet", v2(zero));
        t("vProd", v2(x.vProd));
        t("vFrete", v2(x.vFrete));
        t("vSeg", v2(x.vSeg));
        t("vDesc", v2(x.vDesc));
        t("vII", v2(x.vII));
        t("vIPI", v2(x.vIPI));
        t("vIPIDevol", v2(zero));
        t("vPIS", v2(x.vPIS));
        t("vCOFINS", v2(x.vCOFINS));
        t("vOutro", v2(x.vOutro));
        t("vNF", v2(x.vNF));
        fechar();
        if (x.temISSQN) {
            abrir("ISSQNtot");
            opcValor("vServ", x.vServ);
            opcValor("vBC", x.vBCISS);
            opcValor("vISS", x.vISS);
            opcValor("vPIS", x.vPISServ);
            opcValor("vCOFINS", x.vCOFINSServ);
            // Written without a test, so dCompet must be a valid date whenever temISSQN is set.
            t("dCompet", x.dCompet.toString(QStringLiteral("yyyy-MM-dd")));
            fechar();
        }
        fechar();
    }

    void transp(const TTransporteNFe &x)
    {
        abrir("transp");
        t("modFrete", x.modFrete);
        if (x.temTransportadora) {
            const TTransportadoraNFe &c = x.transporta;
            abrir("transporta");
            // A carrier may have neither document; then no tag is written for it, unlike the
            // recipient.
            if (!c.CNPJ.isEmpty()) t("CNPJ", c.CNPJ);
            else if (!c.CPF.isEmpty()) t("CPF", c.CPF);
            opc("xNome", c.xNome);
            opc("IE", c.IE);
            opc("xEnder", c.xEnder);
            opc("xMun", c.xMun);
            opc("UF", c.UF);
            fechar();
        }
        // The plate decides the whole vehicle group: without it the UF and RNTC are not written
        // either.
        if (!x.placa.isEmpty()) {
            abrir("veicTransp");
            t("placa", x.placa);
            opc("UF", x.UFVeiculo);
            opc("RNTC", x.RNTC);
            fechar();
        }
        for (const TVolumeNFe &v : x.vol) {
            abrir("vol");
            t("qVol", v.qVol.paraTexto(0));
            opc("esp", v.esp);
            opc("marca", v.marca);
            opc("nVol", v.nVol);
            t("pesoL", v3(v.pesoL));
            t("pesoB", v3(v.pesoB));
            fechar();
        }
        fechar();
    }

    void cobr(const TNotaNFe &n)
    {
        // Without instalments the whole group is left out, including the invoice amounts vOrig and
        // vLiq.
        if (n.dup.isEmpty()) return;
        abrir("cobr");
        abrir("fat");
        t("vOrig", v2(n.vOrig));
        t("vDesc", v2(Decimal()));
        t("vLiq", v2(n.vLiq));
        fechar();
        for (const TDuplicataNFe &d : n.dup) {
            abrir("dup");
            t("nDup", d.nDup);
            t("dVenc", d.dVenc.toString(QStringLiteral("yyyy-MM-dd")));
            t("vDup", v2(d.vDup));
            fechar();
        }
        fechar();
    }

    // One detPag per payment, in the order of the list; pag itself is opened even for an empty
    // list.
    void pag(const QList<TPagamentoNFe> &lista)
    {
        abrir("pag");
        for (const TPagamentoNFe &p : lista) {
            abrir("detPag");
            t("indPag", p.indPag);
            t("tPag", p.tPag);
            opc("xPag", p.xPag);
            t("vPag", v2(p.vPag));
            fechar();
        }
        fechar();
    }

    void infAdic(const TNotaNFe &n)
    {
        if (n.infCpl.isEmpty() && n.obsCont.isEmpty()) return;
        abrir("infAdic");
        opc("infCpl", n.infCpl);
        for (const auto &o : n.obsCont) {
            abrir("obsCont");
            // The attribute must be written before xTexto, while the obsCont start tag is still
            // open.
            w.writeAttribute(QStringLiteral("xCampo"), o.first);
            t("xTexto", o.second);
            fechar();
        }
        fechar();
    }
};

} // namespace

// The offset is formatted by hand from the seconds of dh. For -10800 seconds, min is 180, giving
// 03 and 00, hence "-03:00". The sign is taken from seg and not from the hours, so -1800 seconds
// still gives "-00:30".
QString DataHoraNFe(const QDateTime &dh)
{
    const int seg = dh.offsetFromUtc();
    const int min = std::abs(seg) / 60;
    return dh.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) + (seg < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2").arg(min / 60, 2, 10, QLatin1Char('0')).arg(min % 60, 2, 10, QLatin1Char('0'));
}

// Both numbers are compared as zero-padded text: note 1234 becomes "00001234", and a draw equal to
// that is thrown away and repeated. The bound is exclusive, so draws run from 00000000 to
// 99999999.
QString SortearCodigoNumericoNFe(int nNF)
{
    const QString numero = QStringLiteral("%1").arg(nNF, 8, 10, QLatin1Char('0'));
    for (;;) {
        const QString c = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(100000000), 8, 10, QLatin1Char('0'));
        if (c != numero) return c;
    }
}

QString CodigoNumericoDaChave(const QString &idOuChave)
{
    const QString chave = idOuChave.startsWith(QLatin1String("NFe")) ? idOuChave.mid(3) : idOuChave;
    if (!ValidarChaveNFe(chave)) return {};
    // Before the cNF come 2 digits of state, 4 of year and month, 14 of CNPJ, 2 of model, 3 of
    // series, 9 of number and 1 of emission type: 35 in all, so it starts at index 35.
    return chave.mid(35, 8);
}

// Needs cUF, dhEmi, the issuer's CNPJ, mod, serie, nNF, tpEmis and cNF filled before the call, and
// must run again if one of them changes. Padding only lengthens: series 1 becomes "001", but a
// CNPJ with punctuation or a cNF of more than 8 digits would push the key past its 43 digits
// before the check digit.
void MontarChaveNFe(TNotaNFe &n)
{
    const TIdeNFe &i = n.ide;
    const QString base = QStringLiteral("%1").arg(i.cUF, 2, 10, QLatin1Char('0')) + i.dhEmi.toString(QStringLiteral("yyMM")) +
                         n.emitente.CNPJ.rightJustified(14, QLatin1Char('0')) + QStringLiteral("%1").arg(i.mod, 2, 10, QLatin1Char('0')) +
                         QStringLiteral("%1").arg(i.serie, 3, 10, QLatin1Char('0')) + QStringLiteral("%1").arg(i.nNF, 9, 10, QLatin1Char('0')) +
                         QString::number(i.tpEmis) + i.cNF.rightJustified(8, QLatin1Char('0'));
    const QString dv = DigitoChaveNFe(base);
    n.ide.cDV = dv.toInt();
    n.Id = QStringLiteral("NFe") + base + dv;
}

// Works on a const note, so MontarChaveNFe has to be called by the caller beforehand. The result
// starts with the XML declaration.
QByteArray EscreverNFe(const TNotaNFe &nota)
{
    QByteArray saida;
    EscritaNFe e(&saida);
    e.escrever(nota);
    return saida;
}
