/*
 * Runs the queries that show a customer's invoices, orders, open titles and purchase figures, and
 * feeds them to data sources. The constructor fixes each query's SQL and display masks, and Abrir
 * binds a customer and reruns the main lists. Abrir does not open the invoice and order item
 * queries itself: handlers set on the three parent lists reopen them with the keys of the current
 * row. PendenciaFinanceira reads the titles already loaded, so its answer belongs to the last
 * Abrir, while DiasSemComprarCliente is static and goes to the database on its own.
 */
#include "desk/ExtratoApoio.h"

#include "framework/db/ConsultasSQL.h"
#include "desk/VisitasApoio.h"

namespace {

// Shared by the history and pending order lists, which each append their own where clause, so the
// text must end after the joins with a blank. Freight and insurance may be null; coalesce keeps
// one null part from making the whole total null.
const QString kPedidos = QStringLiteral(
    "select pvcod,pvempparcod,pvsta,ppdes,tcdes,pvcodrem,pvvt,cliente,vendedor,pvcarcod,opnfdes, "
    "cast(pvobs as varchar(254)) as obs,pvdprog,pvdlanc,pvpedcli,pvfrete,pv_seguro, "
    "pv_tipo_venda, cast((coalesce(pvvt,0)+coalesce(pvfrete,0)+coalesce(pv_seguro,0)) as numeric(14,4)) as total "
    "from pv join (select cliparcod,pardes as cliente from cli join par on cliparcod=parcod) as c on pvcliparcod=cliparcod "
    "join (select rcaparcod,pardes as vendedor from rca join par on rcaparcod=parcod) as v on pvparcod=rcaparcod "
    "join pp on pvppcod=ppcod join tc on pvtccod=tccod join opnf on pvopnfcod=opnfcod ");

// Parameter 0 is the order number and 1 its company, the order in which the row handler passes
// them. The discount is a percentage of pvivv: 200 sold at 150 gives (200-150)/200*100 = 25, and a
// pvivv of zero or less gives 0 instead of a division by zero. Bonus units are taken out of
// qtde_vend, so 12 with 2 bonus shows 10.
const QString kItensPedido = QStringLiteral(
    "select pviprocod,cast(segdes||' '||ssegdes as varchar(254)) as des,pvi_val_vendido, "
    "case when pvivv>0 then cast((((pvivv-pvivvate)/pvivv)*100) as numeric(14,4)) else 0 end as desconto, pvivvate, "
    "cast((pviqtde-coalesce(pvi_qtde_bon,0)) as numeric(14,4)) as qtde_vend, cast((pvivvate*pviqtde) as numeric(14,4)) as valor_total, pvivv "
    "from pvi join pro on pviprocod=procod join seg on prosegcod=segcod join sseg on pviuvessegcod=ssegcod "
    "where pvipvcod=:0 and pvipvempparcod=:1 order by pviseq");

void formato(TDataSet &ds, std::initializer_list<const char *> campos, const char *mascara)
{
    for (const char *c : campos) ds.definirCampo(QString::fromLatin1(c)).definirFormatoExibicao(QString::fromLatin1(mascara));
}

} // namespace

