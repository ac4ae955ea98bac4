/*
 * Runs the queries behind the representative's follow-up pages and computes the totals and panel
 * texts shown with them. A page's filters become a statement with its values, which the private
 * abrir loads into that page's dataset; the matching data source then exposes the dataset to the
 * window. The totalling functions work on a dataset that is already open, and the panel functions
 * only format the totals they receive. Field formats are set once in the constructor, while
 * statements are replaced at every opening.
 */
#include "registers/parties/representatives/DMRCA.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/FormatoCampo.h"
#include "framework/output/LayoutTexto.h"
#include "framework/text/TextoParaValor.h"

namespace {

const QString kMoedaRCA = QStringLiteral("#,##0.00");
const QString kDataRCA = QStringLiteral("dd/mm/yyyy");

// Attaches the money and date display formats to fields by name. The names must match the column
// names of the statements opened later, or the format reaches no column.
void formatos(TDataSet &ds, std::initializer_list<const char *> moedas, std::initializer_list<const char *> datas)
{
    for (const char *c : moedas) ds.definirCampo(QString::fromLatin1(c)).definirFormatoExibicao(kMoedaRCA);
    for (const char *c : datas) ds.definirCampo(QString::fromLatin1(c)).definirFormatoExibicao(kDataRCA);
}

} // namespace

// The data sources keep the addresses of the datasets, which the class declares before them;
// members are built in declaration order and destroyed in reverse, so the datasets outlive the
// sources. Keep that order when adding a pair.
TDMRCA::TDMRCA(QObject *dono)
    : QObject(dono), dsCli(&QueryCli), dsTit(&QueryTit), dsTitCob(&QueryTitCob), dsNFDev(&QueryNFDev), dsDevMot(&QueryDevMot),
      dsTroca(&QueryTroca), DSCart(&QCart), DsBon(&QueryBon)
{
    QueryCli.nome = QStringLiteral("QueryCli");
    QRelacao.nome = QStringLiteral("QRelacao");
    QDCPed.nome = QStringLiteral("QDCPed");
    QDCFat.nome = QStringLiteral("QDCFat");
    QueryTit.nome = QStringLiteral("QueryTit");
    QueryTitCob.nome = QStringLiteral("QueryTitCob");
    QueryNFDev.nome = QStringLiteral("QueryNFDev");
    QueryDevMot.nome = QStringLiteral("QueryDevMot");
    QueryTroca.nome = QStringLiteral("QueryTroca");
    QCart.nome = QStringLiteral("QCart");
    QueryBon.nome = QStringLiteral("QueryBon");
    formatos(QueryCli, {}, {"cliducomp"});
    formatos(QueryTit, {"docv", "juros"}, {"docdvenc", "docdlan"});
    formatos(QueryTitCob, {"valor", "juros"}, {});
    formatos(QueryNFDev, {"valor"}, {"nfdtemi"});
    // Exchanges and bonuses share one list because both expose the same fat_ columns, which is
    // also what lets TotalizarFaturamentoRCA serve either.
    for (TDataSet *ds : {&QueryTroca, &QueryBon}) formatos(*ds, {"fat_vl"}, {"fat_nf_dtemi", "fat_nf_dtlan", "fat_nf_dtsai"});
    formatos(QCart, {"creceb_vl", "juros", "creceb_vlatual"}, {"creceb_dtemi", "creceb_dtlan", "creceb_dtvenc"});
    // Customer codes show with eight digits: 123 appears as 00000123.
    QueryCli.definirCampo(QStringLiteral("parcod")).definirFormatoExibicao(QStringLiteral("00000000"));
    for (TFonteDados *f : {&dsCli, &dsTit, &dsTitCob, &dsNFDev, &dsDevMot, &dsTroca, &DSCart, &DsBon}) f->definirAutoEdicao(false);
}

// Every opening passes through here. The dataset is closed first because it may still hold the
// rows of earlier filters; the statement is then replaced, its values are bound by position (:0,
// :1 and so on) and only then does it open.
void TDMRCA::abrir(TDataSet &ds, const TFiltroSQL &f)
{
    ds.fechar();
    ds.definirSQL(f.sql);
    ds.definirParametros(f.valores);
    ds.abrir();
}

void TDMRCA::AbrirCarteira(int rca, const TFiltroPaginaRCA &f) { abrir(QueryCli, SQLCarteiraClientesRCA(rca, f)); }

// Opens the detailed titles and the sums by charge type from the same filters, so both sub-pages
// answer to one set of choices.
void TDMRCA::AbrirTitulos(int empresa, int rca, const TFiltroPaginaRCA &f)
{
    abrir(QueryTit, SQLTitulosAbertosRCA(empresa, rca, f));
    abrir(QueryTitCob, SQLTitulosPorCobrancaRCA(empresa, rca, f));
}

