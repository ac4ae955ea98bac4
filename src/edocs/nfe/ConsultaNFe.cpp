/*
 * Holds the four SELECTs that feed an NF-e and runs them in the order their parameters require.
 * The invoices are read first, because their rows name the parties to fetch, and the items come
 * before the products for the same reason. Codes travel between the statements as PostgreSQL array
 * text made by ListaCodigosSQL. The result owns the four open queries, and the reader combines
 * their rows by code.
 */
#include "edocs/nfe/ConsultaNFe.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QSet>
#include <QStringList>


// The codes 1, 2 and 3 give "{1,2,3}", and an empty list gives "{}", a valid empty array that
// matches no row. The items are integers, so no quoting or escaping is needed.
QString ListaCodigosSQL(const QList<int> &codigos)
{
    QStringList t;
    for (int c : codigos) t << QString::number(c);
    return QLatin1Char('{') + t.join(QLatin1Char(',')) + QLatin1Char('}');
}

TConsultasNFe MontarConsultasNFe()
{
    TConsultasNFe c;
    // The join to opnf is an inner one and so also filters: an invoice whose operation has another
    // kind or status, is of type 'AJ', or whose nftipoemissao is not 'P' drops out, and fewer rows
    // than codes may come back. The coalesce keeps operations with a null type, which a bare <>
    // would reject. The left joins keep invoices that have no order, plan, vehicle or nfe record.
    c.notas = QStringLiteral(
        "select nf.nfcod, nf.nfempparcod, nf.nfparcod, nf.nfnum, nf.nfserie, nf.nfdevolnfcod, nfe.nfechave as nfechave_atual,\n"
        "nf.nfvl, nf.nfdtemi, nf.nfdtsai, nf.nfhrsai, nf.nfcadhorario, nf.nftipofrete, nf.nfpesobruto, nf.nfpesoliq,\n"
        "nf.nfvol, nf.nfnumvol, nf.nfcarcod, nf.nfobs, nf.nftranspcod, nf.nfmotparcod,\n"
        "opnf.opnfdes, opnf.opnfcpr, opnf.opnftopnfcod, opnf.opnfnat,\n"
        "pv.pvcod, pv.pvpedcli, pv.pvrcaparcod, plpg.plpgdes as plano, vei.veiplaca, vei.veiufplaca, vei.vei_rntc\n"
        "from nf\n"
        "join opnf on nf.nfopnfcod = opnf.opnfcod and opnf.opnfesp = 'NF' and opnf.opnfsta in ('C', 'GC')\n"
        "     and coalesce(opnf.opnftopnfcod, '') <> 'AJ' and nf.nftipoemissao = 'P'\n"
        "left join nfe on nfe.nfenfcod = nf.nfcod\n"
        "left join pv on pv.pvcod = nf.nfpvcod and pv.pvempparcod = nf.nfempparcod\n"
        "left join plpg on plpg.plpgcod = nf.nfplpgcod\n"
        "left join vei on vei.veicod = nf.nfveicod\n"
        "where nf.nfcod = any(cast(:0 as integer[])) and nf.nfempparcod = :1\n"
        "order by nf.nfnum, nf.nfcod");
    // a customer is delivered at its delivery municipality, any other party at its own
    c.partes = QStringLiteral(
        "select par.parcod, par.parcnpjcpf, par.pardes, par.parfan, par.parrua, par.parbai, par.parcep, par.parfone,\n"
        "par.pardddfone, par.parierg, par.paremail, par.parcel, cli.cliparcod, cli.cli_ie_ent,\n"
        "mun.muncodibge, mun.mundes, uf.ufsigla, uf.ufcodibge,\n"
        "ment.muncodibge as ent_muncodibge, ment.mundes as ent_mundes, ufent.ufsigla as ent_ufsigla, ufent.ufcodibge as ent_ufcodibge\n"
        "from par\n"
        "left join cli on cli.cliparcod = par.parcod\n"
        "left join mun on mun.muncod = par.parmuncod\n"
        "left join uf on uf.ufsigla = mun.munufsigla\n"
        "left join mun ment on ment.muncod = coalesce(cli.climuncodent, par.parmuncod)\n"
        "left join uf ufent on ufent.ufsigla = ment.munufsigla\n"
        "where par.parcod = any(cast(:0 as integer[]))");
    // Rows come in no guaranteed order. The filter is the requested codes alone, so items of an
    // invoice that the first statement left out are returned too.
    c.itens = QStringLiteral(
        "select nfi.nfinfcod, nfi.nfiprocod, nfi.nfiuvecod, nfi.nficfopcod, nfi.nfiuveun, nfi.nfiqtde, nfi.nfivlunit, nfi.nfivl,\n"
        "nfi.nfivldesc, nfi.nfivv, nfi.nfivt, nfi.nfivdesc, nfi.nfipuvemult, nfi.nfivloutrasdesp, nfi.nfivlfrete, nfi.nficstcod,\n"
        "nfi.nfivlpautaicms, nfi.nfipercredbcicms, nfi.nfibcicms, nfi.nfialiqicms, nfi.nfivlicms, nfi.nfivlpautaicmsst,\n"
        "nfi.nfipercredbcicmsst, nfi.nfibcicmsst, nfi.nfialiqicmsst, nfi.nfivlicmsst, nfi.nficsosncod, nfi.nfialiqcredsn,\n"
        "nfi.nfivlcredicmssn, nfi.nfialiqipi, nfi.nfivlipi, nfi.nficstpiscofinscod, nfi.nfialiqpis, nfi.nfialiqcofins,\n"
        "nfi.nfivlpautapis, nfi.nfivlpautacofins, nfi.nfivlpis, nfi.nfivlcofins\n"
        "from nfi\n"
        "where nfi.nfinfcod = any(cast(:0 as integer[]))");
    // A product with three packagings gives three rows, and one with none still gives a single row
    // with null uve columns.
    c.produtos = QStringLiteral(
        "select pro.procod, pro.proref, pro.prodes, pro.proncm, uve.uvecod, uve.uvedes, uve.uvecodbar, uve.uvepesobruto, uve.uvepesoliq\n"
        "from pro\n"
        "left join uve on uve.uveprocod = pro.procod\n"
        "where pro.procod = any(cast(:0 as integer[]))");
    return c;
}