// The datasets are declared before the data sources in the class, so they already exist when their
// addresses are handed over. QHistPV and QiPV split the orders by opposite tests on the same four
// statuses: a status added to one list must be added to the other, or orders would appear twice or
// in neither. In QueryExt the delay is never negative: a title due 10 days ago gives 10, one due
// today or later gives 0. The unit value in QueryNFI is total over quantity, 100 over 4 giving 25,
// and 0 when the quantity is zero.
TExtratoApoio::TExtratoApoio()
    : QueryNF(QStringLiteral("select nfempparcod,nfparcod,nfdemi,nfnum,nfserie,nfvc,nfsta,nfopnfcod,opnfdes,opnftopnfcod,nftranspcod,pardes, "
                             "cast((select pardes from par where parcod=nfrcaparcod) as varchar(254)) as vendedor, nfvf,nfvs "
                             "from nf join opnf on nfopnfcod=opnfcod left join par on nftranspcod=parcod where nfparcod=:0 order by nfdemi desc")),
      QueryNFI(QStringLiteral("select procod,cast(segdes||' '||marcasdes||' '||ssegdes as varchar(60)) as prodes, nfipuveun,nfiqtde, "
                              "case when nfiqtde <> 0 then nfivt/nfiqtde else 0 end as v_un,nfivt from nfi join pro on nfipprocod=procod "
                              "join seg on prosegcod=segcod join marcas on promarcascod=marcascod join sseg on nfipuvessegcod=ssegcod "
                              "where nfinfparcod=:0 and nfinfnum=:1 and nfinfserie=:2 and nfinfempparcod=:3")),
      QHistPV(kPedidos + QStringLiteral("where pvcliparcod=:0 and pvsta in ('FT','EX','RJ','RE') order by pvdlanc desc")),
      QHistPVI(kItensPedido),
      QiPV(kPedidos + QStringLiteral("where pvcliparcod=:0 and pvsta not in ('FT','EX','RJ','RE') order by pvdlanc desc")),
      QiPVI(kItensPedido),
      QueryExt(QStringLiteral(
          "select docdvenc,cast(docdlan as date) as docdlan,docsta,tctdoc,docv, "
          "case when current_date-cast(docdvenc as date) > 0 then current_date-cast(docdvenc as date) else 0 end as atraso, "
          "(select fcalcjurosvljuros from f_calc_juros(docempparcod,cast(docdvenc as date),docv,'J',current_date)) as juros, "
          "(select fcalcjurosvljuros from f_calc_juros(docempparcod,cast(docdvenc as date),docv,'M',current_date)) as montante, "
          "docbancod,docag,doccc from doc join tc on doctccod=tccod "
          "where doctipo in ('CRC','CRO') and docsta in ('AC','AN','DD','DR','EP','LA','NE','PT','RE') and docdevparcod=:0 "
          "and exists (select 1 from cli where cliparcod=docdevparcod) order by docdvenc")),
      QDados(QStringLiteral("select (select max(nfvc) from nf join opnf on opnftopnfcod='VE' and opnfcod=nfopnfcod "
                            "where nfparcod=:0 and nfsta<>'EX') as maior_compra, "
                            "(select max(cast(docdpag as date)-cast(docdvenco as date)) from doc where docdevparcod=:1 and (docsta <>'EX')) as maior_atraso, "
                            "(select sum(docv) from doc where docdevparcod=:2 and (docdpag is null) and docdvenc<=current_date "
                            "and (docsta <>'EX')) as vencido")),
      QueryCliTC(QStringLiteral("select clitctccod,tcdes,clitcseq from clitc left join tc on tccod=clitctccod where clitccliparcod=:0 order by clitcseq")),
      QueryCliRCA(QStringLiteral("select clircarcaparcod,pardes from clirca left join par on parcod=clircarcaparcod where clircacliparcod=:0 "
                                 "order by clircarcaparcod")),
      QueryCliPCred(QStringLiteral("select clipcredcliparcod,clipcredpcredcod,pcreddes,cast(clipcredobs as varchar(254)) as obs from clipcred "
                                   "left join pcred on pcredcod=clipcredpcredcod where clipcredcliparcod = :0 order by clipcredpcredcod")),
      DsNF(&QueryNF), DsNFI(&QueryNFI), DsHistPV(&QHistPV), DsHistPVI(&QHistPVI), DsiPV(&QiPV), DsiPVI(&QiPVI), DsExt(&QueryExt),
      DsDados(&QDados), DsCliTC(&QueryCliTC), DsCliRCA(&QueryCliRCA), DsCliPCred(&QueryCliPCred)
{
    formato(QueryNFI, {"v_un", "nfivt"}, "#,##0.00");
    formato(QueryNF, {"nfvc", "nfvf", "nfvs"}, "#,##0.00");
    // Both lists come from kPedidos, so a column renamed there must be renamed here too.
    for (TDataSet *ds : {&QHistPV, &QiPV}) {
        formato(*ds, {"pvvt", "pvfrete", "pv_seguro", "total"}, "#,##0.00");
        formato(*ds, {"pvcod"}, "#0000");
        ds->definirCampo(QStringLiteral("pvdlanc")).definirFormatoExibicao(QStringLiteral("dd/mm/yyyy"));
    }
    for (TDataSet *ds : {&QHistPVI, &QiPVI}) {
        formato(*ds, {"pvi_val_vendido", "desconto", "pvivvate", "valor_total", "pvivv"}, "#,##0.00");
        formato(*ds, {"qtde_vend"}, "#,##0");
    }
    formato(QueryExt, {"docv", "juros", "montante"}, "#,##0.00");
    // QDados is three scalar subqueries, so it returns one row even for a customer without
    // movement, with nulls in it. An unpaid title has no payment date and drops out of
    // maior_atraso; if every title was paid early the figure is negative, for example -3.
    formato(QDados, {"maior_compra", "vencido"}, "#,##0.00");
    formato(QDados, {"maior_atraso"}, "#,##0");

    // each item list follows the row of its list
    QueryNF.aposRolar = [this](TDataSet &ds) {
        // The values follow the markers of QueryNFI: partner, number, series, company. With no
        // invoice the items are still reopened, on zero keys, so that those of the previous
        // customer do not stay on display.
        abrir(QueryNFI, ds.vazio() ? QVariantList{0, 0, QString(), 0}
                                   : QVariantList{ds.campo(QStringLiteral("nfparcod")).valor(), ds.campo(QStringLiteral("nfnum")).valor(),
                                                  ds.campo(QStringLiteral("nfserie")).valor(), ds.campo(QStringLiteral("nfempparcod")).valor()});
    };
    // The handler outlives this call, but linhas refers to a member dataset, so the captured
    // reference stays good as long as the object does.
    const auto itens = [this](TDataSet &pedidos, TDataSet &linhas) {
        pedidos.aposRolar = [this, &linhas](TDataSet &ds) {
            abrir(linhas, ds.vazio() ? QVariantList{0, 0}
                                     : QVariantList{ds.campo(QStringLiteral("pvcod")).valor(), ds.campo(QStringLiteral("pvempparcod")).valor()});
        };
    };
    itens(QHistPV, QHistPVI);
    itens(QiPV, QiPVI);
}