void TDMRCA::AbrirDevolucoes(int empresa, int rca, const TFiltroPaginaRCA &f) { abrir(QueryNFDev, SQLDevolucoesRCA(empresa, rca, f)); }
void TDMRCA::AbrirTrocas(int empresa, int rca, const TFiltroPaginaRCA &f) { abrir(QueryTroca, SQLTrocasRCA(empresa, rca, f)); }
void TDMRCA::AbrirBonificacoes(int empresa, int rca, const TFiltroPaginaRCA &f) { abrir(QueryBon, SQLBonificacoesRCA(empresa, rca, f)); }
void TDMRCA::AbrirCobranca(int empresa, int rca, const TFiltroPaginaRCA &f) { abrir(QCart, SQLCobrancaCarteiraRCA(empresa, rca, f)); }

// The inner join requires a party row, while the left joins keep representatives that have no
// category or city. Any commission kind other than 'P', null included, is listed as 'Cobrança'.
// The statement takes no values, hence the empty list.
void TDMRCA::AbrirRelacao()
{
    abrir(QRelacao, {QStringLiteral(
                         "select r.rcaparcod, p.pardes, r.rcacrcod, c.crdes, coalesce(r.rca_debcred, 0) as rca_debcred, "
                         "case when r.rca_tipo_comissao = 'P' then 'Produto' else 'Cobrança' end as tipo_comissao, p.par_end_numero, "
                         "p.par_end_complemento, m.mundes, m.munufsigla, p.parsit, r.rca_cva_id from rca r join par p on p.parcod = r.rcaparcod "
                         "left join cr c on c.crcod = r.rcacrcod left join mun m on m.muncod = p.parmuncod order by p.pardes"),
                     {}});
}

void TDMRCA::AbrirDebitoCredito(int empresa, int rca)
{
    // value sold, at table prices, the difference and its percentage of the table value
    const QString colunas = QStringLiteral(
        "sum(%1) as vl_vendido, sum(%2) as vl_tabela, sum(%1) - sum(%2) as vl_diferenca, "
        "case when sum(%2) = 0 then 0 else round((sum(%1) - sum(%2)) * 100 / sum(%2), 2) end as perc_diferenca");
    // The template's %1 is the sold value and %2 the table value of an item, rounded per line
    // before summing. An order sold at 90.00 against 100.00 at table prices gives a difference of
    // -10.00 and -10.00 percent; a table sum of zero gives 0 instead of dividing by it. With no
    // debit/credit start date the 1900 date stands in, so the period is open. Orders without items
    // drop out through the inner join.
    abrir(QDCPed, {QStringLiteral("select pv.pvcod, pv.pvcadhorario, pv.pvsta, ")
                       + colunas.arg(QStringLiteral("round(i.pviqtde * i.pvivlven, 2)"), QStringLiteral("round(i.pviqtde * coalesce(i.pvivltab, 0), 2)"))
                       + QStringLiteral(" from pv join pvi i on i.pvipvcod = pv.pvcod join rca r on r.rcaparcod = pv.pvrcaparcod "
                                        "where pv.pvempparcod = :0 and pv.pvrcaparcod = :1 and pv.pvsta in ('AP', 'AA') "
                                        "and pv.pvcadhorario::date >= coalesce(r.rca_d_debcred, date '1900-01-01') "
                                        "group by pv.pvcod, pv.pvcadhorario, pv.pvsta order by pv.pvcod"),
                   {empresa, rca}});
    // Same columns and start date rule for invoices, but the sold value is taken from the item's
    // stored total instead of quantity times price. An invoice with no issue date is placed in the
    // period by its registration date.
    abrir(QDCFat, {QStringLiteral("select nf.nfcod, nf.nfnum, nf.nfserie, nf.nfdtemi, ")
                       + colunas.arg(QStringLiteral("i.nfivl"), QStringLiteral("round(i.nfiqtde * coalesce(i.nfivltab, 0), 2)"))
                       + QStringLiteral(" from nf join nfi i on i.nfinfcod = nf.nfcod join opnf o on o.opnfcod = nf.nfopnfcod "
                                        "join rca r on r.rcaparcod = nf.nfrcaparcod where nf.nfempparcod = :0 and nf.nfrcaparcod = :1 "
                                        "and nf.nfsta <> 'EX' and o.opnftopnfcod = 'VE' "
                                        "and coalesce(nf.nfdtemi, nf.nfcadhorario::date) >= coalesce(r.rca_d_debcred, date '1900-01-01') "
                                        "group by nf.nfcod, nf.nfnum, nf.nfserie, nf.nfdtemi order by nf.nfcod"),
                   {empresa, rca}});
}

