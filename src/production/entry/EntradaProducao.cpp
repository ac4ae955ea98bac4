/*
 * Loads a production order with its items and lots, posts what was produced and lost as stock,
 * lot, cost and history changes, and can reverse it all again. Abrir fills a TEntradaProducao, the
 * caller puts the new quantities in it (lots through IncluirLote), and Gravar validates and posts
 * it. Gravar refuses when the stored totals differ from those Abrir read, so each save needs a
 * freshly opened structure. Estornar takes its amounts from the database and requires status PD.
 * Both lock the order row, then the stock rows in product order, before any movement, and both
 * recompute the reservation once the order's totals are written.
 */
#include "production/entry/EntradaProducao.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/AtualizacaoEntrada.h"

#include <QMap>

namespace {

// The QVariant holds the Decimal itself, so no digits are lost through a double on the way to a
// parameter.
QVariant DecEntrada(const Decimal &d) { return QVariant::fromValue(d); }
// Text for messages; the values compared and posted keep their full precision.
QString NumEntrada(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// The casts fix the argument types PostgreSQL uses to find the function. MovimentarEstoque fills
// the placeholders by position, and TMovimentosEntrada::lancar calls the same function from its
// own statement, so a changed signature must be followed in both.
const QString kSqlEstmv = QStringLiteral(
    "select f_insert_estmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),cast(:6 as text),cast(:7 as text),"
    "cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12,:13,:14,cast(:15 as text));");
// Unlike the stock call, the lot code sits at :6, between the multiplier and the direction, which
// shifts the later parameters by one.
const QString kSqlEstlotemv = QStringLiteral(
    "select f_insert_estlotemv(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric),:6, cast(:7 as text), "
    "cast(:8 as text), cast(:9 as numeric),cast(:10 as text), cast(:11 as text), :12, :13) ");
// The packaging a movement is posted in, taken from uve or, for lots being reversed, from the
// opilote row. It is initialised by position, so the member order matters: swapping the two texts
// would still compile.
struct EmbalagemEntrada {
    int uvecod = 0;
    QString uvedes, uveun;
    // Base units in one packaging. Zero counts as 1 when Estornar compares with the stock, but
    // goes unchanged into the movement.
    Decimal uvemult;
};

// Posts a single movement, "E" into stock or "S" out of it. The quantity is counted in packagings
// of u, not in base units. Estornar uses it item by item, while Gravar groups its movements in
// TMovimentosEntrada.
void MovimentarEstoque(int empresa, int produto, const EmbalagemEntrada &u, const QString &direcao, const Decimal &qtde, const QString &origem,
                       const QString &historico, int documento, const QVariant &funcionario)
{
    // The company goes in twice, as :0 and again as :13.
    ExecutarComando(kSqlEstmv, {empresa, produto, u.uvecod, u.uvedes, u.uveun, DecEntrada(u.uvemult), direcao, QStringLiteral("G"), DecEntrada(qtde), origem,
                                historico, documento, funcionario, empresa, 0, QStringLiteral("ENTRADA PRODUCAO")});
}

// Posts the movement of one lot. The product's own stock movement is posted separately by both
// callers, so this call does not replace it.
void MovimentarLote(int empresa, int produto, const EmbalagemEntrada &u, int lote, const QString &direcao, const Decimal &qtde, const QString &origem,
                    const QString &historico, int documento, const QVariant &funcionario)
{
    ExecutarComando(kSqlEstlotemv, {empresa, produto, u.uvecod, u.uvedes, u.uveun, DecEntrada(u.uvemult), lote, direcao, QStringLiteral("G"), DecEntrada(qtde),
                                    origem, historico, documento, funcionario});
}

// The materials of an item with their packaging of type "P".
struct MaterialItemEntrada {
    int procod = 0;
    // Quantity for one composition; the caller multiplies it by the number of compositions.
    Decimal qtde;
    EmbalagemEntrada u;
};

// Lists the materials one item consumes, for the reversal. The inner join leaves out a material
// that has no packaging of type "P".
QList<MaterialItemEntrada> MateriasItem(int opcod, int produto)
{
    // Ordering by material puts its repeated rows next to each other, which the duplicate test in
    // the loop relies on.
    auto q = AbrirConsulta(QStringLiteral("select opimp.*,uve.* from opimp join uve on opimpprocod = uveprocod and uvetipo     = 'P' "
                                          "where opimpopiopcod       = :0 and opimpopiprocod      = :1 order by opimpprocod"),
                           {opcod, produto});
    QList<MaterialItemEntrada> lista;
    for (; !q->eof(); q->proximo()) {
        // A material with two packagings of type "P" comes back as two rows. Keeping one of them
        // stops its quantity from being returned to stock twice.
        if (!lista.isEmpty() && lista.last().procod == q->inteiro(QStringLiteral("opimpprocod"))) continue;
        MaterialItemEntrada m;
        m.procod = q->inteiro(QStringLiteral("opimpprocod"));
        m.qtde = q->decimal(QStringLiteral("opimpqtde"));
        m.u = {q->inteiro(QStringLiteral("uvecod")), q->texto(QStringLiteral("uvedes")), q->texto(QStringLiteral("uveun")),
               q->decimal(QStringLiteral("uvemult"))};
        lista << m;
    }
    return lista;
}

// The stock movements of a run of items, in one statement and in the order the items would
// post them one by one: per item its finished units in ("E", when it produced), then the
// materials of the compositions produced now out, then those of the compositions lost now, each
// list of materials by product (only those with a quantity, each with its first packaging of
// type "P"). A material's reservation is not touched here: the save recomputes the reservation
// of every material of the order at its end (f_tratar_reserva).
class TMovimentosEntrada {
public:
    // Keeps a reference to the entry, not a copy, so the entry must outlive this object.
    TMovimentosEntrada(const TEntradaProducao &e, const QString &origem, const QVariant &funcionario)
        : m_e(e), m_origem(origem), m_funcionario(funcionario) {}
    // Appends one value to each of the eight lists. Leaving one out would shift its later values
    // onto the wrong items, because lancar pairs the lists by position.
    void adicionar(const TItemEntradaProducao &i)
    {
        // opiqtdeperda is the running total of losses, so the difference is what this entry loses:
        // 2 stored and 5 informed post 3.
        const Decimal perdidas = i.opiqtdeperda - i.perdaAnterior;
        // An item with nothing produced and nothing newly lost causes no movement.
        if (i.qtde <= Decimal(0) && perdidas <= Decimal(0)) return;
        m_produtos << QString::number(i.procod);
        m_uvecod << QString::number(i.uvecod);
        m_uvedes << i.uvedes;
        m_uveun << i.uveun;
        m_uvemult << i.uvemult.paraTexto();
        // Finished units, not compositions: 3 compositions that give 12 units each enter as 36.
        // With losses alone the value is "0", which the statement filters out.
        m_entrada << (i.qtde > Decimal(0) ? (i.opiproacabqtde * i.qtde).paraTexto() : QStringLiteral("0"));
        m_produzidas << i.qtde.paraTexto();
        m_perdidas << perdidas.paraTexto();
    }
    // Posts the items added so far.
    void lancar()
    {
        // Makes extra calls harmless, which Gravar counts on when it calls this before each lot
        // and again at the end.
        if (m_produtos.isEmpty()) return;
        // unnest turns the lists back into rows and ordinality numbers them as ordem. Step 0 is
        // the finished goods, 1 the materials of produced compositions, 2 those of lost ones. With
        // 10 produced, 2 newly lost and 3 of a material per composition, it posts "S" 30 and then
        // "S" 6. distinct on with its order by keeps the packaging with the lowest uvecod, and c.n
        // > 0 drops a step without quantity.
        ExecutarComando(QStringLiteral(
                            "with i as (select * from unnest(cast(:0 as integer[]), cast(:1 as integer[]), cast(:2 as text[]), cast(:3 as text[]), "
                            "cast(:4 as numeric[]), cast(:5 as numeric[]), cast(:6 as numeric[]), cast(:7 as numeric[])) with ordinality "
                            "as i (procod, uvecod, uvedes, uveun, uvemult, entrada, produzidas, perdidas, ordem)), "
                            "m as (select i.ordem, 0 as passo, i.procod as produto, i.uvecod, i.uvedes, i.uveun, i.uvemult, 'E' as natureza, "
                            "i.entrada as qtde, cast(:8 as text) as historico from i where i.entrada > 0 "
                            "union all "
                            "select i.ordem, c.passo, x.opimpprocod, x.uvecod, x.uvedes, x.uveun, x.uvemult, 'S', c.n * x.opimpqtde, cast(:9 as text) "
                            "from i cross join lateral (values (1, i.produzidas), (2, i.perdidas)) as c (passo, n) "
                            "cross join lateral (select distinct on (m.opimpprocod) m.opimpprocod, m.opimpqtde, u.uvecod, u.uvedes, u.uveun, u.uvemult "
                            "from opimp m join uve u on u.uveprocod = m.opimpprocod and u.uvetipo = 'P' where m.opimpopiopcod = :10 "
                            "and m.opimpopiprocod = i.procod and m.opimpqtde > 0 order by m.opimpprocod, u.uvecod) x where c.n > 0) "
                            "select f_insert_estmv(:11, m.produto, m.uvecod, cast(m.uvedes as text), cast(m.uveun as text), cast(m.uvemult as numeric), "
                            "m.natureza, 'G', m.qtde, cast(:12 as text), m.historico, :13, :14, :15, 0, 'ENTRADA PRODUCAO') "
                            "from m order by m.ordem, m.passo, m.produto"),
                        {ArrayTextosSQL(m_produtos), ArrayTextosSQL(m_uvecod), ArrayTextosSQL(m_uvedes), ArrayTextosSQL(m_uveun),
                         ArrayTextosSQL(m_uvemult), ArrayTextosSQL(m_entrada), ArrayTextosSQL(m_produzidas), ArrayTextosSQL(m_perdidas),
                         QStringLiteral("LANCAMENTO DE ENTRADA DE PRODUCAO"), QStringLiteral("LANCAMENTO ENTRADA DE PRODUCAO - Saida de Materia Prima"),
                         m_e.opcod, m_e.empresa, m_origem, m_e.opcod, m_funcionario, m_e.empresa});
        // Emptied once posted, so that the next call does not post the same items again.
        for (QStringList *l : {&m_produtos, &m_uvecod, &m_uvedes, &m_uveun, &m_uvemult, &m_entrada, &m_produzidas, &m_perdidas}) l->clear();
    }

private:
    const TEntradaProducao &m_e;
    QString m_origem;
    QVariant m_funcionario;
    // Parallel lists: position k in all eight belongs to the same item. The numbers are kept as
    // text and cast to their types in the statement.
    QStringList m_produtos, m_uvecod, m_uvedes, m_uveun, m_uvemult, m_entrada, m_produzidas, m_perdidas;
};

// Spreads the cost of the whole ordered quantity over what was really produced, so losses raise
// the unit cost. Gravar calls it when an entry completes the item.
void AtualizarCustoProduto(const TEntradaProducao &e, const TItemEntradaProducao &i)
{
    // Compositions produced by all entries, this one included; losses are not counted.
    const Decimal p = i.ateAnterior + i.qtde;
    if (p <= Decimal(0)) return;   // everything lost: no entry value, costs untouched
    // the stock row's costs are per base unit: a composition gives opiproacabqtde units, and
    // the order's costs are those of one composition (custo is already one unit's)
    const Decimal acabados = i.opiproacabqtde > Decimal(0) ? i.opiproacabqtde : Decimal(1);
    // Value of one finished unit: at 6.00 each, with 100 ordered and 80 produced, 6.00 * 100 / 80
    // = 7.5000.
    const Decimal x = (i.custo * i.opiqtde / p).arredondado(4);
    // Here the order's cost is for a composition, so the units per composition also divide: 120.00
    // * 100 / (80 * 12) = 12.5000.
    const Decimal y = (i.opicustocompra * i.opiqtde / (p * acabados)).arredondado(4);
    const Decimal z = (i.opicustoreal * i.opiqtde / (p * acabados)).arredondado(4);
    auto q = AbrirConsulta(QStringLiteral("select estqtde,estcustocompra,estcustoreal from est where estprocod = :0 and estempparcod = :1 for update"),
                           {i.procod, e.empresa});
    // Without a stock row the three values count as zero, and the update below then matches no row
    // either.
    const Decimal s = q->eof() ? Decimal(0) : q->decimal(QStringLiteral("estqtde"));
    const Decimal c = q->eof() ? Decimal(0) : q->decimal(QStringLiteral("estcustocompra"));
    const Decimal r = q->eof() ? Decimal(0) : q->decimal(QStringLiteral("estcustoreal"));
    // the averages weigh the stock's units with the units the ordered compositions give
    const Decimal medioCompra = EntradaProducao::CustoMedio(s, c, x, i.opiqtde * acabados);
    const Decimal medioReal = EntradaProducao::CustoMedio(s, r, x, i.opiqtde * acabados);
    // Registers the order as the product's last entry: its code as the document number, "OP" as
    // the series, and the last-entry quantity in finished units. The freight, tax and credit
    // values of the previous entry are zeroed so that they do not stay beside the new one. estqtde
    // is not set here, since the movements change it.
    ExecutarComando(QStringLiteral("update est set estcustocompra = :0, estcustoreal = :1, ESTDTULTENTR = now(), ESTQTDEULTENTR = :2, "
                                   "ESTNFULTENTR = :3, ESTSERIEULTENTR = 'OP', ESTVLNFULTENTR = :4, ESTFORPARCODULTENTR = :5, "
                                   "estcustocompramedio = :6, estcustorealmedio = :7, estvlfreteultentr = 0, estvlipiultentr = 0, "
                                   "estvloutrosultentr = 0, estvlstultentr = 0, estvlcredicmsultentr = 0, estperccredicmsultentr = 0 "
                                   "where estprocod = :8 and estempparcod = :9"),
                    {DecEntrada(y), DecEntrada(z), DecEntrada(i.qtde * acabados), e.opcod, DecEntrada(x), e.empresa, DecEntrada(medioCompra), DecEntrada(medioReal), i.procod, e.empresa});
}

} // namespace

// Position of the product in itens, or -1. Abrir uses it to keep one item per product.
int TEntradaProducao::IndiceItem(int procod) const
{
    for (int k = 0; k < itens.size(); ++k)
        if (itens[k].procod == procod) return k;
    return -1;
}

// Product, packaging and lot identify an entry together, so the same lot in another packaging is a
// separate one. With the order code, these are the columns on which Gravar's insert into opilote
// detects a conflict.
int TEntradaProducao::IndiceLote(int procod, int uvecod, int lotecod) const
{
    for (int k = 0; k < lotes.size(); ++k)
        if (lotes[k].procod == procod && lotes[k].uvecod == uvecod && lotes[k].lotecod == lotecod) return k;
    return -1;
}

namespace EntradaProducao {

// The argument order changes on the way: this function takes the entry's cost before its quantity,
// the policy takes the quantity first.
Decimal CustoMedio(const Decimal &estoque, const Decimal &custoAtual, const Decimal &custoEntrada, const Decimal &qtdeEntrada)
{
    return TPoliticaCustoMedio(estoque, custoAtual).CalcularCustoMedio(qtdeEntrada, custoEntrada);
}

// Converts a typed quantity by dividing it by the multiplier: "24" with multiplier 12 gives 2.
Decimal CalcularQuantidade(const QString &digitada, const Decimal &multiplicador)
{
    QString t = digitada.trimmed();
    // Dots are taken as thousands separators, so "1.250" is read as 1250.
    t.remove(u'.');
    Decimal q;
    // Text that is not a number counts as zero and raises no error.
    if (!Decimal::tentarLer(t, q)) q = Decimal(0);
    // A zero multiplier divides by 1, which avoids a division by zero.
    return q / (multiplicador.ehZero() ? Decimal(1) : multiplicador);
}

// Reads without locking; changes made by others in the meantime are caught when Gravar compares
// the totals. If the company has no such order, the result comes back with no field filled in.
TEntradaProducao Abrir(int opcod, int empresa)
{
    TEntradaProducao e;
    // The left join keeps the order even when opcadusuparcod matches no row in par.
    auto o = AbrirConsulta(QStringLiteral("select op.*, pardes from op left join par on parcod = opcadusuparcod where opcod=:0  and opempparcod=:1"),
                           {opcod, empresa});
    if (o->eof()) return e;
    e.opcod = opcod;
    e.empresa = empresa;
    e.opsta = o->texto(QStringLiteral("opsta")).trimmed();
    e.opcadusuparcod = o->inteiro(QStringLiteral("opcadusuparcod"));
    e.funcionario = o->texto(QStringLiteral("pardes"));
    e.opcadhorario = o->dataHora(QStringLiteral("opcadhorario"));
    // The second copy lets Gravar tell whether the text was edited.
    e.obs = e.obsCarregada = o->texto(QStringLiteral("opobsentrada"));
    // custo is the cost of one finished unit: the item's cost items plus its materials at their
    // current estcustoreal in the same company, each divided by the units per composition. Cost
    // items of 24.00 and materials of 96.00 over 12 units give 2.00 + 8.00 = 10.00. Selecting cod
    // next to the value keeps two cost items of equal value from merging under distinct. The
    // filter on estpro leaves out an item that has no stock row in this company.
    auto q = AbrirConsulta(QStringLiteral(
        "select opi.*,prodes,uvedes,uveun,uvecod,proref,opiqtdeperda as opiqtdeperdaanterior,opiqtdeate as opiqtdeateanterior,"
        "estpro.estusacontrolelote as usacontrolelote,uvemult,"
        "round((select cast(sum(custo) as numeric(14,4)) from("
        " select distinct opiicpicpcod as cod,opiicpicpv/opiproacabqtde as custo from opiicp"
        "  where opiicpopiopcod = opiopcod and opiicpopiprocod = opiprocod"
        " union"
        " select distinct opimpprocod as cod,(estcustoreal*opimpqtde)/opiproacabqtde as custo from opimp"
        "  join est estmp on estmp.estprocod = opimpprocod"
        "  where opimpopiopcod = opiopcod and opimpopiprocod = opiprocod and estmp.estempparcod = estpro.estempparcod"
        ") as tab),2) as custo "
        "from opi left join pro on opiprocod = procod left join uve on uveprocod = procod and uvetipo = 'P' "
        "left join est estpro on estpro.estprocod = procod "
        "where opiopcod = :0 and estpro.estempparcod = :1 order by prodes, opiprocod"),
        {opcod, empresa});
    for (; !q->eof(); q->proximo()) {
        TItemEntradaProducao i;
        i.procod = q->inteiro(QStringLiteral("opiprocod"));
        // A product with several packagings of type "P" comes back once for each; the first row is
        // the one kept.
        if (e.IndiceItem(i.procod) >= 0) continue;
        i.prodes = q->texto(QStringLiteral("prodes"));
        i.uvedes = q->texto(QStringLiteral("uvedes"));
        i.uveun = q->texto(QStringLiteral("uveun"));
        i.proref = q->texto(QStringLiteral("proref")).trimmed();
        i.uvecod = q->inteiro(QStringLiteral("uvecod"));
        i.uvemult = q->decimal(QStringLiteral("uvemult"));
        i.controlaLote = q->texto(QStringLiteral("usacontrolelote")).trimmed() == QLatin1String("S");
        i.custo = q->decimal(QStringLiteral("custo"));
        i.opiqtde = q->decimal(QStringLiteral("opiqtde"));
        i.opiproacabqtde = q->decimal(QStringLiteral("opiproacabqtde"));
        // Later code multiplies and divides by this value, so zero or less becomes 1. Estornar
        // applies the same rule, so both directions count the same units.
        if (i.opiproacabqtde <= Decimal(0)) i.opiproacabqtde = Decimal(1);
        i.opicustocompra = q->decimal(QStringLiteral("opicustocompra"));
        i.opicustoreal = q->decimal(QStringLiteral("opicustoreal"));
        // Kept as read: Gravar adds this entry's quantity to it and also uses it to detect an
        // entry made elsewhere.
        i.ateAnterior = q->decimal(QStringLiteral("opiqtdeateanterior"));
        // Both start equal, so the entry has no new loss until opiqtdeperda is raised.
        i.perdaAnterior = i.opiqtdeperda = q->decimal(QStringLiteral("opiqtdeperdaanterior"));
        e.itens << i;
    }
    // Lots already entered for the order, in all its items; a lot missing from lote is still
    // listed.
    auto l = AbrirConsulta(QStringLiteral("select opilote.*, lotedes, lotepartida from opilote left join lote on lotecod = opilotelotecod "
                                          "where opiloteopcod = :0 order by opiloteprocod, opilotelotecod"),
                           opcod);
    for (; !l->eof(); l->proximo()) {
        TLoteEntradaProducao t;
        t.procod = l->inteiro(QStringLiteral("opiloteprocod"));
        t.uvecod = l->inteiro(QStringLiteral("opiloteuvecod"));
        t.lotecod = l->inteiro(QStringLiteral("opilotelotecod"));
        t.uvedes = l->texto(QStringLiteral("opiloteuvedes"));
        t.uveun = l->texto(QStringLiteral("opiloteuveun"));
        t.uvemult = l->decimal(QStringLiteral("opiloteuvemult"));
        t.lotedes = l->texto(QStringLiteral("lotedes"));
        t.lotepartida = l->texto(QStringLiteral("lotepartida"));
        // What earlier entries put into the lot. The quantity of the present entry is kept apart
        // in qtde.
        t.qtdeAnterior = l->decimal(QStringLiteral("opiloteqtde"));
        e.lotes << t;
    }
    return e;
}

// Sets the quantity this entry gives to a lot of the item, adding the lot to the list when it is
// new.
void IncluirLote(TEntradaProducao &e, const TItemEntradaProducao &item, int lotecod, const Decimal &qtde)
{
    const int k = e.IndiceLote(item.procod, item.uvecod, lotecod);
    // A repeated lot is replaced, not summed: including it with 5 and then with 8 leaves 8.
    if (k >= 0) {
        e.lotes[k].qtde = qtde;
        return;
    }
    TLoteEntradaProducao t;
    // The packaging comes from the item because ValidarLotes and Gravar match lots to items by
    // product and packaging.
    t.procod = item.procod;
    t.uvecod = item.uvecod;
    t.uvedes = item.uvedes;
    t.uveun = item.uveun;
    t.uvemult = item.uvemult;
    t.lotecod = lotecod;
    t.qtde = qtde;
    auto q = AbrirConsulta(QStringLiteral("select lotedes,lotepartida from lote where lotecod = :0"), lotecod);
    // An unknown lot code is still added, just without description and batch.
    if (!q->eof()) {
        t.lotedes = q->texto(QStringLiteral("lotedes"));
        t.lotepartida = q->texto(QStringLiteral("lotepartida"));
    }
    e.lotes << t;
}

// Returns the first refusal as text, or an empty string when every item passes. Zero is accepted,
// since an entry need not touch every item.
QString ValidarQuantidades(const TEntradaProducao &e)
{
    for (const TItemEntradaProducao &i : e.itens) {
        if (i.qtde < Decimal(0) || i.opiqtdeperda < Decimal(0)) return QStringLiteral("A quantidade deve ser maior que zero!");
        // New production and new losses share what is left to produce. With 30 produced and the
        // loss total going from 2 to 5, the item needs 33 available.
        if (i.qtde + (i.opiqtdeperda - i.perdaAnterior) > i.restante())
            return QStringLiteral("A Quantidade Produzida deve ser menor ou igual a Quantidade Disponível: ") + i.prodes + QStringLiteral(" - ")
                   + i.uvedes + QStringLiteral("!");
    }
    return {};
}

// For items under lot control, the lots of this entry must add up to its produced quantity. Losses
// and the lots' earlier quantities stay out of the sum.
QString ValidarLotes(const TEntradaProducao &e)
{
    for (const TItemEntradaProducao &i : e.itens) {
        if (!i.controlaLote) continue;
        Decimal soma;
        for (const TLoteEntradaProducao &l : e.lotes)
            if (l.procod == i.procod && l.uvecod == i.uvecod) soma += l.qtde;
        // The match is exact: 10 produced passes with lots of 6 and 4, and is refused with 6 and
        // 3. A controlled item with production but no lot is refused too.
        if (soma != i.qtde)
            return QStringLiteral("A quantidade atendida informada no produto \né diferente da quantidade atendida informada nos lotes.\nProduto     : ") + i.prodes
                   + QStringLiteral("\nQtde Produto: ") + NumEntrada(i.qtde) + QStringLiteral("\nQtde Lote   : ") + NumEntrada(soma);
    }
    return {};
}

// The loss total may stay or grow. A lower one would be stored without its materials returning,
// because the movements post positive differences only; taking losses back is the work of
// Estornar.
QString ValidarPerdas(const TEntradaProducao &e)
{
    for (const TItemEntradaProducao &i : e.itens)
        if (i.opiqtdeperda < i.perdaAnterior)
            return QStringLiteral("Não é permitido diminuir a quantidade perda.\nProduto: ") + i.prodes + QStringLiteral("\nQtde. Perda Anterior : ")
                   + NumEntrada(i.perdaAnterior) + QStringLiteral("\nQtde. Perda Informada: ") + NumEntrada(i.opiqtdeperda) + QStringLiteral("\n");
    return {};
}

// Posts the entry and throws Excecao on any refusal. The structure keeps its old totals
// afterwards, so saving it a second time after a change in the totals is refused as changed by
// another user.
void Gravar(TEntradaProducao &e, const QString &origem)
{
    // Checked before the transaction, so a refused entry takes no lock. All three run first, and
    // the earliest message in the list is the one thrown.
    for (const QString &m : {ValidarQuantidades(e), ValidarLotes(e), ValidarPerdas(e)})
        if (!m.isEmpty()) throw Excecao(m);
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // the company's lock first (entries of one company take turns), then the order's row,
        // then the stock rows of the order's products and materials in product order: the
        // movements and the reservation below (f_tratar_reserva of the order) reach only rows
        // already held
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17104, :0)"), e.empresa);
        // the order row locked: a second station entering the same order waits here, then
        // finds the quantities changed and is refused
        auto s = AbrirConsulta(QStringLiteral("select opsta from op where opcod = :0 and opempparcod = :1 for update"), {e.opcod, e.empresa});
        if (s->eof()) throw Excecao(kOrdemAlteradaOutroUsuario);
        const QString sta = s->texto(QStringLiteral("opsta")).trimmed();
        // An order already completed (PD) is refused here, as is one in any status other than
        // these two.
        if (sta != QLatin1String("AA") && sta != QLatin1String("SP")) throw Excecao(kOrdemAlteradaOutroUsuario);
        // then the stock rows of the order's products and materials, in product order
        ExecutarComando(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod in (select opiprocod from opi where opiopcod = :1 "
                                       "union select opimpprocod from opimp where opimpopiopcod = :2) order by estprocod for update"),
                        {e.empresa, e.opcod, e.opcod});
        // Read after the order row is locked, so another entry of the same order cannot change
        // these totals before the commit.
        auto g = AbrirConsulta(QStringLiteral("select opiprocod, opiqtdeate, opiqtdeperda from opi where opiopcod = :0"), e.opcod);
        QMap<int, QPair<Decimal, Decimal>> gravado;
        for (; !g->eof(); g->proximo())
            gravado.insert(g->inteiro(QStringLiteral("opiprocod")), {g->decimal(QStringLiteral("opiqtdeate")), g->decimal(QStringLiteral("opiqtdeperda"))});
        // Both totals must still be the ones Abrir read. If 60 was loaded and another station has
        // since saved 10 more, the stored 70 refuses this entry; otherwise the totals written
        // below would erase that production. A product no longer in the order is refused as well.
        for (const TItemEntradaProducao &i : e.itens)
            if (!gravado.contains(i.procod) || gravado.value(i.procod) != qMakePair(i.ateAnterior, i.perdaAnterior))
                throw Excecao(kOrdemAlteradaOutroUsuario);
        // The database's clock, in whole seconds, read once so that the lot rows and the history
        // of this entry carry the same time.
        const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp(0)")).toDateTime();
        const QVariant funcionario = CodigoOuNulo(FuncionarioUsuarioLogado());
        // Written only when edited, so an untouched text does not overwrite one saved by someone
        // else in the meantime.
        if (e.obs != e.obsCarregada) ExecutarComando(QStringLiteral("update op set opobsentrada = :0 where opcod = :1 "), {e.obs, e.opcod});
        // Stays true only while every item is complete, including items that this entry does not
        // move.
        bool todas = true;
        TMovimentosEntrada movimentos(e, origem, funcionario);
        // The first three lists take every item; the Mv lists take those that go into the history.
        QStringList produtos, ate, perda, produtosMv, qtdeMv, perdaMv;
        for (const TItemEntradaProducao &i : e.itens) {
            // revalued when this entry completes the item, reading the stock the movements of
            // the items before it left
            if (i.completa() && i.restante() > Decimal(0)) {
                // The item itself is added only after the revaluation, so the stock read there
                // does not yet include this entry's units of it.
                movimentos.lancar();
                AtualizarCustoProduto(e, i);
            }
            movimentos.adicionar(i);
            todas = todas && i.completa();
            produtos << QString::number(i.procod);
            // An absolute total, which is correct because the stored value was checked against
            // ateAnterior under the lock.
            ate << (i.ateAnterior + i.qtde).paraTexto();
            perda << i.opiqtdeperda.paraTexto();
            if (i.qtde > Decimal(0) || i.opiqtdeperda > Decimal(0)) {
                produtosMv << QString::number(i.procod);
                qtdeMv << i.qtde.paraTexto();
                perdaMv << i.opiqtdeperda.paraTexto();
            }
            for (const TLoteEntradaProducao &l : e.lotes) {
                // Lots loaded from earlier entries are in the list too; without a new quantity
                // they are passed over.
                if (l.procod != i.procod || l.uvecod != i.uvecod || l.qtde <= Decimal(0)) continue;
                // Puts the product's own units into stock before the lot's movement. For a second
                // lot of the same item there is nothing left to post.
                movimentos.lancar();
                // Lot quantities are in compositions, so 3 in a lot that gives 12 units each move
                // 36.
                MovimentarLote(e.empresa, l.procod, {l.uvecod, l.uvedes, l.uveun, l.uvemult}, l.lotecod, QStringLiteral("E"), l.qtde * i.opiproacabqtde,
                               origem, QStringLiteral("ALIMENTANDO LOTE - ENTRADA DE PRODUÇÃO"), e.opcod, funcionario);
                // A lot already stored for the order grows by this entry's quantity: 20 stored and
                // 5 entered give 25. The total in :10 serves the insert, while :11 carries just
                // the new part for the conflict branch. PostgreSQL requires a unique index on the
                // four conflict columns.
                ExecutarComando(QStringLiteral(
                                    "insert into opilote (opilotecadusuparcod, opilotecadhorario, opiloteopempparcod, opiloteopcod, opiloteprocod, "
                                    "opiloteuvecod, opiloteuvedes, opiloteuveun, opiloteuvemult, opilotelotecod, opiloteqtde) "
                                    "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10) "
                                    "on conflict (opiloteopcod, opiloteprocod, opiloteuvecod, opilotelotecod) do update set "
                                    "opilotecadusuparcod = excluded.opilotecadusuparcod, opilotecadhorario = excluded.opilotecadhorario, "
                                    "opiloteqtde = opilote.opiloteqtde + :11"),
                                {funcionario, agora, e.empresa, e.opcod, l.procod, l.uvecod, l.uvedes, l.uveun,
                                 DecEntrada(l.uvemult), l.lotecod, DecEntrada(l.qtdeAnterior + l.qtde), DecEntrada(l.qtde)});
            }
        }
        // Posts what was added since the last call; without it, the items after the last lot or
        // revaluation would not reach the stock.
        movimentos.lancar();
        // every item's produced and lost totals, and the history of those that moved, in item order
        ExecutarComando(QStringLiteral("update opi set opiqtdeate = v.ate, opiqtdeperda = v.perda "
                                       "from unnest(cast(:0 as integer[]), cast(:1 as numeric[]), cast(:2 as numeric[])) as v (procod, ate, perda) "
                                       "where opiopcod = :3 and opiprocod = v.procod"),
                        {ArrayTextosSQL(produtos), ArrayTextosSQL(ate), ArrayTextosSQL(perda), e.opcod});
        // With no qualifying item there is no history row to write.
        if (!produtosMv.isEmpty())
            ExecutarComando(QStringLiteral("insert into opmv (opmvcadusuparcod, opmvcadhorario, opmvopcod, opmvprocod, opmvqtde, opmvqtdeperda) "
                                           "select :0, :1, :2, v.procod, v.qtde, v.perda "
                                           "from unnest(cast(:3 as integer[]), cast(:4 as numeric[]), cast(:5 as numeric[])) with ordinality as v (procod, qtde, perda, ordem) "
                                           "order by v.ordem"),
                            {funcionario, agora, e.opcod, ArrayTextosSQL(produtosMv), ArrayTextosSQL(qtdeMv), ArrayTextosSQL(perdaMv)});
        // The order is closed once nothing is left to produce in any item. Until then it keeps its
        // status and accepts further entries.
        if (todas)
            ExecutarComando(QStringLiteral("update op set opsta='PD',opacao = :0 where opcod =:1 and opempparcod = :2"),
                            {kAcaoEntradaProducao, e.opcod, e.empresa});
        // Runs after the totals and the status are written, so the function sees the order as this
        // entry leaves it.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1)"), {e.empresa, e.opcod});
        // the movements of the products and of their materials unblocked, still-blocked rows only
        ExecutarComando(QStringLiteral("update estmv set estmvbloqest = 'N' where estmvempparcod = :0 and estmvprocod = any(array("
                                       "select opiprocod from opi where opiopcod = :1 union select opimpprocod from opimp where opimpopiopcod = :2)) "
                                       "and estmvbloqest is distinct from 'N'"),
                        {e.empresa, e.opcod, e.opcod});
    });
}