// The handlers reach into the item datasets, which are declared after their parents and so
// destroyed before them. Clearing the handlers first ensures that a parent moving or closing
// during destruction cannot touch an item dataset that is already gone.
TExtratoApoio::~TExtratoApoio() { QueryNF.aposRolar = QHistPV.aposRolar = QiPV.aposRolar = nullptr; }

// Position i in the list fills marker :i, so callers must pass the values in the order of the SQL.
// Closing first makes the rows come from the values just bound.
void TExtratoApoio::abrir(TDataSet &ds, const QVariantList &parametros)
{
    ds.fechar();
    for (int i = 0; i < parametros.size(); ++i) ds.definirParametro(i, parametros[i]);
    ds.abrir();
}

// The lists bind only the customer and so span all companies, which is why the item queries need
// the company from the row. The company given here affects only the available credit, the sales
// total and the days without buying.
void TExtratoApoio::Abrir(int cliente, int empresa)
{
    m_cliente = cliente;
    m_empresa = empresa;
    // f_calc_clilimdisp takes the company first and the customer second. Without a customer it is
    // not called and the credit is zero.
    m_disponivel = cliente > 0 ? ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_clilimdisp(:0,:1)"), {empresa, cliente})) : Decimal();
    abrir(QueryExt, {cliente});
    // The customer is bound three times because each subquery of QDados has its own marker.
    abrir(QDados, {cliente, cliente, cliente});
    abrir(QueryNF, {cliente});
    abrir(QiPV, {cliente});
    abrir(QHistPV, {cliente});
    for (TDataSet *ds : {&QueryCliTC, &QueryCliRCA, &QueryCliPCred}) abrir(*ds, {cliente});
    m_acumulado = cliente > 0 ? QVariant::fromValue(VendasCliente(cliente, empresa)) : QVariant();
    m_dias = cliente > 0 ? DiasSemComprarCliente(cliente, empresa) : QVariant();
}

// Walks the loaded rows by position and stops at the first with a delay above 0; a title due today
// does not count. Before the first Abrir the query is not active and the answer is false.
bool TExtratoApoio::PendenciaFinanceira() const
{
    if (!QueryExt.ativo()) return false;
    const TCampo &atraso = QueryExt.campo(QStringLiteral("atraso"));
    for (int i = 0; i < QueryExt.quantidadeRegistros(); ++i)
        if (ValorInteiro(QueryExt.valorNaPosicao(i, atraso)) > 0) return true;
    return false;
}

// One round trip brings the count that decides between null and a number, and the days themselves.
// The day part of the interval drops the hours, so 2 days and 23 hours gives 2.
QVariant TExtratoApoio::DiasSemComprarCliente(int cliente, int empresa)
{
    const QVariantList r =
        SelecionarValor(QStringLiteral("select (select count(pvcod) from pv where pvcliparcod=:0 and pvempparcod=:1 and pvsta not in ('EX','NC','RJ')), "
                                       "(select extract(day from localtimestamp - max(pvdlanc))::integer from pv where pvcliparcod=:2 and pvempparcod=:3)"),
                        {cliente, empresa, cliente, empresa})
            .toList();
    // A null here keeps "no order counted" apart from 0, which means an order less than a day old.
    if (ValorInteiro(r.value(0)) <= 0) return {};
    return ValorInteiro(r.value(1));
}
