/*
 * Builds the text of one SQL statement that yields a row per invoice item, with the invoice,
 * issuer, recipient, carrier and order columns repeated on each row. MontarConsultaNFe assembles
 * it in pieces: plain column blocks, the price columns chosen by colunasPreco, tax columns whose
 * CASE branches come from the CST lists, then joins, filter and sort. The invoice codes and the
 * company stay as parameters :0 and :1, and ListaCodigosSQL writes the array text that fits :0.
 * Nothing is kept between calls.
 */
#include "fiscal/edocs/nfe/ConsultaNFe.h"

#include <QList>
#include <QStringList>

namespace {

// CST groups of the ICMS columns
const char *const kCstTributado = "('00','10','20','51','70')";
// With kCstTributado this splits eleven CSTs without overlap: five carry own ICMS values, six do
// not. A code in neither list falls to the ELSE branches, which give 9 or 999.
const char *const kCstSemValores = "('30','40','41','50','60','90')";
const char *const kCstComST = "('10','30','70')";
// The same eleven codes split again, by tax substitution. The two splits are independent: '30' has
// no own ICMS values but does have ST values. A new code belongs in one list of each pair.
const char *const kCstSemST = "('00','20','40','41','50','51','60','90')";

// Both branches return the same six aliases and end with a comma, so the caller can append further
// columns whichever is chosen.
QString colunasPreco(bool mostraDesconto)
{
    if (!mostraDesconto)
        return QStringLiteral("round(nfi.nfivlunit, 4) as vUnCom, round(nfi.nfivl, 2) as vProd, round(nfi.nfivldesc, 2) as vDesc,\n"
                              "'UN' as uTrib, round(nfi.nfiqtde, 2) as qTrib, round(nfi.nfivlunit, 2) as vUnTrib,\n");
    // d = table value x quantity - sold total: the discount shown per item
    const QString d = QStringLiteral("(nfi.nfivv * nfi.nfiqtde - nfi.nfivt)");
    // Example: table price 10, quantity 3, sold total 27 gives d = 3, so unit 10, product 30,
    // discount 3. With a sold total of 33, d is -3: unit 11, product 33, and the discount is the
    // stored nfivdesc. The nullif calls turn a zero divisor into null, which avoids a division
    // error.
    return QStringLiteral("case when round(%1, 4) > 0 then round(nfi.nfivv, 4) else round(nfi.nfivt / nullif(nfi.nfiqtde, 0), 4) end as vUnCom,\n"
                          "case when round(%1, 2) > 0 then round(nfi.nfivv * nfi.nfiqtde, 2) else round(nfi.nfivt, 2) end as vProd,\n"
                          "case when %1 > 0 then round(%1, 2) when %1 < 0 then nfi.nfivdesc else 0 end as vDesc,\n"
                          "'UN' as uTrib, round(nfi.nfipuvemult, 2) as qTrib,\n"
                          "round(case when %1 > 0 then (nfi.nfivv * nfi.nfiqtde) else nfi.nfivt end / nullif(nfi.nfipuvemult, 0), 2) as vUnTrib,\n")
        .arg(d);
}

// Returns a column alias of the SELECT, never caller text, so the result can be put into the ORDER
// BY. A value outside 1 to 3 sorts by product code.
QString ordem(int ordemItens)
{
    switch (ordemItens) {
    case 1: return QStringLiteral("xProd");
    case 2: return QStringLiteral("cProd_ref");
    case 3: return QStringLiteral("CFOP");
    default: return QStringLiteral("cProd_cod");
    }
}

} // namespace

