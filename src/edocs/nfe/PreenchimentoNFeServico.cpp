/*
 * Builds a one-note list for a single service record, reusing the party and transport fillers of
 * the goods note. One joined query brings a row per service item with the header columns repeated
 * on each; the header is read from the first row, the loop turns every row into an item and adds
 * to the totals, and the cursor then goes back for the closing header values. Issuer, recipient
 * and carrier share a second cursor that is moved from one to the next, so each must be read
 * before the next move. The access key is built last, from the finished note.
 */
#include "edocs/nfe/PreenchimentoNFeServico.h"

#include "edocs/nfe/ConsultaNFe.h"
#include "edocs/nfe/EscritorNFe.h"
#include "edocs/nfe/PreenchimentoNFe.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TratamentoTexto.h"

#include <QHash>
#include <QSet>

namespace {

QString dec2Servico(const Decimal &d) { return d.paraTexto(2); }
QString dec4Servico(const Decimal &d) { return d.paraTexto(4); }
// Reads an amount back from the text stored in a tax group; a tag that is absent counts as zero,
// so a not-taxed group adds nothing to the totals.
Decimal valorGrupoServico(const TGrupoImpostoNFe &g, const QString &tag)
{
    const QString v = g.valor(tag);
    return v.isEmpty() ? Decimal() : Decimal::deTexto(v);
}

// The PIS/COFINS group of a service by its CST: 01/02 rate, 03 quantity, 04-09 not taxed,
// the rate CSTs 50, 73, 98, 99 and every other CST of the layout as "Outr" (which carries
// base, rate and value); any other code is not the layout's.
void pisCofinsServico(TGrupoImpostoNFe &g, const char *nome, const QString &cst, const Decimal &base, const Decimal &aliquota,
                      const Decimal &qtde, const Decimal &pauta, const Decimal &valor)
{
    static const QSet<QString> conhecidos = {
        QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
        QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("49"), QStringLiteral("50"), QStringLiteral("51"),
        QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"), QStringLiteral("55"), QStringLiteral("56"), QStringLiteral("60"),
        QStringLiteral("61"), QStringLiteral("62"), QStringLiteral("63"), QStringLiteral("64"), QStringLiteral("65"), QStringLiteral("66"),
        QStringLiteral("67"), QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("72"), QStringLiteral("73"), QStringLiteral("74"),
        QStringLiteral("75"), QStringLiteral("98"), QStringLiteral("99")};
    static const QSet<QString> aliquota_ = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("50"),
                                            QStringLiteral("73"), QStringLiteral("98"), QStringLiteral("99")};
    const QString prefixo = QString::fromLatin1(nome);
    // This test comes first because it also stops an empty CST, on which cst.at(0) below would be
    // out of range.
    if (!conhecidos.contains(cst))
        throw TErroPreenchimentoNFe(QStringLiteral("Erro ao encontrar o valor do CST %1\r\nValor Buscado : %2").arg(prefixo, cst));
    g.add(QStringLiteral("CST"), cst);
    // 03 begins with 0 as well, so it has to leave before the not-taxed test.
    if (cst == QLatin1String("03")) {
        g.grupo = prefixo + QStringLiteral("Qtde");
        g.add(QStringLiteral("qBCProd"), dec4Servico(qtde.arredondado(4)));
        g.add(QStringLiteral("vAliqProd"), dec4Servico(pauta.arredondado(4)));
        g.add(QStringLiteral("v") + prefixo, dec2Servico(valor.arredondado(2)));
        return;
    }
    if (cst.at(0) == u'0' && cst != QLatin1String("01") && cst != QLatin1String("02")) {
        g.grupo = prefixo + QStringLiteral("NT");
        return;
    }
    // A known CST outside the rate set still gets all three tags: 49 writes vBC 0.00 and a rate of
    // 0.0000, while the value stays the row's own.
    const bool comAliquota = aliquota_.contains(cst);
    g.grupo = prefixo + (cst == QLatin1String("01") || cst == QLatin1String("02") ? QStringLiteral("Aliq") : QStringLiteral("Outr"));
    g.add(QStringLiteral("vBC"), dec2Servico(comAliquota ? base.arredondado(2) : Decimal()));
    g.add(QStringLiteral("p") + prefixo, dec4Servico(comAliquota ? aliquota.arredondado(4) : Decimal()));
    g.add(QStringLiteral("v") + prefixo, dec2Servico(valor.arredondado(2)));
}

