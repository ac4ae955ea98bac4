/*
 * Turns the filter of the order search into SQL text with numbered placeholders and a value list
 * in the same order, for the order list, its totals, the grouped products, the route lists and the
 * report parameters. MontadorCondicoes gathers the conditions; CondicoesCabecalho fills it for the
 * order and its customer, CondicoesLinhas for the lines. The totals wrap the list statement, and
 * the route lists wrap PedidosRota, so filters are written once and reused. Most functions just
 * return a TFiltroSQL for the caller to run; the totals and the check for the sales force tables
 * query the database themselves. Text and values must grow together, since a placeholder's number
 * is its position in the list.
 */
#include "sales/orders/ConsultaPedido.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// Conditions joined by "and"; every "?" of a piece becomes the next placeholder.
class MontadorCondicoes {
public:
    // Starts with no values, so the first "?" added becomes :0.
    MontadorCondicoes() = default;
    // A group of conditions that goes inside another statement: its placeholders go on from
    // the values the outer conditions already hold.
    explicit MontadorCondicoes(const QVariantList &anteriores) { m_filtro.valores = anteriores; }
    // Conditions whose placeholders are already numbered, with their values.
    void adicionarNumerada(const QString &condicao, const QVariantList &valores)
    {
        // The brackets keep an "or" inside one piece from mixing with the "and" that joins the
        // pieces. The numbers in condicao are taken as they are, so they must begin at the count
        // of values held before this call.
        m_filtro.sql += (m_filtro.sql.isEmpty() ? QString() : QStringLiteral(" and ")) + QLatin1Char('(') + condicao + QLatin1Char(')');
        m_filtro.valores << valores;
    }
    // With two values already held, "x between ? and ?" is stored as "(x between :2 and :3)" and
    // its two values are appended. A "?" is replaced wherever it stands, so a condition cannot
    // carry one as literal text.
    void adicionar(const QString &condicao, const QVariantList &valores = {})
    {
        QString texto;
        int v = 0;
        for (const QChar c : condicao) {
            if (c == QLatin1Char('?')) {
                // The number is read before the value is appended, which makes it the index that
                // value is about to get. Swapping these two steps would shift each placeholder by
                // one.
                texto += QLatin1Char(':') + QString::number(m_filtro.valores.size());
                // QVariantList::value gives an invalid QVariant past the end, so a missing value
                // does not stop the build, and values beyond the last "?" are ignored.
                m_filtro.valores << valores.value(v++);
            } else {
                texto += c;
            }
        }
        m_filtro.sql += (m_filtro.sql.isEmpty() ? QString() : QStringLiteral(" and ")) + QLatin1Char('(') + texto + QLatin1Char(')');
    }
    TFiltroSQL filtro() const { return m_filtro; }

private:
    TFiltroSQL m_filtro;
};

// fromValue stores the Decimal itself in the QVariant, so the amount does not pass through a
// double on its way to the query.
QVariant decimalConsulta(const Decimal &d) { return QVariant::fromValue(d); }

