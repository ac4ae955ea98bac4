/*
 * Gathers everything a text map prints into one TDadosMapaTexto through a series of SELECTs.
 * LerDadosMapaTexto settles the layout, the company and the order selection first, turns the
 * selection into a filter with two bound values and passes it to the readers, which fill the
 * fields. The order matters: the filter copies the company and the codes, so these must be set
 * before it, and the order headings of layout 11 are looked up from the items already read.
 * LerListaCodigosMapa and CarregamentoDisponivelMapa stand apart from that path.
 */
#include "logistics/maps/DadosMapaTexto.h"

#include "logistics/maps/CatalogoMapa.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/Sessao.h"

#include <QRegularExpression>

namespace {

// The orders of the map: by loading or by the list; two values, in this order.
struct TFiltroPedidosMapa {
    QString sql;          // "pvcarcod = :0 and pvempparcod = :1" or the list form
    QVariant codigo;
    int empresa = 0;
    QVariantList valores() const { return {codigo, empresa}; }
};

// Both forms use :0 for the code or the array and :1 for the company, so a query can embed sql and
// bind valores() without knowing which kind of selection it got. A query with further values would
// have to number them from :2.
TFiltroPedidosMapa filtroPedidosMapa(const TDadosMapaTexto &d)
{
    if (d.porPedidos())
        return {QStringLiteral("pvcod = any(:0::integer[]) and pvempparcod = :1"), ArrayInteirosSQL(d.pedidos), d.empresa};
    return {QStringLiteral("pvcarcod = :0 and pvempparcod = :1"), d.carregamento, d.empresa};
}

// Orders and items of sale operations that go on the vehicle.
const QString kJuncaoItensMapa = QStringLiteral(
    " join pvi on pvsta <> 'EX' and pvempparcod = pvipvempparcod and pvcod = pvipvcod and pviqtdeatecar > 0"
    " join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G')");

// The called function only returns a literal, so this global doesn't depend on the order in which
// the globals of other files are initialized.
const QString kJuncaoEmbalagemMapa = JuncaoEmbalagemItemMapa();

QString sn(const QVariant &v) { return ValorTexto(v).trimmed(); }

// Needs d.layout already set, because only layout 1 can turn on qtdeFracionada. The settings come
// from EmpresaAtual even when the map is for a loading of another company.
void lerConfiguracao(TDadosMapaTexto &d)
{
    // The columns are read by position below, so their order is tied to the indexes. With no conf
    // row the list is short, and value() then gives an invalid variant instead of reading out of
    // range.
    const QVariantList c = SelecionarValor(QStringLiteral("select coalesce(confimpsummapsep, ''), coalesce(confimpobsmapsep, ''),"
                                                         " coalesce(confquebraend, ''), coalesce(conf_ordem_map, 0),"
                                                         " coalesce(conf_usa_qtde_frac, '') from conf where confempparcod = :0"),
                                          EmpresaAtual)
                               .toList();
    d.imprimirResumo = sn(c.value(0)) == QLatin1String("S");
    d.imprimirObs = sn(c.value(1)) == QLatin1String("S");
    d.quebrarEndereco = sn(c.value(2)) == QLatin1String("S");
    d.qtdeFracionada = d.layout == 1 && sn(c.value(4)) == QLatin1String("S");
    d.ordemDescricao = ValorInteiro(c.value(3)) == 1;
}

// Computes the totals for both kinds of selection, then splits. An order list takes its time and
// payment plan from the lowest order code and leaves the vehicle fields empty; a loading reads its
// car row and then the vehicle.
void lerCarregamento(TDadosMapaTexto &d, const TFiltroPedidosMapa &f)
{
    // value, weight and volume of what goes on the vehicle: the loading's orders, or the
    // orders of the list
    const QVariantList t = SelecionarValor(QStringLiteral("select coalesce(sum(coalesce(nullif(pvivvate, 0), pvivlven) * pviqtdeatecar), 0),"
                                                          " coalesce(sum(coalesce(uvepesobruto, 0) * pviqtdeatecar), 0),"
                                                          " coalesce(sum(coalesce(uvevolume, 0) * pviqtdeatecar), 0)"
                                                          " from pv %1 %2 where %3")
                                               .arg(kJuncaoItensMapa, kJuncaoEmbalagemMapa, f.sql),
                                           f.valores())
                               .toList();
    // An item whose pvivvate is 0 or null is valued at pvivlven: pvivvate 0, pvivlven 10 and
    // pviqtdeatecar 3 add 30, while pvivvate 8 would add 24. An item without a packaging row still
    // counts in the value, thanks to the left join, and adds 0 to weight and volume.
    d.valor = ValorDecimal(t.value(0));
    d.peso = ValorDecimal(t.value(1));
    d.volume = ValorDecimal(t.value(2));
    if (d.porPedidos()) {
        // Both times are candidates; the kind of heading only decides which is tried first, and
        // the other one stands in when that is null.
        const QVariantList p = SelecionarValor(QStringLiteral("select pvcod, %1, coalesce(pvplpgcod, 0) from pv"
                                                             " where pvcod = any(:0::integer[]) and pvempparcod = :1 order by pvcod limit 1")
                                                   .arg(d.cabecalhoGerenciador ? QStringLiteral("coalesce(pvcadhorario, pvdlanc)")
                                                                               : QStringLiteral("coalesce(pvdlanc, pvcadhorario)")),
                                              QVariantList{ArrayInteirosSQL(d.pedidos), d.empresa})
                                   .toList();
        d.primeiroPedido = ValorInteiro(p.value(0));
        d.dataHoraCarregamento = p.value(1).toDateTime();
        d.planoPrimeiroPedido = ValorInteiro(p.value(2));
        return;
    }
    // the MT history row: the first (layouts 0 to 2) or the newest (layouts 3 and 11); a
    // loading without one has the time it was made
    const QString momento = (d.layout == 3 || d.layout == 11) ? QStringLiteral("max") : QStringLiteral("min");
    // An aggregate over no rows gives null, which is what lets coalesce fall to carcadhorario.
    const QVariantList c = SelecionarValor(
        QStringLiteral("select coalesce(carveicod, 0),"
                       " coalesce((select %1(carsdhi) from cars where carscarsta = 'MT' and carscarcod = carcod and carscarempparcod = carempparcod),"
                       "          carcadhorario)"
                       " from car where carcod = :0 and carempparcod = :1")
            .arg(momento),
        QVariantList{d.carregamento, d.empresa})
                                .toList();
    d.dataHoraCarregamento = c.value(1).toDateTime();
    // A loading with no vehicle code searches for code 0. If no row comes back, the value() calls
    // below still stay in range.
    const QVariantList v = SelecionarValor(QStringLiteral("select veides, veiplaca from vei where veicod = :0"), ValorInteiro(c.value(0))).toList();
    d.veides = ValorTexto(v.value(0)).trimmed();
    d.veiplaca = ValorTexto(v.value(1)).trimmed();
}

// Fills linhaBL only when at least one selected order has pvca 'BL'; otherwise the line stays
// empty and the invoice queries are skipped. The lowest invoice number supplies the line, so a
// single line stands for the whole selection.
void lerCliente(TDadosMapaTexto &d, const TFiltroPedidosMapa &f)
{
    d.clienteBL = ExisteRegistro(QStringLiteral("select 1 from pv where ") + f.sql + QStringLiteral(" and pvca = 'BL' limit 1"), f.valores());
    if (!d.clienteBL) return;
    QVariantList n;
    if (d.porPedidos())
        n = SelecionarValor(QStringLiteral("select pardes, nfippcod, nfnum, nfserie from nfi join nf on nfcod = nfinfcod"
                                           " join par on parcod = nfparcod"
                                           " where nfippcod = any(:0::integer[]) and nfempparcod = :1 order by nfnum limit 1"),
                            f.valores())
                .toList();
    else
        n = SelecionarValor(QStringLiteral("select pardes, pvcod, nfnum, nfserie from nf join pv on nfpvcarcod = :0 and nfempparcod = :1"
                                           " and nfpvcarcod = pvcarcod and nfempparcod = pvempparcod join par on parcod = nfparcod"
                                           " order by nfnum, pvcod limit 1"),
                            f.valores())
                .toList();
    // printed at the counter's save, before any invoice: the order's own customer and code
    if (ValorInteiro(n.value(1)) <= 0 && d.porPedidos())
        n = SelecionarValor(QStringLiteral("select coalesce(nullif(trim(pvnomecliente), ''), pardes), pvcod, 0, '' from pv join par on parcod = pvcliparcod"
                                           " where pvcod = any(:0::integer[]) and pvempparcod = :1 order by pvcod limit 1"),
                            f.valores())
                .toList();
    // An order list without an invoice arrives here with the fallback's row: for order 15 the line
    // shows "Pedido: 15" and invoice number 0.
    d.linhaBL = QStringLiteral("Cliente: %1   Pedido: %2   Nota Fiscal: %3-%4")
                    .arg(ValorTexto(n.value(0)).trimmed())
                    .arg(ValorInteiro(n.value(1)))
                    .arg(ValorInteiro(n.value(2)))
                    .arg(ValorTexto(n.value(3)).trimmed());
}

// Reads one line for each combination of product, packaging, unit and multiplier, with the
// quantity summed over the selected orders. Layout 11 adds the order code to the select, the
// grouping and the sort, so a product sold in two orders gives two lines there and can give one
// elsewhere.
void lerItens(TDadosMapaTexto &d, const TFiltroPedidosMapa &f)
{
    const bool ordemDescricao = d.ordemDescricao;
    const bool porPedido = d.layout == 11;
    // PostgreSQL resolves a bare name in "order by" to the select's output column first, so prodes
    // sorts by the description built in the select, not by the product's own column.
    QString ordem = ordemDescricao ? QStringLiteral(" order by estend, prodes, procod") : QStringLiteral(" order by estend, proref, prodes, procod");
    // pvcod has to lead here, because lerCabecalhosPedido relies on the items of an order standing
    // together.
    if (porPedido) ordem = ordemDescricao ? QStringLiteral(" order by pvcod, estend, prodes, procod") : QStringLiteral(" order by pvcod, estend, proref, prodes, procod");
    // Layouts 0 and 4 select constant zeros, so f_vv isn't called for their rows, yet both columns
    // still exist for the loop below.
    const bool precos = d.layout != 0 && d.layout != 4;
    // arg() matches its arguments to the placeholder numbers, not to their place in the text. %3
    // must stay before %7, since the catalogue joins refer to pvi. For fr, proqem 12 with
    // pviuvemult 1 gives "(FRACIONADO)", while a null proqem gives blank. precomedio is the plain
    // mean over the item rows: pvivvate 10 and 20 give 15, whatever the quantities.
    const QString sql =
        QStringLiteral("select %1 pviprocod as procod, %6 as prodes,"
                       " sum(pviqtdeatecar) as qtde, coalesce(estend, '') as estend, coalesce(proref, '') as proref,"
                       " coalesce(pviuveun, '') as proun,"
                       " cast(case when coalesce(proqem, pviuvemult) <> pviuvemult then '(FRACIONADO)' else '' end as varchar(14)) as fr,"
                       " %2"
                       " from pv %3"
                       " %7"
                       " where %4"
                       " group by %5 pviprocod, pvipvempparcod, pviuvessegcod, segdes, marcasdes, ssegdes, prodes, uve.uvedes, estend, proref,"
                       " pviuveun, proqem, pviuvemult")
            .arg(porPedido ? QStringLiteral("pvcod,") : QString(),
                 precos ? QStringLiteral("coalesce(f_vv(pvipvempparcod, pviprocod, pviuvessegcod, 'LP', 0, 0, 4, 5), 0) as preco,"
                                         " sum(pvivvate) / count(pviprocod) as precomedio")
                        : QStringLiteral("0 as preco, 0 as precomedio"),
                 kJuncaoItensMapa, f.sql, porPedido ? QStringLiteral("pvcod,") : QString(), DescricaoItemMapa(), JuncaoCatalogoItemMapa()) +
        ordem;
    auto q = AbrirConsulta(sql, f.valores());
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemMapaTexto i;
        // The column is in the select only for layout 11; asking for it in another layout would
        // name a column that the query doesn't return.
        if (porPedido) i.pvcod = q->inteiro(QStringLiteral("pvcod"));
        i.procod = q->inteiro(QStringLiteral("procod"));
        i.prodes = q->texto(QStringLiteral("prodes")).trimmed();
        i.qtde = q->decimal(QStringLiteral("qtde"));
        i.estend = q->texto(QStringLiteral("estend")).trimmed();
        i.proref = q->texto(QStringLiteral("proref")).trimmed();
        i.proun = q->texto(QStringLiteral("proun")).trimmed();
        i.fr = q->texto(QStringLiteral("fr")).trimmed();
        i.preco = q->decimal(QStringLiteral("preco"));
        i.precomedio = q->decimal(QStringLiteral("precomedio"));
        d.itens << i;
    }
}