// The NCM of a service: its own when it is one, else "00" (the layout's value for services).
QString ncmServico(const QString &ncm)
{
    // Counts digits only: "1234.56.78" is kept as 12345678, while "123" or an empty code becomes
    // "00".
    const QString n = ApenasNumeros(ncm);
    return n.size() == 8 || n.size() == 2 ? n : QStringLiteral("00");
}

} // namespace

// Takes the service code as :0 and the company as :1. The inner joins drop a service without
// items, or whose operation has another status or is of type AJ; plan, vehicle and stored key are
// optional. Ordering by product code settles the item numbers.
QString MontarConsultaServicoNFe()
{
    return QStringLiteral(
        "select s.servcod, s.servempparcod, s.servcliparcod, s.servnfnum, s.servnfserie, s.servvltotal,\n"
        "coalesce(s.servcadhorario, cast(s.servdtemi as timestamp)) as servcadhorario, s.servtipofrete, s.servtranspcod, s.servobs,\n"
        "o.opnfdes, o.opnfcpr, o.opnftopnfcod, o.opnfnat, coalesce(pl.plpgpzmedio, 0) as plpgpzmedio,\n"
        "v.veiplaca, v.veiufplaca, v.vei_rntc, n.nfeservchave,\n"
        "i.serviproservcod, i.serviobs, i.servicfopcod, i.serviqtde, i.servivltotal, i.servibasecalc, i.servialiqissqn,\n"
        "i.servivlissqn, i.servicstpiscofinscod, i.servialiqpis, i.servialiqcofins, i.servivlpautapis, i.servivlpautacofins,\n"
        "i.servivlpis, i.servivlcofins, ps.proservdes, ps.proservncm\n"
        "from serv s\n"
        "join opnf o on o.opnfcod = s.servopnfcod and o.opnfsta in ('C', 'GC') and coalesce(o.opnftopnfcod, '') <> 'AJ'\n"
        "join servi i on i.serviservcod = s.servcod and i.serviservempparcod = s.servempparcod\n"
        "join proserv ps on ps.proservcod = i.serviproservcod\n"
        "left join plpg pl on pl.plpgcod = s.servplpgcod\n"
        "left join vei v on v.veicod = s.servveicod\n"
        "left join nfeserv n on n.nfeservservcod = s.servcod\n"
        "where s.servcod = :0 and s.servempparcod = :1\n"
        "order by s.servnfnum, i.serviproservcod");
}