// Conditions on the order and its customer only (no line), shared by every list.
void CondicoesCabecalho(MontadorCondicoes &m, const FiltroConsultaPedido &f)
{
    // This condition and the next are added whatever the filter holds, so the text is never empty
    // and may follow "where" directly. The conditions below also use the aliases cli, loc, c and
    // opnf, so a statement that takes them must join those four besides pv.
    m.adicionar(QStringLiteral("pv.pvempparcod = ?"), {f.empresa});
    // Without the coalesce, an order with no operation would compare as null in "not in" and
    // vanish from the list; read as 0 it can stay.
    m.adicionar(QStringLiteral("coalesce(pv.pvopnfcod, 0) not in (select opnfcod from opnf where opnftopnfcod = 'DC')"));
    // Indexed by tipoData. Entry 2 is null on purpose of the test below, which then adds no date
    // condition.
    static const char *const datas[] = {"pv.pvcadhorario::date between ? and ?", "pv.pvalthorario::date between ? and ?", nullptr,
                                        "pv.pvdlanc::date between ? and ?"};
    // The range test has to come before datas is indexed. One invalid date is enough to drop the
    // period altogether. Both ends are included, and the cast to date lets an order entered late
    // on the last day count.
    if (!f.qualquerData && f.tipoData >= 0 && f.tipoData <= 3 && datas[f.tipoData] && f.de.isValid() && f.ate.isValid())
        m.adicionar(QString::fromLatin1(datas[f.tipoData]), {f.de, f.ate});
    if (f.pedido > 0) m.adicionar(QStringLiteral("pv.pvcod = ?"), {f.pedido});
    if (!f.codigoRemoto.trimmed().isEmpty()) m.adicionar(QStringLiteral("pv.pvfvcodrem::text = ?"), {f.codigoRemoto.trimmed()});
    if (f.bloqueados) m.adicionar(QStringLiteral("pv.pvbloq = 'S'"));
    if (f.carregamento > 0) m.adicionar(QStringLiteral("pv.pvcarcod = ?"), {f.carregamento});
    // An order without a total counts as 0. With valor1 at 100, an order of exactly 100 passes
    // flagValor 0 and fails flagValor 1, so the two split the orders without overlap.
    if (f.flagValor == 0 && f.valor1) m.adicionar(QStringLiteral("coalesce(pv.pvvltotal, 0) >= ?"), {decimalConsulta(*f.valor1)});
    else if (f.flagValor == 1 && f.valor1) m.adicionar(QStringLiteral("coalesce(pv.pvvltotal, 0) < ?"), {decimalConsulta(*f.valor1)});
    else if (f.flagValor == 2 && (f.valor1 || f.valor2))
        m.adicionar(QStringLiteral("coalesce(pv.pvvltotal, 0) between ? and ?"), {decimalConsulta(f.valor1.value_or(Decimal(0))), decimalConsulta(f.valor2.value_or(Decimal(0)))});
    if (f.cliente > 0) m.adicionar(QStringLiteral("pv.pvcliparcod = ?"), {f.cliente});
    // The typed text is put in capitals and "like" is case sensitive, so a match depends on
    // pvnomecliente being stored in capitals.
    if (!f.apelido.trimmed().isEmpty())
        m.adicionar(QStringLiteral("pv.pvnomecliente like ?"), {QStringLiteral("%") + f.apelido.trimmed().toUpper() + QStringLiteral("%")});
    if (f.rcas.size() == 1) m.adicionar(QStringLiteral("pv.pvrcaparcod = ?"), {f.rcas.first()});
    else if (f.rcas.size() > 1) {
        // Writes one "?" per code and lets adicionar number them: three codes after four held
        // values become "in (:4,:5,:6)". An empty list of codes adds no condition.
        QStringList lista;
        QVariantList valores;
        for (int r : f.rcas) {
            lista << QStringLiteral("?");
            valores << r;
        }
        m.adicionar(QStringLiteral("pv.pvrcaparcod in (") + lista.join(QLatin1Char(',')) + QStringLiteral(")"), valores);
    }
    if (f.rcaAlternativo > 0) m.adicionar(QStringLiteral("pv.pvrcaaltparcod = ?"), {f.rcaAlternativo});
    if (f.operacao > 0) m.adicionar(QStringLiteral("pv.pvopnfcod = ?"), {f.operacao});
    if (!f.tipoOperacao.isEmpty()) m.adicionar(QStringLiteral("opnf.opnftopnfcod = ?"), {f.tipoOperacao});
    if (f.grupoCliente > 0) m.adicionar(QStringLiteral("cli.cli_cg_codigo = ?"), {f.grupoCliente});
    if (f.areaVenda > 0) m.adicionar(QStringLiteral("cli.cli_av_codigo = ?"), {f.areaVenda});
    if (f.rota > 0) m.adicionar(QStringLiteral("loc.locrotacod = ?"), {f.rota});
    if (f.localidade > 0) m.adicionar(QStringLiteral("loc.loccod = ?"), {f.localidade});
    if (f.supervisor > 0) m.adicionar(QStringLiteral("pv.pvsupparcod = ?"), {f.supervisor});
    if (f.promotor > 0) m.adicionar(QStringLiteral("pv.pvrcaparcod in (select promparcod from prom where promparcod = ?)"), {f.promotor});
    // Punctuation is dropped before comparing, so "12.345-6" searches for "123456"; parcnpjcpf has
    // to hold bare digits to match. Text without a digit adds no condition.
    QString digitos;
    for (QChar c : f.cnpjCpf)
        if (c.isDigit()) digitos += c;
    if (!digitos.isEmpty()) m.adicionar(QStringLiteral("c.parcnpjcpf = ?"), {digitos});
    // A CPF has 11 digits and a CNPJ 14, so the length tells a person from a company. A customer
    // without a number has length 0 and fits neither choice.
    if (f.tipoPessoa == 1) m.adicionar(QStringLiteral("length(coalesce(c.parcnpjcpf, '')) = 11"));
    if (f.tipoPessoa == 2) m.adicionar(QStringLiteral("length(coalesce(c.parcnpjcpf, '')) = 14"));
    // Entries 1 to 6 are ready-made SQL lists, placed in the text and not bound: operacoes 2 gives
    // "in ('GC','G')". Zero or a number outside the table means no condition, and the bounds below
    // must follow the table's size.
    static const char *const operacoes[] = {nullptr, "'GC','C'", "'GC','G'", "'G','C'", "'G'", "'GC'", "'C'"};
    if (f.operacoes > 0 && f.operacoes < 7) m.adicionar(QStringLiteral("opnf.opnfsta in (") + QString::fromLatin1(operacoes[f.operacoes]) + QStringLiteral(")"));
    // ticked statuses, bound as one list; none ticked lists nothing
    m.adicionar(QStringLiteral("pv.pvsta = any(string_to_array(?, ','))"), {f.status.isEmpty() ? QStringLiteral("0") : f.status.join(QLatin1Char(','))});
    // The position is the channel's index in the filter; 0 and anything above 3 leave the channel
    // open.
    static const char *const canais[] = {nullptr, "TL", "BL", "FV"};
    if (f.canal > 0 && f.canal < 4) m.adicionar(QStringLiteral("pv.pvcanal = ?"), {QString::fromLatin1(canais[f.canal])});
    if (f.staEmbalagem == 1 || f.staEmbalagem == 2)
        m.adicionar(QStringLiteral("pv.pv_sta_emb = ?"), {f.staEmbalagem == 1 ? QStringLiteral("O") : QStringLiteral("C")});
}