// Makes three separate reads with the same filter, but they don't take the same orders. Routes and
// localities require a sale operation and, through inner joins, a customer with a locality; the
// notes only require that the order isn't 'EX'.
void lerRotasNotasLocalidades(TDadosMapaTexto &d, const TFiltroPedidosMapa &f)
{
    // The grouping lists a route once however many orders share it. An order whose locality has no
    // route adds nothing.
    auto r = AbrirConsulta(QStringLiteral("select rotacod, rotades from pv join cli on pvsta <> 'EX' and pvcliparcod = cliparcod"
                                          " join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G')"
                                          " join loc on cliloccod = loccod join rota on locrotacod = rotacod where ") +
                               f.sql + QStringLiteral(" group by rotacod, rotades order by rotades, rotacod"),
                           f.valores());
    for (r->primeiro(); !r->eof(); r->proximo()) d.rotas << r->texto(QStringLiteral("rotades")).trimmed();

    // layout 4 prints the map notes of the orders, the others their notes
    const QString coluna = d.layout == 4 ? QStringLiteral("pvobsmap") : QStringLiteral("pvobs");
    // An order with a null note still gives an entry, with empty text, so an entry in notas
    // doesn't mean that there is something to print.
    auto n = AbrirConsulta(QStringLiteral("select pvcod, coalesce(%1, '') as obs from pv where pvsta <> 'EX' and ").arg(coluna) + f.sql +
                               QStringLiteral(" order by pvcod"),
                           f.valores());
    for (n->primeiro(); !n->eof(); n->proximo()) d.notas << qMakePair(n->inteiro(QStringLiteral("pvcod")), n->texto(QStringLiteral("obs")));

    // The items are summed per order inside the lateral, before the grouping by locality. Joining
    // pvi directly would repeat the order for each item, and an order with 3 items would count as
    // 3. Because of the left join on true, an order with no item to load still counts and adds 0
    // to value and weight.
    auto l = AbrirConsulta(
        QStringLiteral("select loccod, coalesce(locdes, '') as locdes, coalesce(munufsigla, '') as uf, count(pvcod) as qtdepedidos,"
                       " count(cliparcod) as qtdeentregas, coalesce(sum(i.valor), 0) as valor, coalesce(sum(i.peso), 0) as peso"
                       " from pv join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G')"
                       " join cli on cliparcod = pvcliparcod join loc on loccod = cliloccod left join mun on muncod = locmuncod"
                       " left join lateral (select sum(coalesce(pvivlven, 0) * pviqtdeatecar) as valor, sum(coalesce(uvepesobruto, 0) * pviqtdeate) as peso"
                       "                      from pvi %1 where pvipvcod = pvcod and pvipvempparcod = pvempparcod and pviqtdeatecar > 0) i on true"
                       " where pvsta <> 'EX' and ")
                .arg(kJuncaoEmbalagemMapa) +
            f.sql + QStringLiteral(" group by loccod, locdes, munufsigla order by loccod"),
        f.valores());
    // The braces fill the struct by position, so this list must follow the member order of
    // TLocalidadeMapaTexto.
    for (l->primeiro(); !l->eof(); l->proximo())
        d.localidades << TLocalidadeMapaTexto{l->inteiro(QStringLiteral("loccod")),      l->texto(QStringLiteral("locdes")).trimmed(),
                                              l->texto(QStringLiteral("uf")).trimmed(),  l->inteiro(QStringLiteral("qtdepedidos")),
                                              l->inteiro(QStringLiteral("qtdeentregas")), l->decimal(QStringLiteral("valor")),
                                              l->decimal(QStringLiteral("peso"))};
}