// Names each dataset of the class by hand, including those without a data source; a new one has to
// be added to this list to be closed with the others.
void TDMRCA::FecharTodos()
{
    for (TDataSet *ds : {&QueryTit, &QueryTitCob, &QueryCli, &QueryNFDev, &QueryDevMot, &QueryTroca, &QCart, &QueryBon, &QRelacao, &QDCPed, &QDCFat})
        ds->fechar();
}

// Goes through FontePagina so that the choice of dataset for a page is kept in one place.
TDataSet &TDMRCA::DataSetPagina(TPaginaRCA pagina) { return *FontePagina(pagina).dataSet(); }

// The detailed and summarised title pages share one source, so they show the same rows and differ
// only outside this class. There is no default case, which lets a compiler warn when a new page is
// not handled; the return after the switch covers values outside the enumeration.
TFonteDados &TDMRCA::FontePagina(TPaginaRCA pagina)
{
    switch (pagina) {
    case TPaginaRCA::Carteira: return dsCli;
    case TPaginaRCA::TitulosDetalhado:
    case TPaginaRCA::TitulosResumido: return dsTit;
    case TPaginaRCA::TitulosCobranca: return dsTitCob;
    case TPaginaRCA::Devolucoes: return dsNFDev;
    case TPaginaRCA::Trocas: return dsTroca;
    case TPaginaRCA::Cobranca: return DSCart;
    case TPaginaRCA::Bonificacoes: return DsBon;
    }
    return dsCli;
}

// A closed dataset gives zeros. An empty field name, or one the dataset does not have, still gives
// the row count with a zero value.
TTotaisPaginaRCA TotalizarRCA(const TDataSet &ds, const QString &campoValor)
{
    TTotaisPaginaRCA t;
    if (!ds.ativo()) return t;
    t.quantidade = ds.quantidadeRegistros();
    if (campoValor.isEmpty()) return t;
    const TCampo *campo = ds.localizarCampo(campoValor);
    if (!campo) return t;
    for (int i = 0; i < t.quantidade; ++i) {
        const QVariant v = ds.valorNaPosicao(i, *campo);
        // Rows with no value count as rows but add nothing: 100, empty and 50 give a count of 3
        // and a value of 150.
        if (v.isValid()) t.valor += ValorDecimal(v);
    }
    return t;
}

TTotaisPaginaRCA TotalizarFaturamentoRCA(const TDataSet &ds, const QString &percentual)
{
    TTotaisPaginaRCA t = TotalizarRCA(ds, QStringLiteral("fat_vl"));
    // The discount is derived from the summed value, not row by row: "5" over 200.00 gives 10.00,
    // and total() then returns 190.00.
    t.desconto = TextoParaValor(percentual) / Decimal(100) * t.valor;
    return t;
}

QString TextoPainelCarteiraRCA(int quantidade) { return QStringLiteral("Qt.Clientes: ") + FormatarNumero(QStringLiteral("00"), quantidade); }

QString TextoPainelTitulosRCA(const TTotaisPaginaRCA &t)
{
    return QStringLiteral("Qt.Títulos: ") + FormatarNumero(QStringLiteral("00"), t.quantidade) + QStringLiteral("              Total: ") +
           FormatarNumero(kMoedaRCA, t.valor);
}

// The prefix and the count share the first 18 columns, so a longer prefix leaves less room for the
// number. The four widths add up to 93.
QString TextoPainelFaturamentoRCA(const QString &prefixo, const TTotaisPaginaRCA &t)
{
    const QString e = QStringLiteral("e");
    return AlinharTexto(prefixo + FormatarNumero(QStringLiteral("00"), t.quantidade), 18, e, true) +
           AlinharTexto(QStringLiteral("Valor: ") + FormatarNumero(kMoedaRCA, t.valor), 25, e, true) +
           AlinharTexto(QStringLiteral("Desconto: ") + FormatarNumero(kMoedaRCA, t.desconto), 25, e, true) +
           AlinharTexto(QStringLiteral("Total: ") + FormatarNumero(kMoedaRCA, t.total()), 25, e, true);
}

// The summarised titles, exchanges, collection and bonus pages fall to the default and get an
// empty name, which callers must test before offering an export.
QString NomeExportacaoRCA(TPaginaRCA pagina)
{
    switch (pagina) {
    case TPaginaRCA::Carteira: return QStringLiteral("Clientes");
    case TPaginaRCA::TitulosDetalhado: return QStringLiteral("Titulos do RCA");
    case TPaginaRCA::TitulosCobranca: return QStringLiteral("Titulos por Cobranca");
    case TPaginaRCA::Devolucoes: return QStringLiteral("Devoluções do RCA");
    default: return QString();
    }
}