// Needs just pvi in scope, as the product's category and department are reached through
// subselects. That lets the same conditions serve the joined statement and the "exists" of the
// order list.
void CondicoesLinhas(MontadorCondicoes &m, const FiltroConsultaPedido &f)
{
    if (f.produto > 0) m.adicionar(QStringLiteral("pvi.pviprocod = ?"), {f.produto});
    if (f.embalagem > 0) m.adicionar(QStringLiteral("pvi.pviuvecod = ?"), {f.embalagem});
    // one path to the department for the list and the grouped lines, so both select the same lines
    if (f.departamento > 0)
        m.adicionar(QStringLiteral("pvi.pviprocod in (select pro.procod from pro join cat on cat.catcod = pro.procatcod "
                                   "join secp on secp.secpcod = cat.catsecpcod where secp.secpdeppcod = ?)"),
                    {f.departamento});
    if (f.categoria > 0) m.adicionar(QStringLiteral("pvi.pviprocod in (select pro.procod from pro where pro.procatcod = ?)"), {f.categoria});
    // With cortes 1 the two quantities must differ, with 2 they must match, and other values add
    // nothing. A null in either quantity makes both comparisons null, so such a line passes
    // neither.
    if (f.cortes == 1) m.adicionar(QStringLiteral("pvi.pviqtde <> pvi.pviqtdeatecar"));
    if (f.cortes == 2) m.adicionar(QStringLiteral("pvi.pviqtde = pvi.pviqtdeatecar"));
}

// Left joins keep an order whose customer, plan, charge type or operation is not found. The
// aliases c, r and u are the same table par in three roles: customer, pvrcaparcod and
// pvaltusuparcod.
const QString kJuncoesCabecalhoConsultaPedido = QStringLiteral(
    "left join cli on cli.cliparcod = pv.pvcliparcod left join loc on loc.loccod = cli.cliloccod "
    "left join par c on c.parcod = pv.pvcliparcod left join par r on r.parcod = pv.pvrcaparcod "
    "left join par u on u.parcod = pv.pvaltusuparcod left join tc on tc.tccod = pv.pvtccod "
    "left join plpg on plpg.plpgcod = pv.pvplpgcod left join opnf on opnf.opnfcod = pv.pvopnfcod ");