// Undoes all entries of the order together, not just the latest. Finished units leave the stock,
// materials return, lots are emptied and the totals go back to zero. The opmv history and the
// costs in est are not touched.
void Estornar(int opcod, int empresa, const QString &origem)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // The lock makes a second reversal of the same order wait; it then finds the status
        // changed and is refused.
        auto s = AbrirConsulta(QStringLiteral("select opsta from op where opcod =:0 and opempparcod =:1 for update"), {opcod, empresa});
        const QVariant funcionario = CodigoOuNulo(FuncionarioUsuarioLogado());
        if (s->eof() || s->texto(QStringLiteral("opsta")).trimmed() != QLatin1String("PD")) throw Excecao(kOrdemJaEstornada);
        // the stock rows of the order's products and materials, in product order, before the
        // item-by-item movements and the reservation take them
        ExecutarComando(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod in (select opiprocod from opi where opiopcod = :1 "
                                       "union select opimpprocod from opimp where opimpopiopcod = :2) order by estprocod for update"),
                        {empresa, opcod, opcod});
        // An order can be in status PD without any entry history, and then there is nothing here
        // to undo.
        if (!ExisteRegistro(QStringLiteral("select 1 from opmv where opmvopcod = :0 limit 1"), opcod))
            throw Excecao(QStringLiteral("Esta Ordem de Produção não tem entrada de produção a estornar."));
        // The order by keeps the rows of one product together, which the comparison with anterior
        // needs.
        auto q = AbrirConsulta(QStringLiteral("select opiprocod, opiqtdeate, opiqtdeperda, opiproacabqtde, prodes, uvecod, uvedes, uveun, uvemult "
                                              "from opi join pro on procod = opiprocod left join uve on uveprocod = procod and uvetipo = 'P' "
                                              "where opiopcod = :0 order by opiprocod"),
                               opcod);
        int anterior = 0;
        for (; !q->eof(); q->proximo()) {
            const int produto = q->inteiro(QStringLiteral("opiprocod"));
            // A second packaging repeats the product; going on would reverse the same item twice.
            if (produto == anterior) continue;
            anterior = produto;
            const Decimal ate = q->decimal(QStringLiteral("opiqtdeate"));
            const Decimal perda = q->decimal(QStringLiteral("opiqtdeperda"));
            Decimal acab = q->decimal(QStringLiteral("opiproacabqtde"));
            if (acab <= Decimal(0)) acab = Decimal(1);
            const EmbalagemEntrada u{q->inteiro(QStringLiteral("uvecod")), q->texto(QStringLiteral("uvedes")), q->texto(QStringLiteral("uveun")),
                              q->decimal(QStringLiteral("uvemult"))};
            // Used just to compare with the stock, which is kept in base units.
            const Decimal mult = u.uvemult.ehZero() ? Decimal(1) : u.uvemult;
            // Finished units over all entries: 10 compositions of 12 give 120.
            const Decimal unidades = ate * acab;
            // An item whose compositions were all lost has nothing to take out, but its materials
            // still return below.
            if (unidades > Decimal(0)) {
                // Read inside the loop so that it includes the movements already posted for
                // earlier items, which may have returned this same product as a material.
                const Decimal estoque = ValorDecimal(SelecionarValor(
                    QStringLiteral("select estqtde from est where estprocod = :0 and estempparcod = :1 for update"), {produto, empresa}));
                // 120 units in a packaging of 6 need 720 in stock. The movement itself is given
                // 120 along with the packaging.
                if (estoque < unidades * mult)
                    throw Excecao(QStringLiteral("Estoque insuficiente para estornar a entrada de produção.\nProduto: ") + q->texto(QStringLiteral("prodes"))
                                  + QStringLiteral("\nEstoque: ") + NumEntrada(estoque) + QStringLiteral("\nQtde. Produzida: ") + NumEntrada(unidades * mult));
                MovimentarEstoque(empresa, produto, u, QStringLiteral("S"), unidades, origem, QStringLiteral("ESTORNO DE ENTRADA DE PRODUCAO"), opcod, funcionario);
            }
            // Lost compositions consumed materials too: 80 produced and 5 lost, at 3 per
            // composition, return 255.
            const Decimal consumidas = ate + perda;
            if (consumidas > Decimal(0))
                for (const MaterialItemEntrada &m : MateriasItem(opcod, produto))
                    if (m.qtde > Decimal(0))
                        MovimentarEstoque(empresa, m.procod, m.u, QStringLiteral("E"), consumidas * m.qtde, origem,
                                          QStringLiteral("ESTORNO DE ENTRADA DE PRODUCAO - Retorno de Materia Prima"), opcod, funcionario);
            // Lots already emptied by an earlier reversal are left out.
            auto l = AbrirConsulta(QStringLiteral("select * from opilote where opiloteopcod = :0 and opiloteprocod = :1 and opiloteqtde > 0"),
                                   {opcod, produto});
            for (; !l->eof(); l->proximo()) {
                const int lote = l->inteiro(QStringLiteral("opilotelotecod"));
                const EmbalagemEntrada ul{l->inteiro(QStringLiteral("opiloteuvecod")), l->texto(QStringLiteral("opiloteuvedes")),
                                   l->texto(QStringLiteral("opiloteuveun")), l->decimal(QStringLiteral("opiloteuvemult"))};
                // Stored in compositions, as Gravar wrote it, and turned into units in the same
                // way.
                const Decimal qtde = l->decimal(QStringLiteral("opiloteqtde")) * acab;
                const Decimal saldo = ValorDecimal(SelecionarValor(
                    QStringLiteral("select estloteqtde from estlote where estloteempparcod = :0 and estloteprocod = :1 and estlotelotecod = :2 for update"),
                    {empresa, produto, lote}));
                // The same comparison as for the product, in base units but against this lot's own
                // balance. The product may have enough stock in other lots and the reversal is
                // still refused.
                if (saldo < qtde * (ul.uvemult.ehZero() ? Decimal(1) : ul.uvemult))
                    throw Excecao(QStringLiteral("Estoque do lote insuficiente para estornar a entrada de produção.\nProduto: ")
                                  + q->texto(QStringLiteral("prodes")) + QStringLiteral("\nLote: ") + QString::number(lote));
                // Uses the packaging recorded with the lot at entry, which may differ from the
                // product's present one.
                MovimentarLote(empresa, produto, ul, lote, QStringLiteral("S"), qtde, origem, QStringLiteral("ESTORNO DE ENTRADA DE PRODUÇÃO - LOTE"), opcod, funcionario);
            }
            // Zeroed, not deleted: a later entry of the same lot finds the row and adds to zero.
            ExecutarComando(QStringLiteral("update opilote set opiloteqtde = 0 where opiloteopcod = :0 and opiloteprocod = :1"), {opcod, produto});
        }
        // AA is a status Gravar accepts, so the order can be entered again.
        ExecutarComando(QStringLiteral("Update op set opsta = 'AA',opacao = :0 where opempparcod=:1 and opcod=:2"), {kAcaoEstornoProducao, empresa, opcod});
        // Cleared after the loop, because these totals are what it takes its quantities from.
        ExecutarComando(QStringLiteral("Update opi set opiqtdeate = 0,opiqtdeperda = 0 where opiopcod=:0"), opcod);
        // Comes last so that the reservation is computed for an open order with nothing produced.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1)"), {empresa, opcod});
    });
}

} // namespace EntradaProducao