// Works from d.itens, so it must run after lerItens, and only orders that have item lines get a
// heading.
void lerCabecalhosPedido(TDadosMapaTexto &d)
{
    // Comparing with the last code is enough to drop repeats because the items come sorted by
    // pvcod: 5, 5, 7 gives 5, 7.
    QList<int> codigos;
    for (const TItemMapaTexto &i : d.itens)
        if (codigos.isEmpty() || codigos.last() != i.pvcod) codigos << i.pvcod;
    auto q = AbrirConsulta(QStringLiteral("select pvcod, loccod, locdes, r.parcod as rcacod, r.pardes as rcades, c.parcod as clicod,"
                                          " c.pardes as clides, c.parfan as clifan from pv"
                                          " join par r on pvparcod = r.parcod join par c on pvcliparcod = c.parcod"
                                          " join cli on cliparcod = pvcliparcod join loc on loccod = cliloccod"
                                          " where pvcod = any(:0::integer[]) and pvempparcod = :1"),
                           QVariantList{ArrayInteirosSQL(codigos), EmpresaAtual});
    // The inner joins drop an order that lacks its pvparcod partner, customer or locality. Such an
    // order has no entry in the map, so a lookup must allow for a missing key.
    for (q->primeiro(); !q->eof(); q->proximo())
        d.cabecalhosPedido.insert(q->inteiro(QStringLiteral("pvcod")),
                                  TPedidoMapaTexto{q->inteiro(QStringLiteral("loccod")), q->texto(QStringLiteral("locdes")).trimmed(),
                                                   q->inteiro(QStringLiteral("rcacod")), q->texto(QStringLiteral("rcades")).trimmed(),
                                                   q->inteiro(QStringLiteral("clicod")), q->texto(QStringLiteral("clides")).trimmed(),
                                                   q->texto(QStringLiteral("clifan")).trimmed()});
}

} // namespace