// The inner join gives one row per order line and drops orders without lines. Company and order
// code are both compared, as pvi carries the two.
const QString kJuncoesConsultaPedido =
    QStringLiteral("from pv join pvi on pvi.pvipvcod = pv.pvcod and pvi.pvipvempparcod = pv.pvempparcod ") + kJuncoesCabecalhoConsultaPedido;

// Writes "where" without testing, so condicoes must hold at least one condition. The text in fim
// must bring its own leading space and no placeholder, since the values come from condicoes alone.
TFiltroSQL ComCondicoes(const QString &inicio, const TFiltroSQL &condicoes, const QString &fim)
{
    return {inicio + QStringLiteral("where ") + condicoes.sql + fim, condicoes.valores};
}

} // namespace

// One builder runs through both groups, so the line placeholders go on from the order's. The
// result fits a statement that has pv and pvi joined.
TFiltroSQL CondicoesConsultaPedido(const FiltroConsultaPedido &f)
{
    MontadorCondicoes m;
    CondicoesCabecalho(m, f);
    CondicoesLinhas(m, f);
    return m.filtro();
}

TFiltroSQL SQLConsultaPedido(const FiltroConsultaPedido &f)
{
    const QString ordem = f.ordenarPor == 1 ? QStringLiteral("pv.pvcliparcod") : QStringLiteral("pv.pvcadhorario");
    // the line filters as one "exists" per order, so each order is one row without a distinct
    // over its lines; the loading, its vehicle and driver, the promoter and the invoice number
    // reach at most one row each
    MontadorCondicoes m;
    CondicoesCabecalho(m, f);
    // Seeded with a copy of the outer values so its numbers continue: with three held outside, a
    // product filter becomes :3. Nothing may be added to m between here and adicionarNumerada, or
    // the numbers inside the "exists" would clash with the outer ones.
    MontadorCondicoes linhas(m.filtro().valores);
    // Ties the subselect to the current order. It is added even when no line filter is set, so an
    // order without lines stays out of the list, just as with the inner join of the grouped
    // statement.
    linhas.adicionar(QStringLiteral("pvi.pvipvcod = pv.pvcod and pvi.pvipvempparcod = pv.pvempparcod"));
    CondicoesLinhas(linhas, f);
    // The copied outer values sit at the front of the inner list, so mid skips them and hands over
    // the new ones. In the example of three outer values and one product, just the value at index
    // 3 is appended; passing the whole list would bind the first three twice.
    m.adicionarNumerada(QStringLiteral("exists (select 1 from pvi where ") + linhas.filtro().sql + QLatin1Char(')'),
                        linhas.filtro().valores.mid(m.filtro().valores.size()));
    // The direction applies to the chosen column, while pvcod is ascending and settles ties, so
    // equal keys keep a fixed order. CalcularTotaisConsultaPedido reads pvcod, pvvltotal and
    // pvvltotalate by name from this select, so those names must stay.
    return ComCondicoes(
        QStringLiteral("select pv.pvcod, pv.pvsta, pv.pvcliparcod, c.pardes as cli_pardes, c.parfan as cli_parfan, "
                       "c.parcnpjcpf as cli_parcnpjcpf, c.parierg as cli_parierg, pv.pvnomecliente, pv.pvcadhorario, pv.pvdtprog, "
                       "(select max(nf.nfnum) from nf where nf.nfpvcod = pv.pvcod and nf.nfsta <> 'EX') as nfnum, "
                       "pv.pvvltotal, pv.pvvltotalate, pv.pvvltotalatecar, pv.pvtccod, tc.tcdes, pv.pvnumped, pv.pvbloq, pv.pvcarcod, "
                       "car.carveicod as veicod, vei.veides, car.carmotparcod, mot.pardes as mot_pardes, pv.pvopnfcod, opnf.opnfdes, "
                       "plpg.plpgcod, plpg.plpgdes, loc.loccod, loc.locdes, pv.pvcanal, pv.pvrcaparcod, r.parfan as rca_parfan, "
                       "prom.promparcod, pv.pvcbopcod, pv.pvcadusuparcod, pv.pvfvcodrem, pv.pvfvresposta, pv.pvfvenvio, "
                       "pv.pvempparcod, cast(pv.pvobsped as varchar(254)) as pvobsped, cast(pv.pvobsnf as varchar(254)) as pvobsnf, "
                       "cast(pv.pvobsmapa as varchar(254)) as pvobsmapa, to_char(pv.pvalthorario, 'DD/MM/YYYY HH24:MI:SS') as pvalthorario, "
                       "case when pv.pvsta = 'EX' then pv.pvacao else '' end as pvacao, "
                       "case when pv.pvaltusuparcod > 0 then pv.pvaltusuparcod || ' - ' || coalesce(u.parfan, '') else '' end as usuarioex ")
            + QStringLiteral("from pv ") + kJuncoesCabecalhoConsultaPedido
            + QStringLiteral("left join car on car.carcod = pv.pvcarcod and car.carempparcod = pv.pvempparcod "
                             "left join vei on vei.veicod = car.carveicod left join par mot on mot.parcod = car.carmotparcod "
                             "left join prom on prom.promparcod = pv.pvrcaparcod "),
        m.filtro(), QStringLiteral(" order by ") + ordem + (f.crescente ? QString() : QStringLiteral(" desc")) + QStringLiteral(", pv.pvcod"));
}

