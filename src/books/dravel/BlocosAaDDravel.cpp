// Blocks A to D of the Dravel fiscal file: the service invoices, an empty block B, the goods
// invoices with their titles, instalments and items (the program's REG2 and REG3 after C020
// and C300), and the transport documents received or issued.
//
// Block C reads three ordered queries through server cursors side by side (invoices; titles
// with their instalments; items), all ordered by invoice: one invoice in memory at a time and
// no query per invoice.
#include "books/dravel/ContextoDravel.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"
#include "framework/text/TratamentoTexto.h"

namespace {

using namespace CamposDravel;

// Shorthands for reading the current row of a cursor by column position: text, decimal, and
// decimal already formatted as an amount for the file. They do not move the cursor.
QString TC(const TCursorConsulta &q, int c) { return ValorTexto(q.valor(c)); }
Decimal DC(const TCursorConsulta &q, int c) { return ValorDecimal(q.valor(c)); }
QString VC(const TCursorConsulta &q, int c) { return ValorLFPD(DC(q, c)); }

// Looks up the municipality code of the company being exported. With no matching row it returns an
// empty string, so A001 and B001 are still written, with that field blank.
QString IbgeEmpresa(TContextoDravel &ctx)
{
    TSqlDravel s;
    s.t(QStringLiteral("select mun.muncodibge from par join mun on mun.muncod = par.parmuncod where par.parcod = ")).p(ctx.p.empresa);
    auto q = ctx.abrir(s);
    return q->vazia() ? QString() : T(*q, 0);
}

// Writes both blocks in one method because their opening records share the municipality code,
// which is queried once. Block B gets only its opening and closing.
void BlocosAeB(TContextoDravel &ctx)
{
    const QString A = QStringLiteral("A");
    const QString ibge = IbgeEmpresa(ctx);
    ctx.memo(QStringLiteral("REGISTRO A001: ABERTURA DO BLOCO A"));
    ctx.gravar(A, {QStringLiteral("A001"), QStringLiteral("1"), ibge});
    ctx.memo(QStringLiteral("A020: DOCUMENTO - NOTA FISCAL DE SERVIÇOS"));
    TSqlDravel s;
    // The lateral subquery groups the items by ISS rate, so an invoice with items at 2% and at 5%
    // yields two rows, each with its own base and tax. Items with a zero or null rate add nothing
    // to the base or the tax. The join is an inner one, so an invoice without items yields no row.
    s.t(QStringLiteral("select serv.servcliparcod as cod_part, case when serv.servsta = 'EX' then '02' else '00' end as cod_sit, "
                       "serv.servnfserie as ser, serv.servnfnum as num_doc, serv.servdtemi as dt_doc, par.parmuncod as cod_mun_serv, "
                       "serv.servopnfcod as cod_nat, serv.servvltotal as vl_doc, serv.servvldesc as vl_desc, "
                       "i.base as vl_bc_issqn, i.iss as vl_issqn "
                       "from serv join opnf on opnf.opnfcod = serv.servopnfcod join par on par.parcod = serv.servcliparcod "
                       "join lateral (select servi.servialiqissqn, "
                       "sum(case when servi.servialiqissqn > 0 then coalesce(servi.servibasecalc, 0) else 0 end) as base, "
                       "sum(case when servi.servialiqissqn > 0 then coalesce(servi.servivlissqn, 0) else 0 end) as iss "
                       "from servi where servi.serviservcod = serv.servcod and servi.serviservempparcod = serv.servempparcod group by servi.servialiqissqn) i on true "
                       "where opnf.opnfsta in ('C', 'GC') and"));
    // The text before this call ends in "and", so the filter added here has to supply a condition.
    // The period is tested on servcadhorario, while the date written in A020 is servdtemi.
    ctx.empresaPeriodo(s, QStringLiteral("serv.servempparcod"), QStringLiteral("serv.servcadhorario"));
    s.t(QStringLiteral("order by serv.servcod, i.servialiqissqn"));
    auto q = ctx.abrir(s);
    const QString zero = ValorLFPD(Decimal(0));
    // Fields are taken by position in the select list, counted from 0, so a column added in the
    // middle of the query shifts all those after it. The series (2) and the total (7) are each
    // written twice on purpose of the layout's field order.
    for (q->primeiro(); !q->eof(); q->proximo())
        ctx.gravar(A, {QStringLiteral("A020"), QStringLiteral("1"), QStringLiteral("0"), Codigo10(T(*q, 0)), QStringLiteral("55"), T(*q, 1),
                       T(*q, 2), T(*q, 2), T(*q, 3), DataLFPD(q->valor(4).toDate()), QStringLiteral("9101"), T(*q, 5), T(*q, 6), V(*q, 7),
                       QStringLiteral("0"), zero, V(*q, 8), V(*q, 7), zero, zero, zero, V(*q, 9), V(*q, 10), zero, zero, QString()});
    ctx.memo(QStringLiteral("REGISTRO A990: ENCERRAMENTO DO BLOCO A"));
    ctx.encerrarBloco(A);

    const QString B = QStringLiteral("B");
    ctx.memo(QStringLiteral("REGISTRO B001: ABERTURA DO BLOCO B"));
    ctx.gravar(B, {QStringLiteral("B001"), QStringLiteral("1"), ibge});
    ctx.memo(QStringLiteral("REGISTRO B990: ENCERRAMENTO DO BLOCO B"));
    ctx.encerrarBloco(B);
}

// Positions in the select list of SqlNotas, counted from 0. The two lists must keep the same order
// and length: a column added to one alone makes BlocoC read the wrong values with no compile
// error.
enum ColunaNota {
    nNfcod, nTipoOp, nIndEmit, nEntradaSaida, nParcod, nModelo, nSerie, nNum, nDtemi, nOpnf, nChave, nCodSit, nTipoPagto, nTipoPagtoReg2,
    nContrib, nVdesc, nVpro, nTipoFrete, nCampo36
};

// Builds the query that drives BlocoC. Each lateral join gives exactly one row or, for the
// electronic record, at most one, so these joins never repeat an invoice. The sums are null for an
// invoice without items, hence the coalesce calls in the select list.
TSqlDravel SqlNotas(TContextoDravel &ctx)
{
    TSqlDravel s;
    // prazo.n counts the instalments due after their title's issue date. For a title issued on 10
    // March, an instalment due on 10 April gives n = 1, so '1' and 'P'; a single one due on 10
    // March gives n = 0, so '0' and 'V'. Operation types outside the four listed give '0' and 'O',
    // and status 'EX' gives 'C' ahead of both. Item values are rounded before they are summed: two
    // items of 10.004 make 20.00, not 20.01.
    s.t(QStringLiteral(
            "select nf.nfcod, case when opnf.opnfnat = 'E' then '0' else '1' end, case when opnf.opnfnat = 'E' then '1' else '0' end, "
            "case when opnf.opnfnat = 'E' then nf.nfcadhorario::date else nf.nfdtsai::date end, nf.nfparcod, nf.nfmodelo, nf.nfserie, "
            "nf.nfnum, nf.nfdtemi, nf.nfopnfcod, nfe.nfechave, case when nf.nfsta = 'EX' then '02' else '00' end, "
            "case when opnf.opnftopnfcod in ('CO', 'VE', 'VI', 'VV') and coalesce(prazo.n, 0) > 0 then '1' else '0' end, "
            "case when nf.nfsta = 'EX' then 'C' when opnf.opnftopnfcod in ('CO', 'VE', 'VI', 'VV') then "
            "case when coalesce(prazo.n, 0) > 0 then 'P' else 'V' end else 'O' end, "
            "case when length(par.parcnpjcpf) in (14, 11) and par.parierg is not null and par.parierg <> 'ISENTO' then '1' else '0' end, "
            "coalesce(nf.nfvldesc, 0), coalesce(itens.vpro, 0), case when nf.nftipofrete = 'C' then '0' else '1' end, "
            "case when coalesce(itens.vst, 0) > 0 then '1' else 'N' end")
        + TContextoDravel::origemNotas()
        + QStringLiteral(
            "left join par on par.parcod = nf.nfparcod "
            // an invoice without its electronic record (a purchase, a typed one) still has its C020
            "left join lateral (select e.nfechave from nfe e where e.nfenfcod = nf.nfcod limit 1) nfe on true "
            "left join lateral (select sum(round(coalesce(i.nfivl, 0), 2)) as vpro, sum(round(coalesce(i.nfivlicmsst, 0), 2)) as vst "
            "from nfi i where i.nfinfcod = nf.nfcod and i.nfinfempparcod = nf.nfempparcod) itens on true "
            "left join lateral (select count(*) as n from cpr join cprpg on cprpg.cprpgcprcod = cpr.cprcod "
            "and cprpg.cprpgcprempparcod = cpr.cprempparcod where cpr.cprnfcod = nf.nfcod and cpr.cprempparcod = nf.nfempparcod "
            "and cpr.cprdemi::date < cprpg.cprpgdvenc::date) prazo on true where"));
    // SqlTitulos passes the same flag, so titles are picked for the same set of invoices as this
    // query.
    ctx.filtroNotas(s, true);
    // The merge in BlocoC needs this ascending order by invoice code; the titles and items queries
    // start their ordering with the same key.
    s.t(QStringLiteral("order by nf.nfcod"));
    return s;
}

// Positions in the select list of SqlTitulos, counted from 0, to be kept in step with it.
enum ColunaTitulo { tNfcod, tCprcod, tTipo, tVt, tParcelas, tPgcod, tVenc, tValor, tTdoc, tTdes };

// Returns one row per instalment, with the title's own columns repeated on each. The window count
// puts the number of instalments on every row, so C030 can state it before the instalments have
// been read: a title with three instalments gives three rows, each carrying 3. A title without
// instalments gives no row, so it gets no C030.
TSqlDravel SqlTitulos(TContextoDravel &ctx)
{
    TSqlDravel s;
    s.t(QStringLiteral("select cpr.cprnfcod, cpr.cprcod, cpr.cprtipo, cpr.cprvt, count(*) over (partition by cpr.cprcod), "
                       "cprpg.cprpgcod, cprpg.cprpgdvenc, cprpg.cprpgv, tc.tctdoc, tc.tcdes "
                       "from cpr join cprpg on cprpg.cprpgcprcod = cpr.cprcod and cprpg.cprpgcprempparcod = cpr.cprempparcod "
                       "left join tc on tc.tccod = cprpg.cprpgtccod "
                       "where cpr.cprempparcod = "))
        .p(ctx.p.empresa)
        .t(QStringLiteral(" and cpr.cprnfcod in (select nf.nfcod") + TContextoDravel::origemNotas() + QStringLiteral("where"));
    ctx.filtroNotas(s, true);
    // Closes the invoice subselect and sets the order the nested loops in BlocoC rely on: all
    // titles of an invoice together, and all instalments of a title together. Without it a title
    // would be split and its C030 written more than once.
    s.t(QStringLiteral(") order by cpr.cprnfcod, cpr.cprcod, cprpg.cprpgcod"));
    return s;
}

// Positions in the select list of SqlItens, counted from 0, to be kept in step with it.
enum ColunaItem {
    iNfcod, iProcod, iVunit, iQtde, iUn, iVl, iVdesc, iNcm, iCst, iCfop, iBc, iAliq, iIcms, iBcSt, iSt, iCstIpi, iAliqIpi, iIpi, iPercRed,
    iOdesp, iFrete, iSeguro, iCstPis, iAliqPis, iAliqCofins, iPis, iCofins, iNatReceita, iRegime
};

// Returns one row per invoice item. The left joins keep an item whose product, stock or tax regime
// record is missing. The unit comes from the lowest uvecod of type 'P', so a product with several
// such units does not repeat the item. The last column is '3' or '2' for regime 'LR', depending on
// the PIS/COFINS code of the stock record rather than of the item, '1' for 'LP', and empty
// otherwise.
TSqlDravel SqlItens(TContextoDravel &ctx)
{
    TSqlDravel s;
    s.t(QStringLiteral("select nf.nfcod, nfi.nfiprocod, nfi.nfivlunit, nfi.nfiqtde, uve.uveun, nfi.nfivl, nfi.nfivldesc, pro.proncm, "
                       "nfi.nficstcod, nfi.nficfopcod, nfi.nfibcicms, nfi.nfialiqicms, nfi.nfivlicms, nfi.nfibcicmsst, nfi.nfivlicmsst, "
                       "coalesce(nfi.nficstipicod::text, '99'), nfi.nfialiqipi, nfi.nfivlipi, nfi.nfipercredbcicms, nfi.nfivloutrasdesp, "
                       "nfi.nfivlfrete, nfi.nfivlseguro, nfi.nficstpiscofinscod, nfi.nfialiqpis, nfi.nfialiqcofins, nfi.nfivlpis, "
                       "nfi.nfivlcofins, est.estnatreceita, case regtrib.regtribtipo when 'LR' then case when est.estcstpiscofinscod in "
                       "('02', '03') then '3' else '2' end when 'LP' then '1' else '' end")
        + TContextoDravel::origemNotas()
        + QStringLiteral("join nfi on nfi.nfinfcod = nf.nfcod and nfi.nfinfempparcod = nf.nfempparcod "
                         "left join pro on pro.procod = nfi.nfiprocod "
                         "left join est on est.estprocod = nfi.nfiprocod and est.estempparcod = nfi.nfinfempparcod "
                         "left join emp on emp.empparcod = nf.nfempparcod left join regtrib on regtrib.regtribcod = emp.empregtribcod "
                         "left join lateral (select u.uveun from uve u where u.uveprocod = nfi.nfiprocod and u.uvetipo = 'P' "
                         "order by u.uvecod limit 1) uve on true where"));
    // The flag differs from the one used for invoices and titles. The merge copes with a different
    // selection: BlocoC skips items whose invoice is not in its own cursor, and writes an invoice
    // without items just the same.
    ctx.filtroNotas(s, false);
    // The invoice code serves the merge. The CFOP and the item code then decide the sequence
    // number in C300, since BlocoC numbers the items as they arrive: those with CFOP 5102 are
    // numbered before those with 5405.
    s.t(QStringLiteral("order by nf.nfcod, nfi.nficfopcod, nfi.nficod"));
    return s;
}

Decimal R2(const Decimal &d) { return d.arredondado(2); }

// Writes the C300 and REG3 pair for the row the items cursor stands on. It only reads that row;
// BlocoC advances the cursor and supplies the number.
void EscreverItem(TContextoDravel &ctx, const TCursorConsulta &c, int numero)
{
    const QString C = QStringLiteral("C");
    // Codes ending in 60, 40, 41 and 90, each with a first digit of 0, 1 or 2. Codes with another
    // first digit are not matched and keep the base stored on the item.
    static const QStringList cstsBaseTotal = {QStringLiteral("060"), QStringLiteral("160"), QStringLiteral("260"), QStringLiteral("040"),
                                              QStringLiteral("140"), QStringLiteral("240"), QStringLiteral("041"), QStringLiteral("141"),
                                              QStringLiteral("241"), QStringLiteral("090"), QStringLiteral("190"), QStringLiteral("290")};
    const QString cst = TC(c, iCst);
    const Decimal vl = DC(c, iVl), aliq = DC(c, iAliq), percRed = DC(c, iPercRed);
    Decimal base = R2(cst == QLatin1String("060") && aliq.ehZero() ? vl : DC(c, iBc));
    // For the listed codes this replaces the base chosen above with the item value plus other
    // expenses: with code 040, a value of 100.00 and expenses of 5.00, the base is 105.00. With
    // code 000 the stored base stays.
    if (cstsBaseTotal.contains(cst)) base = R2(vl + DC(c, iOdesp));
    // A reduction counts only with codes 020 and 070. The file takes the part that remains taxed,
    // not the part removed: a stored reduction of 33.33 is written as 66.67. In the other cases
    // both the indicator and the percentage are zero.
    const bool reducao = percRed > Decimal(0) && (cst == QLatin1String("020") || cst == QLatin1String("070"));
    const Decimal percrb = reducao ? R2(Decimal(100) - percRed) : Decimal(0);
    const QString cstPis = TC(c, iCstPis);
    // The PIS code and the PIS rate alone decide whether there is a base. The same base, the full
    // item value, is then written for COFINS too, whatever the COFINS rate is.
    const bool comPis = (cstPis == QLatin1String("01") || cstPis == QLatin1String("02") || cstPis == QLatin1String("03"))
                        && DC(c, iAliqPis) > Decimal(0);
    const QString basePis = ValorLFPD(comPis ? vl : Decimal(0));
    const QString recolheSt = cstPis == QLatin1String("04") || cstPis == QLatin1String("05") ? QStringLiteral("0") : QStringLiteral("1");
    const QString regime = TC(c, iRegime);
    // Unit price and quantity are written with four decimals, unlike the amounts. The item value
    // appears a second time after the IPI code, as the IPI base.
    ctx.gravar(C, {QStringLiteral("C300"), QString::number(numero), Codigo10(TC(c, iProcod)), ValorLFPD(DC(c, iVunit), 4),
                   ValorLFPD(DC(c, iQtde), 4), TC(c, iUn), VC(c, iVl), VC(c, iVdesc), QStringLiteral("0"), TC(c, iNcm), QString(), QString(), cst,
                   TC(c, iCfop), ValorLFPD(base), VC(c, iAliq), ValorLFPD(R2(DC(c, iIcms))), VC(c, iBcSt), ValorLFPD(Decimal(0)), VC(c, iSt),
                   TC(c, iCstIpi), VC(c, iVl), VC(c, iAliqIpi), VC(c, iIpi), reducao ? QStringLiteral("1") : QStringLiteral("0"), QString(),
                   ValorLFPD(percrb)});
    // True when SqlItens returned '1', which it does for regime type 'LP'. An empty regime is not
    // treated this way, so an item without a known regime gets the filled-in fields below.
    const bool simples = regime == QLatin1String("1");
    const QString zero = QStringLiteral("0");
    // REG3 is built by position. The six entries here are fields 1 to 6, and the loop bounds below
    // are the field numbers themselves, so a field added or removed here shifts everything after
    // it.
    QStringList r3 = {QStringLiteral("REG3"), VC(c, iOdesp), VC(c, iFrete), VC(c, iSeguro), simples ? QString() : QStringLiteral("02"),
                      simples ? QString() : QStringLiteral("1")};
    for (int n = 7; n <= 14; ++n) r3 << QString();
    for (int n = 15; n <= 18; ++n) r3 << (simples ? QString() : zero);
    // Fields 19 to 40. The COFINS group comes before the PIS group, and both carry the item's PIS
    // code and the same base.
    r3 << zero << zero << regime << QString() << QString() << cstPis << basePis << VC(c, iAliqCofins) << VC(c, iCofins) << cstPis << basePis
       << VC(c, iAliqPis) << VC(c, iPis) << QStringLiteral("01") << TC(c, iNatReceita) << recolheSt << QStringLiteral("1") << zero << QString()
       << QString() << QString() << QString();
    ctx.gravar(C, r3);
}

// Maps the document type of a charge to its two-digit code in C030. An empty or unlisted type
// gives "99".
QString IndTit(const QString &tdoc)
{
    if (tdoc == QLatin1String("DP")) return QStringLiteral("00");
    if (tdoc == QLatin1String("CH")) return QStringLiteral("01");
    if (tdoc == QLatin1String("PR")) return QStringLiteral("02");
    if (tdoc == QLatin1String("RE")) return QStringLiteral("03");
    return QStringLiteral("99");
}

// Walks the three cursors as a merge on the invoice code. The invoices lead; for each one, the
// titles and items cursors are moved past smaller codes and then read while the code is equal.
// Neither ever goes back, so all three must be in ascending order.
void BlocoC(TContextoDravel &ctx)
{
    const QString C = QStringLiteral("C");
    ctx.memo(QStringLiteral("REGISTRO C001: ABERTURA DO BLOCO C"));
    ctx.gravar(C, {QStringLiteral("C001"), QStringLiteral("0")});
    ctx.memo(QStringLiteral("REGISTRO C020: DOCUMENTO - NOTA FISCAL (CODIGO 01) E NOTA FISCAL DE PRODUTOR (CODIGO 04)"));
    ctx.memo(QStringLiteral("REGISTRO C030: COMPLEMENTO DO DOCUMENTO - FATURA"));
    ctx.memo(QStringLiteral("REGISTRO C035: VENCIMENTO DA FATURA"));
    ctx.memo(QStringLiteral("REGISTRO C300: ITENS DO DOCUMENTO"));
    const TSqlDravel sn = SqlNotas(ctx), st = SqlTitulos(ctx), si = SqlItens(ctx);
    TCursorConsulta notas(sn.sql, QVariant(sn.valores), 1000, ctx.banco);
    TCursorConsulta titulos(st.sql, QVariant(st.valores), 1000, ctx.banco);
    TCursorConsulta itens(si.sql, QVariant(si.valores), 1000, ctx.banco);
    notas.abrir();
    titulos.abrir();
    itens.abrir();
    // Titles and items are read one row ahead, so their current row is always the next one not yet
    // used. The flags turn false at the end of each cursor, and each loop tests its flag before
    // reading a column, so nothing is read past the last row.
    bool haTitulo = titulos.proximo(), haItem = itens.proximo();
    const QString zero = ValorLFPD(Decimal(0));
    while (notas.proximo()) {
        const int nfcod = ValorInteiro(notas.valor(nNfcod));
        // An 'EX' invoice (status 02) still gets its C020 with model, series, number and dates,
        // but with a blank participant and with the values and indicators that test this flag set
        // to zero.
        const bool normal = TC(notas, nCodSit) == QLatin1String("00");
        const QString vpro = normal ? VC(notas, nVpro) : zero;
        ctx.gravar(C, {QStringLiteral("C020"), TC(notas, nTipoOp), normal ? TC(notas, nIndEmit) : QStringLiteral("0"),
                       normal ? Codigo10(TC(notas, nParcod)) : QString(), TC(notas, nModelo), TC(notas, nCodSit), TC(notas, nSerie),
                       TC(notas, nNum), DataLFPD(notas.valor(nDtemi).toDate()), DataLFPD(notas.valor(nEntradaSaida).toDate()), TC(notas, nOpnf),
                       vpro, normal ? TC(notas, nTipoPagto) : QStringLiteral("0"), normal ? VC(notas, nVdesc) : zero, vpro,
                       normal ? TC(notas, nTipoFrete) : QStringLiteral("0"), QString(), QString(), QString(), QString(), QString(), QString(),
                       QString(), QString(), QString(), TC(notas, nContrib)});
        // REG2 is built by position like REG3: seven fields here, then loops whose bounds are
        // field numbers, up to field 43. It is written right after the C020 it belongs to.
        QStringList r2 = {QStringLiteral("REG2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("N"), QStringLiteral("0"),
                          QStringLiteral("0"), QStringLiteral("0")};
        for (int n = 8; n <= 14; ++n) r2 << QString();
        r2 << QStringLiteral("0") << QString() << QString() << QString();
        for (int n = 19; n <= 25; ++n) r2 << QStringLiteral("0");
        r2 << QStringLiteral("N");
        for (int n = 27; n <= 32; ++n) r2 << QString();
        // Fields 33 to 43. The payment type falls at 35, the column nCampo36 at 36 as its name
        // says, and the electronic key, reduced to its digits, at 41. An invoice without an
        // electronic record leaves the key blank.
        r2 << QStringLiteral("1") << QStringLiteral("0") << TC(notas, nTipoPagtoReg2) << TC(notas, nCampo36) << QString() << QString() << QString()
           << QStringLiteral("00") << ApenasNumeros(TC(notas, nChave)) << QString() << QString();
        ctx.gravar(C, r2);

        // titles of an invoice the cursor has passed (not selected) are skipped
        while (haTitulo && ValorInteiro(titulos.valor(tNfcod)) < nfcod) haTitulo = titulos.proximo();
        // the charge type of the invoice's first instalment, on its own title only
        bool primeira = true;
        // One pass per title. The inner loop consumes all the title's instalments, which is what
        // advances this loop. An invoice with title 70 in two instalments and title 71 in one
        // gives C030, C035, C035, C030, C035.
        while (haTitulo && ValorInteiro(titulos.valor(tNfcod)) == nfcod) {
            // Kept in a local because the inner loop moves the cursor and needs the code of the
            // title it started with.
            const QString cprcod = TC(titulos, tCprcod);
            const QString tipo = TC(titulos, tTipo);
            // Read before the instalments are consumed, while the cursor is still on the invoice's
            // first instalment. Later titles of the same invoice get "99" and an empty
            // description.
            const QString indTit = primeira ? IndTit(TC(titulos, tTdoc)) : QStringLiteral("99");
            const QString tdes = primeira ? TC(titulos, tTdes) : QString();
            primeira = false;
            ctx.gravar(C, {QStringLiteral("C030"), tipo == QLatin1String("CPF") || tipo == QLatin1String("CPO") ? QStringLiteral("1") : QStringLiteral("0"),
                           indTit, tdes, cprcod, TC(titulos, tParcelas), VC(titulos, tVt)});
            // The invoice is compared as well as the title, so the loop also stops when the next
            // row belongs to another invoice. The cursor is left on the first row that does not
            // match.
            while (haTitulo && ValorInteiro(titulos.valor(tNfcod)) == nfcod && TC(titulos, tCprcod) == cprcod) {
                ctx.gravar(C, {QStringLiteral("C035"), TC(titulos, tPgcod), DataLFPD(titulos.valor(tVenc).toDate()), VC(titulos, tValor)});
                haTitulo = titulos.proximo();
            }
        }

        while (haItem && ValorInteiro(itens.valor(iNfcod)) < nfcod) haItem = itens.proximo();
        // Numbering restarts at 1 for each invoice; EscreverItem receives the number already
        // incremented.
        int numero = 0;
        while (haItem && ValorInteiro(itens.valor(iNfcod)) == nfcod) {
            EscreverItem(ctx, itens, ++numero);
            haItem = itens.proximo();
        }
    }
    notas.fechar();
    titulos.fechar();
    itens.fechar();
    ctx.memo(QStringLiteral("REGISTRO C990: ENCERRAMENTO DO BLOCO C"));
    ctx.encerrarBloco(C);
}

// Puts received documents (cfrete) and issued ones (cte) through a single union query, so one loop
// writes both kinds of D020.
void BlocoD(TContextoDravel &ctx)
{
    const QString D = QStringLiteral("D");
    ctx.memo(QStringLiteral("REGISTRO D001: ABERTURA DO BLOCO D"));
    ctx.gravar(D, {QStringLiteral("D001"), QStringLiteral("0")});
    ctx.memo(QStringLiteral("REGISTRO D020: DOCUMENTO - NOTA FISCAL DE SERVIÇO DE TRANSPORTE (CÓDIGO"));
    ctx.memo(QStringLiteral("07), CONHECIMENTOS DE TRANSPORTE RODOVIÁRIO DE CARGAS (CÓDIGO 08),"));
    ctx.memo(QStringLiteral("AQUAVIÁRIO DE CARGAS (CÓDIGO 09), AÉREO (CÓDIGO 10), FERROVIÁRIO DE CARGAS"));
    ctx.memo(QStringLiteral("(CÓDIGO 11) E MULTIMODAL DE CARGAS (CÓDIGO 26)"));
    TSqlDravel s;
    // Both halves of the union must give the same twenty columns in the same order, and the casts
    // make their types agree. The names come from this first half, and the outer "order by" uses
    // them. A plain union also merges rows that are equal in all twenty columns.
    s.t(QStringLiteral("select * from (select '0'::text as ind_oper, '1'::text as ind_emit, cfrete_remetente_cod::text as cod_part, "
                       "cfrete_modelo::text as cod_mod, '00'::text as cod_sit, cfrete_serie::text as ser, cfrete_subserie::text as sub, "
                       "cfrete_conhecimento::text as num_doc, cfrete_demi::date as dt_doc, cfrete_dlan::date as dt_a_p, "
                       "cfrete_opnfcod::text as cod_nat, cfrete_comp_totalserv::numeric as vl_doc, cfrete_frete::text as ind_frt, "
                       "cfrete_cst::text as cst, cfrete_cfop::text as cfop, cfrete_comp_bcicms::numeric as vl_bc_icms, "
                       "cfrete_comp_aliqicms::numeric as aliq_icms, cfrete_comp_vicms::numeric as vl_icms, "
                       "cfrete_comp_isento::numeric as vl_isentas, cfrete_comp_outros::numeric as vl_outras from cfrete where"));
    ctx.empresaPeriodo(s, QStringLiteral("cfrete_empparcod"), QStringLiteral("cfrete_demi"));
    // The first protocol number found decides the status: a document with both a denial and a
    // cancellation protocol gets '04', not '02'. Given the filter further down, '01' is left for
    // documents whose only protocol is ctexml_infprot_nprot.
    s.t(QStringLiteral("union select '1', '0', cte.ctedestparcod::text, cte.ctemodelo::text, "
                       "case when coalesce(x.ctexml_infdeneg_nprot, '') <> '' then '04' when coalesce(x.ctexml_infinut_nprot, '') <> '' then '05' "
                       "when coalesce(x.ctexml_infcanc_nprot, '') <> '' then '02' else '01' end, cte.cteserie::text, ''::text, "
                       "cte.ctenum::text, cte.ctedtemi::date, cte.ctedtsai::date, cte.cteopnfcod::text, cte.ctevl::numeric, "
                       "case when cte.cterespseguro in (0, 1, 4) then '0' else '1' end, cte.ctecstcod::text, cte.ctecfopcod::text, "
                       "cte.ctebcicms::numeric, cte.ctealiqicms::numeric, cte.ctevlicms::numeric, 0::numeric, 0::numeric "
                       "from cte join ctexml x on x.ctexmlctecod = cte.ctecod where"));
    ctx.empresaPeriodo(s, QStringLiteral("cte.cteempparcod"), QStringLiteral("cte.ctedtemi"));
    // An issued document enters only if it has at least one of the four protocol numbers. The
    // coalesce on ctesta keeps documents with a null status: comparing null with 'AA' gives null,
    // which would drop the row.
    s.t(QStringLiteral("and coalesce(cte.ctesta, '') <> 'AA' and (coalesce(x.ctexml_infdeneg_nprot, '') <> '' "
                       "or coalesce(x.ctexml_infinut_nprot, '') <> '' or coalesce(x.ctexml_infcanc_nprot, '') <> '' "
                       "or coalesce(x.ctexml_infprot_nprot, '') <> '')) d order by ind_oper, dt_doc, num_doc"));
    auto q = ctx.abrir(s);
    const QString zero = ValorLFPD(Decimal(0));
    // Positions follow the union's columns, counted from 0. The document value (11) fills two
    // fields, with a fixed zero and the freight indicator between them.
    for (q->primeiro(); !q->eof(); q->proximo())
        ctx.gravar(D, {QStringLiteral("D020"), T(*q, 0), T(*q, 1), T(*q, 2), T(*q, 3), T(*q, 4), T(*q, 5), T(*q, 6), T(*q, 7),
                       DataLFPD(q->valor(8).toDate()), DataLFPD(q->valor(9).toDate()), T(*q, 10), V(*q, 11), zero, T(*q, 12), V(*q, 11),
                       T(*q, 13), T(*q, 14), V(*q, 15), V(*q, 16), V(*q, 17), QString(), V(*q, 18), V(*q, 19)});
    ctx.memo(QStringLiteral("REGISTRO D990: ENCERRAMENTO DO BLOCO D"));
    ctx.encerrarBloco(D);
}

} // namespace

// The one function here visible to other source files. The calls follow the block order of the
// file, A to D, and each block is closed before the next one opens.
void EscreverBlocosAaDDravel(TContextoDravel &ctx)
{
    BlocosAeB(ctx);
    BlocoC(ctx);
    BlocoD(ctx);
}