// Codes 4, 7 and 9 become "{4,7,9}", the PostgreSQL array literal that the statement casts to
// integer[]. An empty list becomes "{}", which matches no invoice.
QString ListaCodigosSQL(const QList<int> &codigos)
{
    QStringList t;
    for (int c : codigos) t << QString::number(c);
    return QLatin1Char('{') + t.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString MontarConsultaNFe(int ordemItens, bool mostraDescontoItens)
{
    // The stored code is origin digit plus two-digit CST: "110" splits into origin 1 (first
    // character, read further down as icms_orig) and CST "10".
    const QString cst = QStringLiteral("substr(nfi.nficstcod, 2, 2)");
    const QString A = QString::fromLatin1(kCstTributado), B = QString::fromLatin1(kCstSemValores);
    const QString ST = QString::fromLatin1(kCstComST), SEMST = QString::fromLatin1(kCstSemST);
    // Builds one rounded column for an own-ICMS value. For CST '20' it is the stored column, for
    // '40' it is 0, and for a code in neither list it is 9. The multi-argument arg() replaces all
    // markers in one pass, so inserted text is not scanned for markers again.
    auto icmsValor = [&](const char *coluna, const char *alias) {
        return QStringLiteral("round(case when %1 in %2 then nfi.%3 when %1 in %4 then 0 else 9 end, 2) as %5,\n")
            .arg(cst, A, QString::fromLatin1(coluna), B, QString::fromLatin1(alias));
    };
    // The ST counterpart of icmsValor; greatest(..., 0) also turns a negative or null stored value
    // into 0.
    auto stValor = [&](const char *coluna, const char *alias) {
        return QStringLiteral("round(case when %1 in %2 then greatest(nfi.%3, 0) when %1 in %4 then 0 else 9 end, 2) as %5,\n")
            .arg(cst, ST, QString::fromLatin1(coluna), SEMST, QString::fromLatin1(alias));
    };
    const QString pc = QStringLiteral("nfi.nficstpiscofinscod");

    QString s;
    // Numbers and codes are given the aliases the fill reads by name, so renaming one breaks that
    // reader. A company without its own regime gets 3, and operation type 'DF' yields 'S', which
    // marks a return to the supplier. When a customer row exists, its delivery registration is
    // used for dest_IE even if it is null.
    s += QStringLiteral("select nf.nfcod, nf.nfempparcod, nf.nfparcod, nf.nfnum, nf.nfserie, nfi.nfiprocod, nfi.nfiuvecod,\n"
                        "nf.nfdevolnum, nf.nfdevolserie, nf.nfdevolnfcod, coalesce(nfe.nfechave, '') as nfechave_atual,\n"
                        "round(nf.nfvl, 2) as vNF, round(nfi.nfivloutrasdesp, 2) as vOutro, opnf.opnfdes as natOp,\n"
                        "coalesce(opnf.opnfcpr, 'N') as opnfcpr,\n"
                        "case when opnf.opnftopnfcod = 'DF' then 'S' else 'N' end as ehDevolucaoFornecedor,\n"
                        "2 as indPag, 55 as mod, nf.nfserie as serie, nf.nfnum as nNF,\n"
                        "nf.nfdtemi as dEmi, nf.nfdtsai as dSaiEnt, nf.nfhrsai as hSaiEnt, nf.nfcadhorario,\n"
                        "case when opnf.opnfnat = 'E' then 0 else 1 end as tpNF, emun.muncodibge as cMunFG,\n"
                        "e.parcnpjcpf as emi_CNPJ, e.pardes as emi_xNome, e.parfan as emi_xFant, e.parrua as emi_xLgr,\n"
                        "e.parbai as emi_xBairro, e.parcep as emi_CEP, e.parfone as emi_fone, e.pardddfone as emi_dddfone,\n"
                        "e.parierg as emi_IE, '.' as emi_nro, '.' as emi_xCpl,\n"
                        "emun.muncodibge as emi_cMun, emun.mundes as emi_xMun, euf.ufsigla as emi_UF, euf.ufcodibge as emi_cUF,\n"
                        "1058 as emi_cPais, 'BRASIL' as emi_xPais, coalesce(emp.emp_crt, 3) as emp_crt,\n"
                        "d.parcnpjcpf as dest_CNPJ, d.parfan as dest_xFant, d.parcod as dest_xParcod, d.parrua as dest_xLgr,\n"
                        "d.parbai as dest_xBairro, d.parcep as dest_CEP, d.parfone as dest_fone, d.pardddfone as dest_dddfone,\n"
                        "substr(d.pardes, 1, 60) as dest_xNome, substr(d.paremail, 1, 60) as dest_email,\n"
                        "'*' as dest_nro, '*' as dest_xCpl,\n"
                        "dmun.muncodibge as dest_cMun, dmun.mundes as dest_xMun, duf.ufsigla as dest_UF, duf.ufcodibge as dest_cUF,\n"
                        "case when cli.cliparcod is not null then cli.cli_ie_ent else d.parierg end as dest_IE,\n"
                        "1058 as dest_cPais, 'BRASIL' as dest_xPais,\n"
                        "nfi.nfiprocod as cProd_cod, pro.proref as cProd_ref, (pro.prodes || ' ' || coalesce(uve.uvedes, '')) as xProd,\n"
                        "cast(pro.proncm as varchar(8)) as proncm, uve.uvecodbar as cEAN, nfi.nficfopcod as CFOP,\n"
                        "nfi.nfiuveun as uCom, round(nfi.nfiqtde, 4) as qCom,\n");
    s += colunasPreco(mostraDescontoItens);
    s += QStringLiteral("cast(substr(nfi.nficstcod, 1, 1) as integer) as icms_orig, %1 as icms_CST,\n").arg(cst);
    // CSTs 40, 41 and 50 share group 40. The regular expression is tested before the cast, so a
    // non-numeric code gives -1 instead of a cast error; a null code also ends in -1.
    s += QStringLiteral("case when %1 in ('40','41','50') then 40 when %1 ~ '^[0-9]+$' then cast(%1 as integer) else -1 end as icms_CST_Grupo,\n").arg(cst);
    s += QStringLiteral("case when %1 in %2 then (case when nfi.nfivlpautaicms > 0 then 1 else 3 end) when %1 in %3 then 9 else 999 end as icms_modBC,\n")
             .arg(cst, A, B);
    // The reduction branch must come first: 20, 51 and 70 are also in the taxed list, whose branch
    // gives 0.
    s += QStringLiteral("round(case when %1 in ('20','51','70') then nfi.nfipercredbcicms when %1 in %2 or %1 in %3 then 0 else 9 end, 4) as icms_pRedBC,\n")
             .arg(cst, A, B);
    s += icmsValor("nfibcicms", "icms_vBC") + icmsValor("nfialiqicms", "icms_pICMS") + icmsValor("nfivlicms", "icms_vICMS");
    // A positive stored ST reference value selects mode 5, otherwise 4. The fill later omits the
    // margin and the reduction for mode 5.
    s += QStringLiteral("case when %1 in %2 then (case when nfi.nfivlpautaicmsst > 0 then 5 else 4 end) when %1 in %3 then 99 else 999 end as icms_modBCST,\n")
             .arg(cst, ST, SEMST);
    s += QStringLiteral("0 as icms_pMVAST,\n");
    s += stValor("nfipercredbcicmsst", "icms_pRedBCST") + stValor("nfibcicmsst", "icms_vBCST") + stValor("nfialiqicmsst", "icms_pICMSST") +
         stValor("nfivlicmsst", "icms_vICMSST");
    s += QStringLiteral("nfi.nficsosncod as CSOSN, nfi.nfialiqcredsn as icms_pCredSN, nfi.nfivlcredicmssn as icms_vCredICMSSN,\n"
                        "'50' as ipi_CST, round(nfi.nfivl, 2) as ipi_vBC, round(nfi.nfialiqipi, 2) as ipi_pIPI, round(nfi.nfivlipi, 2) as ipi_vIPI,\n");
    // The code sorts the item into one group, and the base, rate and quantity columns are zero
    // outside the group that uses them: '01' has vBC and pPIS, '03' has qBCProd and vAliqProd. A
    // null code becomes '' here, which the fill refuses as unknown.
    s += QStringLiteral("case when %1 in ('01','02') then 'Aliq' when %1 = '03' then 'Qtde' when %1 in ('04','05','06','07','08','09') then 'NT' else '' end as pis_grupo,\n"
                        "coalesce(%1, '') as pis_CST,\n"
                        "round(case when %1 in ('01','02') then nfi.nfivl else 0 end, 2) as pis_vBC,\n"
                        "round(case when %1 in ('01','02') then nfi.nfialiqpis else 0 end, 2) as pis_pPIS,\n"
                        "round(case when %1 in ('01','02') then nfi.nfialiqcofins else 0 end, 2) as cofins_pCOFINS,\n"
                        "round(case when %1 = '03' then nfi.nfiqtde else 0 end, 4) as pis_qBCProd,\n"
                        "round(case when %1 = '03' then nfi.nfivlpautapis else 0 end, 4) as pis_vAliqProd,\n"
                        "round(case when %1 = '03' then nfi.nfivlpautacofins else 0 end, 4) as cofins_vAliqProd,\n"
                        "round(nfi.nfivlpis, 2) as pis_vPIS, round(nfi.nfivlcofins, 2) as cofins_vCOFINS,\n")
             .arg(pc);
    // Blank texts become '.' or '0', the two marks the fill treats as "no value". The volume count
    // takes nfnumvol if positive, then nfvol, then 1, so it is not zero because of an unfilled
    // field.
    s += QStringLiteral(
        "case when nf.nftipofrete = 'C' then 0 else 1 end as modFrete,\n"
        "coalesce(nullif(t.parcnpjcpf, ''), '0') as transp_CNPJ, coalesce(nullif(t.parierg, ''), '0') as transp_IE,\n"
        "coalesce(nullif(t.pardes, ''), '.') as transp_xNome, coalesce(nullif(t.parrua, ''), '.') as transp_xEnder,\n"
        "coalesce(nullif(tmun.mundes, ''), '.') as transp_xMun, coalesce(nullif(tmun.munufsigla, ''), '.') as transp_UF,\n"
        "coalesce(nullif(m.parcnpjcpf, ''), '0') as mot_CPF, coalesce(nullif(m.pardes, ''), '.') as mot_xNome,\n"
        "vei.veiplaca as vei_placa, vei.veiufplaca as vei_UF, vei.vei_rntc as vei_rntc,\n"
        "coalesce(nf.nfpesobruto, 0) as nf_pesobruto, coalesce(nf.nfpesoliq, 0) as nf_pesoliq,\n"
        "round(coalesce(uve.uvepesobruto, 0) * nfi.nfiqtde, 3) as item_pesobruto,\n"
        "round(coalesce(uve.uvepesoliq, 0) * nfi.nfiqtde, 3) as item_pesoliq,\n"
        "round(case when nf.nfnumvol > 0 then nf.nfnumvol when nf.nfvol > 0 then nf.nfvol else 1 end, 0) as nfvol,\n"
        "coalesce(nf.nfcarcod, 0) as carregamento, coalesce(pv.pvcod, 0) as pvcod,\n"
        "coalesce(r.pardes, '.') as rcades, coalesce(nullif(trim(r.parcel), ''), '.') as rcacel,\n"
        "coalesce(nullif(trim(pv.pvpedcli), ''), '0') as pedcli, coalesce(nullif(trim(nf.nfobs), ''), '.') as nfobs,\n"
        "coalesce(plpg.plpgdes, '.') as plano, round(nfi.nfivlfrete, 2) as frete_vFrete\n");
    // The inner joins also filter: an invoice is left out when its operation, issuer, recipient or
    // items do not match. The left joins keep the invoice when carrier, driver, vehicle, order or
    // customer data is absent. The recipient's city is the customer's delivery city when there is
    // one, otherwise the party's own.
    s += QStringLiteral(
        "from nf\n"
        "join opnf on nf.nfopnfcod = opnf.opnfcod and opnf.opnfesp = 'NF' and opnf.opnfsta in ('C', 'GC')\n"
        "     and coalesce(opnf.opnftopnfcod, '') <> 'AJ' and nf.nftipoemissao = 'P'\n"
        "join nfi on nf.nfcod = nfi.nfinfcod\n"
        "left join nfe on nfe.nfenfcod = nf.nfcod\n"
        "left join pro on pro.procod = nfi.nfiprocod\n"
        "left join uve on uve.uveprocod = nfi.nfiprocod and uve.uvecod = nfi.nfiuvecod\n"
        "left join plpg on plpg.plpgcod = nf.nfplpgcod\n"
        "join par e on e.parcod = nf.nfempparcod\n"
        "left join emp on emp.empparcod = nf.nfempparcod\n"
        "left join mun emun on emun.muncod = e.parmuncod\n"
        "left join uf euf on euf.ufsigla = emun.munufsigla\n"
        "join par d on d.parcod = nf.nfparcod\n"
        "left join cli on cli.cliparcod = d.parcod\n"
        "left join mun dmun on dmun.muncod = coalesce(cli.climuncodent, d.parmuncod)\n"
        "left join uf duf on duf.ufsigla = dmun.munufsigla\n"
        "left join par t on t.parcod = nf.nftranspcod\n"
        "left join mun tmun on tmun.muncod = t.parmuncod\n"
        "left join par m on m.parcod = nf.nfmotparcod\n"
        "left join vei on vei.veicod = nf.nfveicod\n"
        "left join pv on pv.pvcod = nf.nfpvcod and pv.pvempparcod = nf.nfempparcod\n"
        "left join par r on r.parcod = pv.pvrcaparcod\n"
        "where nf.nfcod = any(cast(:0 as integer[])) and nf.nfempparcod = :1\n");
    // Number and code come before the item order so that the rows of one invoice stay together;
    // the fill starts a new note whenever nfcod changes.
    s += QStringLiteral("order by nf.nfnum, nf.nfcod, %1").arg(ordem(ordemItens));
    return s;
}