TotaisConsultaPedido CalcularTotaisConsultaPedido(const FiltroConsultaPedido &f)
{
    const TFiltroSQL lista = SQLConsultaPedido(f);
    // Sums over the list statement itself, so the totals cover the rows the list shows under the
    // same filter. An aggregate without "group by" returns a row even for an empty list, and the
    // coalesce turns its null sums into 0.
    const QVariantList r = SelecionarValor(QStringLiteral("select coalesce(sum(pvvltotal), 0), coalesce(sum(pvvltotalate), 0), count(pvcod) from (")
                                               + lista.sql + QStringLiteral(") as t"),
                                           QVariant(lista.valores))
                               .toList();
    TotaisConsultaPedido t;
    t.total = ValorDecimal(r.value(0));
    t.atendido = ValorDecimal(r.value(1));
    t.pedidos = r.value(2).toInt();
    return t;
}

QString TextoTotaisConsultaPedido(const TotaisConsultaPedido &t)
{
    return QStringLiteral("Numero de Pedidos: ") + QString::number(t.pedidos) + QStringLiteral("    Valor Total: ")
           + FormatarNumero(QStringLiteral("#,##0.00"), t.total) + QStringLiteral("   Valor Total Atendido: ")
           + FormatarNumero(QStringLiteral("#,##0.00"), t.atendido);
}

// The packaging description, unit and bar code are part of the group, so one product sold in two
// packagings gives two rows. In each row corte is served minus pviqtdeatecar: 10 and 8 give 2. An
// order with the same product on two lines counts once in qtde_pedidos, while vlunit adds up the
// unit prices of the lines and is no average. The sort is fixed and ignores ordenarPor and
// crescente.
TFiltroSQL SQLAgrupadoProdutoConsultaPedido(const FiltroConsultaPedido &f)
{
    // the same joins as the list, so both cover the same lines (no invoice join: an order with
    // two invoices would count its lines twice)
    return ComCondicoes(QStringLiteral("select pvi.pviprocod, pro.prodes, pvi.pviuvedes, pvi.pviuveun, uve.uvecodbar, pro.proref, "
                                       "sum(pvi.pviqtde) as qtde, sum(pvi.pviqtdeate) as qtdeate, sum(pvi.pviqtdeatecar) as qtdeatecar, "
                                       "sum(pvi.pviqtdeate) - sum(pvi.pviqtdeatecar) as corte, sum(pvi.pvivltotal) as vlvenda, "
                                       "sum(pvi.pvivlven) as vlunit, count(distinct pv.pvcod) as qtde_pedidos ")
                            + kJuncoesConsultaPedido
                            + QStringLiteral("left join pro on pro.procod = pvi.pviprocod "
                                             "left join uve on uve.uveprocod = pvi.pviprocod and uve.uvecod = pvi.pviuvecod "),
                        CondicoesConsultaPedido(f),
                        QStringLiteral(" group by pvi.pviprocod, pro.prodes, pvi.pviuvedes, pvi.pviuveun, uve.uvecodbar, pro.proref "
                                       "order by pvi.pviprocod, pvi.pviuvedes"));
}