// "((12, 13))" loses both pairs of parentheses and gives 12 and 13. Order, repeats and zeros are
// kept. Blank text or "()" gives an empty list without raising; it is LerDadosMapaTexto that
// refuses an empty order list.
QList<int> LerListaCodigosMapa(const QString &texto)
{
    QString t = texto.trimmed();
    while (t.startsWith(u'(') && t.endsWith(u')')) t = t.mid(1, t.size() - 2).trimmed();
    QList<int> codigos;
    if (t.isEmpty()) return codigos;
    for (const QString &parte : t.split(u',')) {
        bool ok = false;
        const int c = parte.trimmed().toInt(&ok);
        // toInt also fails on an empty part and on a number too large for int, so "1,,2" raises.
        // The message quotes the whole text, not just the bad part.
        if (!ok) throw Excecao(QStringLiteral("Lista de códigos inválida: \"%1\".").arg(texto));
        codigos << c;
    }
    return codigos;
}

// A code that doesn't exist, or that belongs to another company, gives false just as the three
// excluded statuses do.
bool CarregamentoDisponivelMapa(int carregamento, int empresa)
{
    return ExisteRegistro(QStringLiteral("select carcod from car where carcod = :0 and carsta not in ('EX','AT','EF') and carempparcod = :1"),
                          QVariantList{carregamento, empresa});
}