TResultadoConsultasNFe AbrirConsultasNFe(const TConsultasNFe &sql, const QList<int> &codigos, int empresa)
{
    const QString lista = ListaCodigosSQL(codigos);
    // The braces fill the members in their declared order (notas, partes, itens, produtos), so a
    // change of order in the struct must be repeated here.
    TResultadoConsultasNFe r{std::make_unique<TConsulta>(sql.notas), std::make_unique<TConsulta>(sql.partes),
                             std::make_unique<TConsulta>(sql.itens), std::make_unique<TConsulta>(sql.produtos)};
    r.notas->definirParametros(QVariantList{lista, empresa});
    r.notas->abrir();
    // The list starts with the company's own code because the issuer is read from par like the
    // other parties.
    QList<int> partes{empresa};
    for (r.notas->primeiro(); !r.notas->eof(); r.notas->proximo())
        for (const char *c : {"nfparcod", "nftranspcod", "nfmotparcod", "pvrcaparcod"})
            if (const int p = r.notas->inteiro(QString::fromLatin1(c)); p > 0 && !partes.contains(p)) partes << p;
    r.partes->definirParametros(QVariantList{ListaCodigosSQL(partes)});
    r.partes->abrir();
    r.itens->definirParametros(QVariantList{lista});
    r.itens->abrir();
    // The set sends each product once however many items use it; its undefined order does not
    // matter to "= any". These loops leave notas and itens past their last row, so a reader has to
    // begin with primeiro().
    QSet<int> produtos;
    for (r.itens->primeiro(); !r.itens->eof(); r.itens->proximo()) produtos.insert(r.itens->inteiro(QStringLiteral("nfiprocod")));
    r.produtos->definirParametros(QVariantList{ListaCodigosSQL(QList<int>(produtos.begin(), produtos.end()))});
    r.produtos->abrir();
    return r;
}