// Takes no filter, so all lines of the order are returned, including those that a product or
// category filter would have left out.
TFiltroSQL SQLItensConsultaPedido(int pedido, int empresa)
{
    return {QStringLiteral("select pro.proref, pvi.pviprocod, pro.prodes, pvi.pviuvedes, pvi.pviuveun, uve.uvecodbar, pvi.pviqtde, "
                           "pvi.pviqtdeate, pvi.pviqtdeatecar, pvi.pvivltab, pvi.pvivlven, pvi.pvivltotal from pvi "
                           "left join pro on pro.procod = pvi.pviprocod "
                           "left join uve on uve.uveprocod = pvi.pviprocod and uve.uvecod = pvi.pviuvecod "
                           "where pvi.pvipvcod = :0 and pvi.pvipvempparcod = :1 order by pro.prodes, pvi.pviseq"),
            {pedido, empresa}};
}

bool ExisteIntegracaoForcaVendas()
{
    // to_regclass gives null for a table that does not exist instead of raising an error, so this
    // can run on a database without the velto schema. The two statements below name those tables
    // directly and fail there, so this answer is needed first.
    return SelecionarValor(QStringLiteral("select to_regclass('velto.ped') is not null and to_regclass('velto.pedi') is not null")).toBool();
}

TFiltroSQL SQLPedidoForcaVendas(const QString &codigoRemoto, int rca)
{
    // a remote code that is no number reaches no order
    bool numero = false;
    // toLongLong reports failure for empty text as well: " 1234 " searches for 1234, while "12A"
    // and "" search for -1.
    const qlonglong codigo = codigoRemoto.trimmed().toLongLong(&numero);
    return {QStringLiteral("select * from velto.ped where ped_numped = :0 and ped_rcacod = :1"), {numero ? codigo : qlonglong(-1), rca}};
}

TFiltroSQL SQLItensForcaVendas(const QVariant &codigo, const QVariant &rca)
{
    return {QStringLiteral("select * from velto.pedi where pedi_ped_codigo = :0 and pedi_ped_rcacod = :1"), {codigo, rca}};
}

// Gives text for a report parameter, not a bound value: AP and EX become 'AP','EX' with the quotes
// included. With no status ticked it gives '0', matching the 0 that the list binds in that case.
QString StatusSelecionadosConsulta(const QStringList &status)
{
    return status.isEmpty() ? QStringLiteral("'0'") : QStringLiteral("'") + status.join(QStringLiteral("','")) + QStringLiteral("'");
}