TDadosMapaTexto LerDadosMapaTexto(int layout, int empresa, int carregamento, const QList<int> &pedidos, bool cabecalhoGerenciador)
{
    TDadosMapaTexto d;
    d.layout = layout;
    d.cabecalhoGerenciador = cabecalhoGerenciador;
    // Any code below 1 is stored as 0, so -3 selects the order list just as 0 does.
    d.carregamento = carregamento < 1 ? 0 : carregamento;
    d.pedidos = pedidos;
    if (d.porPedidos()) {
        // This is checked before the first query, so an empty list costs no database access.
        if (pedidos.isEmpty()) throw Excecao(QStringLiteral("Nenhum pedido informado para o mapa de separação."));
        // An order list is read in the current company; the empresa argument counts only for a
        // loading.
        d.empresa = EmpresaAtual;
    } else {
        d.empresa = empresa;
    }
    lerConfiguracao(d);
    d.nomeEmpresa = NomeEmpresa();
    d.usuario = UsuarioLogado.toUpper();
    // The filter holds copies, so a later change to d.empresa, d.carregamento or d.pedidos
    // wouldn't reach the queries.
    const TFiltroPedidosMapa f = filtroPedidosMapa(d);
    lerCliente(d, f);
    lerCarregamento(d, f);
    // Sums the same rows as d.peso, but with no coalesce around the sum, so a selection without
    // items hands ValorDecimal a null here.
    d.pesoBruto = ValorDecimal(SelecionarValor(QStringLiteral("select sum(pviqtdeatecar * coalesce(uvepesobruto, 0)) from pv") + kJuncaoItensMapa +
                                                   kJuncaoEmbalagemMapa + QStringLiteral(" where ") + f.sql,
                                               f.valores()));
    lerRotasNotasLocalidades(d, f);
    lerItens(d, f);
    if (layout == 11) lerCabecalhosPedido(d);
    d.emissao = DataHoraServidor();
    return d;
}