QList<TNotaNFe> PreencherNFeServico(const TConfiguracaoNFe &cfg, int servcod)
{
    auto q = AbrirConsulta(MontarConsultaServicoNFe(), {servcod, cfg.empresa});
    // No row means no note: the caller gets an empty list, not an error.
    if (q->vazia()) return {};
    // Codes of zero or below are left out and repeats are listed once, as when the customer is the
    // company itself.
    QList<int> codigos{cfg.empresa};
    for (const char *c : {"servcliparcod", "servtranspcod"})
        if (const int p = q->inteiro(QString::fromLatin1(c)); p > 0 && !codigos.contains(p)) codigos << p;
    auto partes = AbrirConsulta(MontarConsultasNFe().partes, ListaCodigosSQL(codigos));
    QHash<int, int> linhas;
    for (partes->primeiro(); !partes->eof(); partes->proximo()) linhas.insert(partes->inteiro(QStringLiteral("parcod")), partes->linha());
    // Moves the shared parties cursor. When the code has no row it returns false and leaves the
    // cursor on the previous party, so the result must be checked before reading.
    auto irPara = [&](int parcod) {
        const int l = linhas.value(parcod, -1);
        if (l >= 0) partes->irPara(l);
        return l >= 0;
    };

    q->primeiro();
    TNotaNFe n;
    n.nfcod = servcod;
    TEmitenteNFe &e = n.emitente;
    TIdeNFe &i = n.ide;
    if (irPara(cfg.empresa)) {
        PreencherEmitenteNFe(*partes, e);
        i.cUF = partes->inteiro(QStringLiteral("ufcodibge"));
    }
    int crt = ValorInteiro(SelecionarValor(QStringLiteral("select emp_crt from emp where empparcod = :0"), cfg.empresa));
    // A missing or out-of-range regime falls back to 3.
    e.CRT = crt >= 1 && crt <= 4 ? crt : 3;
    i.nNF = q->inteiro(QStringLiteral("servnfnum"));
    // A key already stored for the service supplies its numeric code again, so refilling the note
    // does not draw a new one; only without it is a code drawn.
    const QString cNF = CodigoNumericoDaChave(q->texto(QStringLiteral("nfeservchave")));
    i.cNF = cNF.isEmpty() ? SortearCodigoNumericoNFe(i.nNF) : cNF;
    i.natOp = LimparTextoNFe(q->texto(QStringLiteral("opnfdes"))).left(60);
    i.serie = q->texto(QStringLiteral("servnfserie")).trimmed().toInt();
    i.dhEmi = q->dataHora(QStringLiteral("servcadhorario"));
    i.dhSaiEnt = i.dhEmi;
    i.tpNF = q->texto(QStringLiteral("opnfnat")).trimmed() == QLatin1String("E") ? 0 : 1;
    i.cMunFG = e.ender.cMun;
    i.tpImp = cfg.tpImp;
    i.tpEmis = 1;
    i.tpAmb = cfg.tpAmb;
    i.finNFe = 1;
    i.verProc = QStringLiteral("Zorvane");
    const bool achou = irPara(q->inteiro(QStringLiteral("servcliparcod")));
    PreencherDestinatarioNFe(achou ? partes.get() : nullptr, cfg.tpAmb, n.dest);
    // Needs both addresses filled: 3 for a recipient abroad, 1 for the issuer's own state, 2 for
    // another state.
    i.idDest = n.dest.ender.UF == QLatin1String("EX") ? 3 : (n.dest.ender.UF == e.ender.UF ? 1 : 2);
    // Final consumer when the recipient has a CPF or is marked as a non-contributor (9).
    i.indFinal = (!n.dest.CPF.isEmpty() || n.dest.indIEDest == 9) ? 1 : 0;

    TTransporteNFe &t = n.transp;
    bool ok = false;
    const int modFrete = q->texto(QStringLiteral("servtipofrete")).trimmed().toInt(&ok);
    // Only 0 to 4 and 9 pass; blank, non-numeric or, say, 5 becomes 0.
    t.modFrete = ok && ((modFrete >= 0 && modFrete <= 4) || modFrete == 9) ? modFrete : 0;
    // The vehicle columns are taken only along with a carrier whose row was found.
    if (irPara(q->inteiro(QStringLiteral("servtranspcod")))) PreencherTransporteNFe(*partes, *q, t);

    TTotalNFe &tot = n.total;
    tot.temISSQN = true;
    tot.dCompet = i.dhEmi.date();
    for (; !q->eof(); q->proximo()) {
        auto dec = [&q](const char *c) { return q->decimal(QString::fromLatin1(c)); };
        TItemNFe it;
        // Numbered before the append, so the first item is 1.
        it.nItem = n.det.size() + 1;
        it.cProd = q->texto(QStringLiteral("serviproservcod"));
        it.xProd = LimparTextoNFe(q->texto(QStringLiteral("proservdes"))).left(120);
        it.NCM = ncmServico(q->texto(QStringLiteral("proservncm")));
        it.CFOP = q->texto(QStringLiteral("servicfopcod"));
        it.uCom = QStringLiteral("UN");
        it.uTrib = it.uCom;
        const Decimal qtde = dec("serviqtde");
        it.qCom = qtde.arredondado(4);
        it.qTrib = it.qCom;
        it.vProd = dec("servivltotal").arredondado(2);
        // Derived from the row total, with zero quantity giving a zero price: 100.00 over 3 gives
        // 33.3333.
        it.vUnCom = qtde.ehZero() ? Decimal() : (dec("servivltotal") / qtde).arredondado(4);
        it.vUnTrib = it.vUnCom;
        it.infAdProd = LimparTextoNFe(q->texto(QStringLiteral("serviobs"))).left(500);
        it.temISSQN = true;
        TISSQNNFe &s = it.issqn;
        s.vBC = dec("servibasecalc").arredondado(2);
        s.vAliq = dec("servialiqissqn").arredondado(4);
        s.vISSQN = dec("servivlissqn").arredondado(2);
        s.cMunFG = e.ender.cMun;
        s.cMun = e.ender.cMun;
        s.cListServ = QStringLiteral("01.01");
        s.cServico = it.cProd;
        const QString cst = q->texto(QStringLiteral("servicstpiscofinscod")).trimmed();
        // Both taxes use the same CST and take the item's total as base, not the ISSQN base. An
        // unknown CST throws here and ends the whole fill.
        pisCofinsServico(it.pis, "PIS", cst, dec("servivltotal"), dec("servialiqpis"), qtde, dec("servivlpautapis"), dec("servivlpis"));
        pisCofinsServico(it.cofins, "COFINS", cst, dec("servivltotal"), dec("servialiqcofins"), qtde, dec("servivlpautacofins"),
                         dec("servivlcofins"));
        // Sums the amounts already rounded for the items, so the totals match what the items show.
        tot.vServ += it.vProd;
        tot.vBCISS += s.vBC;
        tot.vISS += s.vISSQN;
        tot.vPISServ += valorGrupoServico(it.pis, QStringLiteral("vPIS"));
        tot.vCOFINSServ += valorGrupoServico(it.cofins, QStringLiteral("vCOFINS"));
        n.det.append(it);
    }
    // The loop left the cursor past the last row; the header columns below need a row again.
    q->primeiro();
    // The note's value comes from the service header, not from the sum of the items.
    tot.vNF = q->decimal(QStringLiteral("servvltotal")).arredondado(2);

    TVolumeNFe vol;
    vol.qVol = Decimal(1);
    vol.esp = QStringLiteral("VOLUMES");
    vol.marca = QStringLiteral("DIVERSOS");
    vol.nVol = QStringLiteral("N/A");
    t.vol = {vol};
    // 4.00: the payment goes in pag; an operation with titles is paid by them (on credit when
    // the plan has an average term), any other in cash
    TPagamentoNFe p;
    if (q->texto(QStringLiteral("opnfcpr")).trimmed() == QLatin1String("S")) {
        const QString tipo = q->texto(QStringLiteral("opnftopnfcod")).trimmed();
        const bool venda = tipo == QLatin1String("VE") || tipo == QLatin1String("VV") || tipo == QLatin1String("VI");
        // A sale type (VE, VV, VI) with average term 0 gives 0, with 30 gives 1; any other type
        // gives 1 whatever the term.
        p.indPag = !venda || q->inteiro(QStringLiteral("plpgpzmedio")) > 0 ? 1 : 0;
        p.tPag = QStringLiteral("99");
        p.xPag = QStringLiteral("Duplicata");
    }
    p.vPag = tot.vNF;
    n.pag = {p};
    const QString obs = q->texto(QStringLiteral("servobs")).simplified();
    if (!obs.isEmpty()) n.infCpl = LimparTextoNFe(obs).left(5000);
    // Must stay after the issuer, date, series, number and numeric code are set, since the key is
    // composed from them.
    MontarChaveNFe(n);
    return {n};
}