QList<QPair<QString, QString>> ParametrosRelatorioConsultaPedido(const FiltroConsultaPedido &f, bool agrupado)
{
    // Both helpers write "0" for a filter that is not set, so the report gets a value for each
    // parameter and not an empty one. Negative codes count as not set.
    const auto codigo = [](int c) { return c > 0 ? QString::number(c) : QStringLiteral("0"); };
    const auto texto = [](const QString &t) { return t.trimmed().isEmpty() ? QStringLiteral("0") : t.trimmed(); };
    QStringList rcas;
    for (int r : f.rcas) rcas << QString::number(r);
    QString digitos;
    for (QChar c : f.cnpjCpf)
        if (c.isDigit()) digitos += c;
    static const char *const canais[] = {"0", "TL", "BL", "FV"};
    // The clamp keeps the index inside canais: -1 becomes 0 and 9 becomes 3. The list differs
    // here, as it ignores a channel outside 1 to 3.
    const int canal = qBound(0, f.canal, 3);
    // Dates go as year-month-day text whatever the locale, and an invalid QDate gives an empty
    // string. P_DTQD tells the report that any date is accepted, because the two dates are sent in
    // that case too.
    QList<QPair<QString, QString>> p{
        {QStringLiteral("P_DTQD"), f.qualquerData ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("P_DTDE"), f.de.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("P_DTATE"), f.ate.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("P_EMP"), codigo(f.empresa)},
        {QStringLiteral("P_PVCOD"), codigo(f.pedido)},
        {QStringLiteral("P_TC"), QStringLiteral("0")},
        {QStringLiteral("P_CLI"), codigo(f.cliente)},
        {QStringLiteral("P_GRUPOCLI"), codigo(f.grupoCliente)},
        {QStringLiteral("P_RCA"), rcas.isEmpty() ? QStringLiteral("0") : rcas.join(QLatin1Char(','))},
        {QStringLiteral("P_PRO"), codigo(f.produto)},
        {QStringLiteral("P_AV"), codigo(f.areaVenda)},
        {QStringLiteral("P_TOPNF"), f.tipoOperacao.isEmpty() ? QStringLiteral("Todos") : f.tipoOperacao},
        {QStringLiteral("P_PEDCLI"), texto(f.pedidoCliente)},
    };
    // The grouped report gets no P_PROM, and in the next statement its P_CANAL is the index where
    // the other report gets the code: channel 2 is sent as "2" or as "BL".
    if (!agrupado) p << qMakePair(QStringLiteral("P_PROM"), codigo(f.promotor));
    p << qMakePair(QStringLiteral("P_OPNFCOD"), codigo(f.operacao))
      << qMakePair(QStringLiteral("P_CANAL"), agrupado ? QString::number(canal) : QString::fromLatin1(canais[canal]))
      << qMakePair(QStringLiteral("P_CARR"), codigo(f.carregamento))
      << qMakePair(QStringLiteral("P_PVSTA"), StatusSelecionadosConsulta(f.status))
      << qMakePair(QStringLiteral("P_LOC"), codigo(f.localidade))
      << qMakePair(QStringLiteral("P_ROTA"), codigo(f.rota))
      << qMakePair(QStringLiteral("P_CLASSIF"), QString::number(f.ordenarPor))
      << qMakePair(QStringLiteral("P_CORTE"), QString::number(f.cortes))
      << qMakePair(QStringLiteral("P_SUP"), codigo(f.supervisor))
      << qMakePair(QStringLiteral("P_DEPP"), codigo(f.departamento))
      << qMakePair(QStringLiteral("P_CAT"), codigo(f.categoria))
      << qMakePair(QStringLiteral("P_TIPOPESSOA"), f.tipoPessoa == 1 ? QStringLiteral("F") : f.tipoPessoa == 2 ? QStringLiteral("J") : QStringLiteral("0"))
      << qMakePair(QStringLiteral("P_CNPJCPF"), digitos.isEmpty() ? QStringLiteral("0") : QStringLiteral("CPF:") + digitos);
    return p;
}

namespace {
// One row per selected order with its weight and line count: the base of the route lists,
// so an order's served total counts once whatever its number of lines.
TFiltroSQL PedidosRota(const FiltroConsultaPedido &f, bool comProduto)
{
    MontadorCondicoes m;
    CondicoesCabecalho(m, f);
    // The product is tested with "exists" and not with a join, so an order holding it on several
    // lines remains one row. A packaging without a product is ignored.
    if (comProduto && f.produto > 0) {
        if (f.embalagem > 0)
            m.adicionar(QStringLiteral("exists (select 1 from pvi x where x.pvipvcod = pv.pvcod and x.pviprocod = ? and x.pviuvecod = ?)"),
                        {f.produto, f.embalagem});
        else
            m.adicionar(QStringLiteral("exists (select 1 from pvi x where x.pvipvcod = pv.pvcod and x.pviprocod = ?)"), {f.produto});
    }
    const TFiltroSQL c = m.filtro();
    // Weight and line count come from subselects for the same reason: joining the lines would
    // repeat the order and its totals. A line of 4 served units weighing 2.5 each adds 10, a unit
    // without weight adds 0, and an order without lines gets 0 in both columns.
    return {QStringLiteral("select pv.pvcod, pv.pvempparcod, pv.pvsta, pv.pvcliparcod, c.pardes, c.parcnpjcpf, c.parfan, pv.pvnomecliente, pv.pvvltotal, "
                           "pv.pvvltotalate, pv.pvvltotalatecar, tc.tcdes, pv.pvdlanc, pv.pvcarcod, opnf.opnfdes, r.pardes as vendedor, "
                           "pv.pvopnfcod, pv.pvrcaparcod, pv.pvcadhorario, pv.pvdprog, "
                           "loc.loccod, loc.locdes, loc.locrotacod, "
                           "(select coalesce(sum(coalesce(u2.uvepesob, 0) * i.pviqtdeate), 0) from pvi i left join uve u2 on u2.uvecod = i.pviuvecod "
                           " where i.pvipvcod = pv.pvcod) as peso, "
                           "(select count(*) from pvi i where i.pvipvcod = pv.pvcod) as qtde_itens "
                           "from pv left join cli on cli.cliparcod = pv.pvcliparcod left join loc on loc.loccod = cli.cliloccod "
                           "left join par c on c.parcod = pv.pvcliparcod left join par r on r.parcod = pv.pvrcaparcod "
                           "left join tc on tc.tccod = pv.pvtccod left join opnf on opnf.opnfcod = pv.pvopnfcod where ")
                + c.sql,
            c.valores};
}

// Wraps a one-row-per-order statement as p and adds it up per group. The pieces in colunas, juncao
// and onde may use p's columns, and extra values are written as :X0, :X1 because their final
// numbers depend on how many values base holds. The grouping expression is also the sort.
TFiltroSQL Agrupar(const TFiltroSQL &base, const QString &colunas, const QString &juncao, const QString &onde, const QVariantList &extra,
                   const QString &agrupar)
{
    TFiltroSQL r{QStringLiteral("select ") + colunas + QStringLiteral(", coalesce(sum(p.pvvltotalate), 0) as valor, coalesce(sum(p.peso), 0) as peso, "
                                                                     "count(p.pvcod) as qtde_pedidos, count(distinct p.pvcliparcod) as qtde_clientes, "
                                                                     "coalesce(sum(p.qtde_itens), 0) as qtde_itens from (")
                     + base.sql + QStringLiteral(") p ") + juncao + onde + QStringLiteral(" group by ") + agrupar + QStringLiteral(" order by ") + agrupar,
                 base.valores};
    // Must be read before extra is appended. With five values in base, :X0 turns into :5 and its
    // value lands at index 5.
    const int inicio = r.valores.size();
    for (int i = 0; i < extra.size(); ++i) r.sql.replace(QStringLiteral(":X%1").arg(i), QStringLiteral(":%1").arg(inicio + i));
    r.valores << extra;
    return r;
}
} // namespace

TFiltroSQL SQLConsultaRotas(const FiltroConsultaPedido &f)
{
    // Orders whose customer has no locality or route fall together in row 0 with an empty name.
    // The name goes through max because it is not part of the group.
    return Agrupar(PedidosRota(f, false), QStringLiteral("coalesce(p.locrotacod, 0) as rotacod, coalesce(max(rota.rotades), '') as rotades"),
                   QStringLiteral("left join rota on rota.rotacod = p.locrotacod "), QString(), {}, QStringLiteral("coalesce(p.locrotacod, 0)"));
}

TFiltroSQL SQLConsultaLocalidades(const FiltroConsultaPedido &f, int rota)
{
    // The comparison uses the same coalesce as the route list, so passing the 0 of its no-route
    // row opens the orders behind it.
    return Agrupar(PedidosRota(f, false), QStringLiteral("coalesce(p.loccod, 0) as loccod, coalesce(max(p.locdes), '') as locdes"), QString(),
                   QStringLiteral("where coalesce(p.locrotacod, 0) = :X0"), {rota}, QStringLiteral("coalesce(p.loccod, 0)"));
}

TFiltroSQL SQLConsultaPedidosLocalidade(const FiltroConsultaPedido &f, int localidade)
{
    // The product filter applies at this level, while the route and locality rows are counted
    // without it.
    TFiltroSQL base = PedidosRota(f, true);
    // the sort columns are the program's own, chosen by index
    static const char *const ordens[] = {"p.pvdlanc", "p.pvcadhorario", "p.pvdprog", "p.pvrcaparcod", "p.pvcarcod"};
    // The locality takes the next free number, the current size of the value list, so its value
    // has to be appended after this text is built. The sort index is clamped: -2 sorts by pvdlanc
    // and 9 by pvcarcod. Locality 0 lists the orders without one.
    base.sql = QStringLiteral("select p.*, p.pvvltotalate as valor from (") + base.sql + QStringLiteral(") p where coalesce(p.loccod, 0) = :")
               + QString::number(base.valores.size()) + QStringLiteral(" order by ") + QString::fromLatin1(ordens[qBound(0, f.ordemCarregamento, 4)])
               + (f.crescente ? QString() : QStringLiteral(" desc")) + QStringLiteral(", p.pvcod");
    base.valores << localidade;
    return base;
}
