#include "production/entry/EntradaProducao.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/AtualizacaoEntrada.h"

#include <QMap>

namespace {

QVariant DecEntrada(const Decimal &d) { return QVariant::fromValue(d); }
QString NumEntrada(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

const QString kSqlEstmv = QStringLiteral(
    "select f_insert_estmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),cast(:6 as text),cast(:7 as text),"
    "cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12,:13,:14,cast(:15 as text));");
const QString kSqlEstlotemv = QStringLiteral(
    "select f_insert_estlotemv(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric),:6, cast(:7 as text), "
    "cast(:8 as text), cast(:9 as numeric),cast(:10 as text), cast(:11 as text), :12, :13) ");
struct EmbalagemEntrada {
    int uvecod = 0;
    QString uvedes, uveun;
    Decimal uvemult;
};

void MovimentarEstoque(int empresa, int produto, const EmbalagemEntrada &u, const QString &direcao, const Decimal &qtde, const QString &origem,
                       const QString &historico, int documento)
{
    ExecutarComando(kSqlEstmv, {empresa, produto, u.uvecod, u.uvedes, u.uveun, DecEntrada(u.uvemult), direcao, QStringLiteral("G"), DecEntrada(qtde), origem,
                                historico, documento, CodigoOuNulo(FuncionarioUsuarioLogado()), empresa, 0, QStringLiteral("ENTRADA PRODUCAO")});
}

void MovimentarLote(int empresa, int produto, const EmbalagemEntrada &u, int lote, const QString &direcao, const Decimal &qtde, const QString &origem,
                    const QString &historico, int documento)
{
    ExecutarComando(kSqlEstlotemv, {empresa, produto, u.uvecod, u.uvedes, u.uveun, DecEntrada(u.uvemult), lote, direcao, QStringLiteral("G"), DecEntrada(qtde),
                                    origem, historico, documento, CodigoOuNulo(FuncionarioUsuarioLogado())});
}

// The materials of an item with their packaging of type "P".
struct MaterialItemEntrada {
    int procod = 0;
    Decimal qtde;
    EmbalagemEntrada u;
};

QList<MaterialItemEntrada> MateriasItem(int opcod, int produto)
{
    auto q = AbrirConsulta(QStringLiteral("select opimp.*,uve.* from opimp join uve on opimpprocod = uveprocod and uvetipo     = 'P' "
                                          "where opimpopiopcod       = :0 and opimpopiprocod      = :1 order by opimpprocod"),
                           {opcod, produto});
    QList<MaterialItemEntrada> lista;
    for (; !q->eof(); q->proximo()) {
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

// The materials of n compositions of the item out of stock, their reservation released: one
// statement releases the reservation of every material of the item, one moves them all out
// (the stock rows locked in product order by the stock function).
void LancarSaidaMaterias(const TEntradaProducao &e, const TItemEntradaProducao &i, const Decimal &n, const QString &origem)
{
    if (n <= Decimal(0)) return;
    const QString materiais = QStringLiteral(
        "(select distinct on (m.opimpprocod) m.opimpprocod, m.opimpqtde, u.uvecod, u.uvedes, u.uveun, u.uvemult from opimp m "
        "join uve u on u.uveprocod = m.opimpprocod and u.uvetipo = 'P' where m.opimpopiopcod = :%1 and m.opimpopiprocod = :%2 "
        "and m.opimpqtde > 0 order by m.opimpprocod, u.uvecod) x");
    ExecutarComando(QStringLiteral("update est set estqtderes = estqtderes - cast(:0 as numeric) * x.opimpqtde from ") + materiais.arg(1).arg(2)
                        + QStringLiteral(" where est.estprocod = x.opimpprocod and est.estempparcod = :3"),
                    {DecEntrada(n), e.opcod, i.procod, e.empresa});
    ExecutarComando(QStringLiteral("select f_insert_estmv(:0, x.opimpprocod, x.uvecod, cast(x.uvedes as text), cast(x.uveun as text), "
                                   "cast(x.uvemult as numeric), 'S', 'G', cast(:1 as numeric) * x.opimpqtde, cast(:2 as text), cast(:3 as text), :4, :5, :6, 0, "
                                   "'ENTRADA PRODUCAO') from ")
                        + materiais.arg(7).arg(8) + QStringLiteral(" order by x.opimpprocod"),
                    {e.empresa, DecEntrada(n), origem, QStringLiteral("LANCAMENTO ENTRADA DE PRODUCAO - Saida de Materia Prima"), e.opcod,
                     CodigoOuNulo(FuncionarioUsuarioLogado()), e.empresa, e.opcod, i.procod});
}

void AtualizarCustoProduto(const TEntradaProducao &e, const TItemEntradaProducao &i)
{
    const Decimal p = i.ateAnterior + i.qtde;
    if (p <= Decimal(0)) return;   // everything lost: no entry value, costs untouched
    const Decimal x = (i.custo * i.opiqtde / p).arredondado(4);
    const Decimal y = (i.opicustocompra * i.opiqtde / p).arredondado(4);
    const Decimal z = (i.opicustoreal * i.opiqtde / p).arredondado(4);
    auto q = AbrirConsulta(QStringLiteral("select estqtde,estcustocompra,estcustoreal from est where estprocod = :0 and estempparcod = :1 for update"),
                           {i.procod, e.empresa});
    const Decimal s = q->eof() ? Decimal(0) : q->decimal(QStringLiteral("estqtde"));
    const Decimal c = q->eof() ? Decimal(0) : q->decimal(QStringLiteral("estcustocompra"));
    const Decimal r = q->eof() ? Decimal(0) : q->decimal(QStringLiteral("estcustoreal"));
    const Decimal medioCompra = EntradaProducao::CustoMedio(s, c, x, i.opiqtde);
    const Decimal medioReal = EntradaProducao::CustoMedio(s, r, x, i.opiqtde);
    ExecutarComando(QStringLiteral("update est set estcustocompra = :0, estcustoreal = :1, ESTDTULTENTR = now(), ESTQTDEULTENTR = :2, "
                                   "ESTNFULTENTR = :3, ESTSERIEULTENTR = 'OP', ESTVLNFULTENTR = :4, ESTFORPARCODULTENTR = :5, "
                                   "estcustocompramedio = :6, estcustorealmedio = :7, estvlfreteultentr = 0, estvlipiultentr = 0, "
                                   "estvloutrosultentr = 0, estvlstultentr = 0, estvlcredicmsultentr = 0, estperccredicmsultentr = 0 "
                                   "where estprocod = :8 and estempparcod = :9"),
                    {DecEntrada(y), DecEntrada(z), DecEntrada(i.qtde), e.opcod, DecEntrada(x), e.empresa, DecEntrada(medioCompra), DecEntrada(medioReal), i.procod, e.empresa});
}

} // namespace

int TEntradaProducao::IndiceItem(int procod) const
{
    for (int k = 0; k < itens.size(); ++k)
        if (itens[k].procod == procod) return k;
    return -1;
}

int TEntradaProducao::IndiceLote(int procod, int uvecod, int lotecod) const
{
    for (int k = 0; k < lotes.size(); ++k)
        if (lotes[k].procod == procod && lotes[k].uvecod == uvecod && lotes[k].lotecod == lotecod) return k;
    return -1;
}

namespace EntradaProducao {

Decimal CustoMedio(const Decimal &estoque, const Decimal &custoAtual, const Decimal &custoEntrada, const Decimal &qtdeEntrada)
{
    return TPoliticaCustoMedio(estoque, custoAtual).CalcularCustoMedio(qtdeEntrada, custoEntrada);
}

Decimal CalcularQuantidade(const QString &digitada, const Decimal &multiplicador)
{
    QString t = digitada.trimmed();
    t.remove(u'.');
    Decimal q;
    if (!Decimal::tentarLer(t, q)) q = Decimal(0);
    return q / (multiplicador.ehZero() ? Decimal(1) : multiplicador);
}

TEntradaProducao Abrir(int opcod, int empresa)
{
    TEntradaProducao e;
    auto o = AbrirConsulta(QStringLiteral("select op.*, pardes from op left join par on parcod = opcadusuparcod where opcod=:0  and opempparcod=:1"),
                           {opcod, empresa});
    if (o->eof()) return e;
    e.opcod = opcod;
    e.empresa = empresa;
    e.opsta = o->texto(QStringLiteral("opsta")).trimmed();
    e.opcadusuparcod = o->inteiro(QStringLiteral("opcadusuparcod"));
    e.funcionario = o->texto(QStringLiteral("pardes"));
    e.opcadhorario = o->dataHora(QStringLiteral("opcadhorario"));
    e.obs = e.obsCarregada = o->texto(QStringLiteral("opobsentrada"));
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
        if (i.opiproacabqtde <= Decimal(0)) i.opiproacabqtde = Decimal(1);
        i.opicustocompra = q->decimal(QStringLiteral("opicustocompra"));
        i.opicustoreal = q->decimal(QStringLiteral("opicustoreal"));
        i.ateAnterior = q->decimal(QStringLiteral("opiqtdeateanterior"));
        i.perdaAnterior = i.opiqtdeperda = q->decimal(QStringLiteral("opiqtdeperdaanterior"));
        e.itens << i;
    }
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
        t.qtdeAnterior = l->decimal(QStringLiteral("opiloteqtde"));
        e.lotes << t;
    }
    return e;
}

void IncluirLote(TEntradaProducao &e, const TItemEntradaProducao &item, int lotecod, const Decimal &qtde)
{
    const int k = e.IndiceLote(item.procod, item.uvecod, lotecod);
    if (k >= 0) {
        e.lotes[k].qtde = qtde;
        return;
    }
    TLoteEntradaProducao t;
    t.procod = item.procod;
    t.uvecod = item.uvecod;
    t.uvedes = item.uvedes;
    t.uveun = item.uveun;
    t.uvemult = item.uvemult;
    t.lotecod = lotecod;
    t.qtde = qtde;
    auto q = AbrirConsulta(QStringLiteral("select lotedes,lotepartida from lote where lotecod = :0"), lotecod);
    if (!q->eof()) {
        t.lotedes = q->texto(QStringLiteral("lotedes"));
        t.lotepartida = q->texto(QStringLiteral("lotepartida"));
    }
    e.lotes << t;
}

QString ValidarQuantidades(const TEntradaProducao &e)
{
    for (const TItemEntradaProducao &i : e.itens) {
        if (i.qtde < Decimal(0) || i.opiqtdeperda < Decimal(0)) return QStringLiteral("A quantidade deve ser maior que zero!");
        if (i.qtde + (i.opiqtdeperda - i.perdaAnterior) > i.restante())
            return QStringLiteral("A Quantidade Produzida deve ser menor ou igual a Quantidade Disponível: ") + i.prodes + QStringLiteral(" - ")
                   + i.uvedes + QStringLiteral("!");
    }
    return {};
}

QString ValidarLotes(const TEntradaProducao &e)
{
    for (const TItemEntradaProducao &i : e.itens) {
        if (!i.controlaLote) continue;
        Decimal soma;
        for (const TLoteEntradaProducao &l : e.lotes)
            if (l.procod == i.procod && l.uvecod == i.uvecod) soma += l.qtde;
        if (soma != i.qtde)
            return QStringLiteral("A quantidade atendida informada no produto \né diferente da quantidade atendida informada nos lotes.\nProduto     : ") + i.prodes
                   + QStringLiteral("\nQtde Produto: ") + NumEntrada(i.qtde) + QStringLiteral("\nQtde Lote   : ") + NumEntrada(soma);
    }
    return {};
}

QString ValidarPerdas(const TEntradaProducao &e)
{
    for (const TItemEntradaProducao &i : e.itens)
        if (i.opiqtdeperda < i.perdaAnterior)
            return QStringLiteral("Não é permitido diminuir a quantidade perda.\nProduto: ") + i.prodes + QStringLiteral("\nQtde. Perda Anterior : ")
                   + NumEntrada(i.perdaAnterior) + QStringLiteral("\nQtde. Perda Informada: ") + NumEntrada(i.opiqtdeperda) + QStringLiteral("\n");
    return {};
}

void Gravar(TEntradaProducao &e, const QString &origem)
{
    for (const QString &m : {ValidarQuantidades(e), ValidarLotes(e), ValidarPerdas(e)})
        if (!m.isEmpty()) throw Excecao(m);
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // the order row locked: a second station entering the same order waits here, then
        // finds the quantities changed and is refused
        auto s = AbrirConsulta(QStringLiteral("select opsta from op where opcod = :0 and opempparcod = :1 for update"), {e.opcod, e.empresa});
        if (s->eof()) throw Excecao(kOrdemAlteradaOutroUsuario);
        const QString sta = s->texto(QStringLiteral("opsta")).trimmed();
        if (sta != QLatin1String("AA") && sta != QLatin1String("SP")) throw Excecao(kOrdemAlteradaOutroUsuario);
        auto g = AbrirConsulta(QStringLiteral("select opiprocod, opiqtdeate, opiqtdeperda from opi where opiopcod = :0"), e.opcod);
        QMap<int, QPair<Decimal, Decimal>> gravado;
        for (; !g->eof(); g->proximo())
            gravado.insert(g->inteiro(QStringLiteral("opiprocod")), {g->decimal(QStringLiteral("opiqtdeate")), g->decimal(QStringLiteral("opiqtdeperda"))});
        for (const TItemEntradaProducao &i : e.itens)
            if (!gravado.contains(i.procod) || gravado.value(i.procod) != qMakePair(i.ateAnterior, i.perdaAnterior))
                throw Excecao(kOrdemAlteradaOutroUsuario);
        const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp(0)")).toDateTime();
        if (e.obs != e.obsCarregada) ExecutarComando(QStringLiteral("update op set opobsentrada = :0 where opcod = :1 "), {e.obs, e.opcod});
        bool todas = true;
        for (const TItemEntradaProducao &i : e.itens) {
            // revalued when this entry completes the item
            if (i.completa() && i.restante() > Decimal(0)) AtualizarCustoProduto(e, i);
            const EmbalagemEntrada u{i.uvecod, i.uvedes, i.uveun, i.uvemult};
            if (i.qtde > Decimal(0))
                MovimentarEstoque(e.empresa, i.procod, u, QStringLiteral("E"), i.opiproacabqtde * i.qtde, origem,
                                  QStringLiteral("LANCAMENTO DE ENTRADA DE PRODUCAO"), e.opcod);
            LancarSaidaMaterias(e, i, i.qtde, origem);
            LancarSaidaMaterias(e, i, i.opiqtdeperda - i.perdaAnterior, origem);
            todas = todas && i.completa();
            ExecutarComando(QStringLiteral("update opi set opiqtdeate = :0, opiqtdeperda = :1 where opiopcod = :2 and opiprocod = :3"),
                            {DecEntrada(i.ateAnterior + i.qtde), DecEntrada(i.opiqtdeperda), e.opcod, i.procod});
            if (i.qtde > Decimal(0) || i.opiqtdeperda > Decimal(0))
                ExecutarComando(QStringLiteral(" insert into opmv (opmvcadusuparcod,opmvcadhorario,opmvopcod,opmvprocod,opmvqtde,opmvqtdeperda)  "
                                               "values (:0,:1,:2,:3,:4,:5) "),
                                {CodigoOuNulo(FuncionarioUsuarioLogado()), agora, e.opcod, i.procod, DecEntrada(i.qtde), DecEntrada(i.opiqtdeperda)});
            for (const TLoteEntradaProducao &l : e.lotes) {
                if (l.procod != i.procod || l.uvecod != i.uvecod || l.qtde <= Decimal(0)) continue;
                MovimentarLote(e.empresa, l.procod, {l.uvecod, l.uvedes, l.uveun, l.uvemult}, l.lotecod, QStringLiteral("E"), l.qtde * i.opiproacabqtde,
                               origem, QStringLiteral("ALIMENTANDO LOTE - ENTRADA DE PRODUÇÃO"), e.opcod);
                ExecutarComando(QStringLiteral(
                                    "insert into opilote (opilotecadusuparcod, opilotecadhorario, opiloteopempparcod, opiloteopcod, opiloteprocod, "
                                    "opiloteuvecod, opiloteuvedes, opiloteuveun, opiloteuvemult, opilotelotecod, opiloteqtde) "
                                    "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10) "
                                    "on conflict (opiloteopcod, opiloteprocod, opiloteuvecod, opilotelotecod) do update set "
                                    "opilotecadusuparcod = excluded.opilotecadusuparcod, opilotecadhorario = excluded.opilotecadhorario, "
                                    "opiloteqtde = opilote.opiloteqtde + :11"),
                                {CodigoOuNulo(FuncionarioUsuarioLogado()), agora, e.empresa, e.opcod, l.procod, l.uvecod, l.uvedes, l.uveun,
                                 DecEntrada(l.uvemult), l.lotecod, DecEntrada(l.qtdeAnterior + l.qtde), DecEntrada(l.qtde)});
            }
        }
        if (todas)
            ExecutarComando(QStringLiteral("update op set opsta='PD',opacao = :0 where opcod =:1 and opempparcod = :2"),
                            {kAcaoEntradaProducao, e.opcod, e.empresa});
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1)"), {e.empresa, e.opcod});
        // the movements of the products and of their materials unblocked, still-blocked rows only
        ExecutarComando(QStringLiteral("update estmv set estmvbloqest = 'N' where estmvempparcod = :0 and estmvprocod = any(array("
                                       "select opiprocod from opi where opiopcod = :1 union select opimpprocod from opimp where opimpopiopcod = :2)) "
                                       "and estmvbloqest is distinct from 'N'"),
                        {e.empresa, e.opcod, e.opcod});
    });
}

void Estornar(int opcod, int empresa, const QString &origem)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        auto s = AbrirConsulta(QStringLiteral("select opsta from op where opcod =:0 and opempparcod =:1 for update"), {opcod, empresa});
        if (s->eof() || s->texto(QStringLiteral("opsta")).trimmed() != QLatin1String("PD")) throw Excecao(kOrdemJaEstornada);
        if (!ExisteRegistro(QStringLiteral("select 1 from opmv where opmvopcod = :0 limit 1"), opcod))
            throw Excecao(QStringLiteral("Esta Ordem de Produção não tem entrada de produção a estornar."));
        auto q = AbrirConsulta(QStringLiteral("select opiprocod, opiqtdeate, opiqtdeperda, opiproacabqtde, prodes, uvecod, uvedes, uveun, uvemult "
                                              "from opi join pro on procod = opiprocod left join uve on uveprocod = procod and uvetipo = 'P' "
                                              "where opiopcod = :0 order by opiprocod"),
                               opcod);
        int anterior = 0;
        for (; !q->eof(); q->proximo()) {
            const int produto = q->inteiro(QStringLiteral("opiprocod"));
            if (produto == anterior) continue;
            anterior = produto;
            const Decimal ate = q->decimal(QStringLiteral("opiqtdeate"));
            const Decimal perda = q->decimal(QStringLiteral("opiqtdeperda"));
            Decimal acab = q->decimal(QStringLiteral("opiproacabqtde"));
            if (acab <= Decimal(0)) acab = Decimal(1);
            const EmbalagemEntrada u{q->inteiro(QStringLiteral("uvecod")), q->texto(QStringLiteral("uvedes")), q->texto(QStringLiteral("uveun")),
                              q->decimal(QStringLiteral("uvemult"))};
            const Decimal mult = u.uvemult.ehZero() ? Decimal(1) : u.uvemult;
            const Decimal unidades = ate * acab;
            if (unidades > Decimal(0)) {
                const Decimal estoque = ValorDecimal(SelecionarValor(
                    QStringLiteral("select estqtde from est where estprocod = :0 and estempparcod = :1 for update"), {produto, empresa}));
                if (estoque < unidades * mult)
                    throw Excecao(QStringLiteral("Estoque insuficiente para estornar a entrada de produção.\nProduto: ") + q->texto(QStringLiteral("prodes"))
                                  + QStringLiteral("\nEstoque: ") + NumEntrada(estoque) + QStringLiteral("\nQtde. Produzida: ") + NumEntrada(unidades * mult));
                MovimentarEstoque(empresa, produto, u, QStringLiteral("S"), unidades, origem, QStringLiteral("ESTORNO DE ENTRADA DE PRODUCAO"), opcod);
            }
            const Decimal consumidas = ate + perda;
            if (consumidas > Decimal(0))
                for (const MaterialItemEntrada &m : MateriasItem(opcod, produto))
                    if (m.qtde > Decimal(0))
                        MovimentarEstoque(empresa, m.procod, m.u, QStringLiteral("E"), consumidas * m.qtde, origem,
                                          QStringLiteral("ESTORNO DE ENTRADA DE PRODUCAO - Retorno de Materia Prima"), opcod);
            auto l = AbrirConsulta(QStringLiteral("select * from opilote where opiloteopcod = :0 and opiloteprocod = :1 and opiloteqtde > 0"),
                                   {opcod, produto});
            for (; !l->eof(); l->proximo()) {
                const int lote = l->inteiro(QStringLiteral("opilotelotecod"));
                const EmbalagemEntrada ul{l->inteiro(QStringLiteral("opiloteuvecod")), l->texto(QStringLiteral("opiloteuvedes")),
                                   l->texto(QStringLiteral("opiloteuveun")), l->decimal(QStringLiteral("opiloteuvemult"))};
                const Decimal qtde = l->decimal(QStringLiteral("opiloteqtde")) * acab;
                const Decimal saldo = ValorDecimal(SelecionarValor(
                    QStringLiteral("select estloteqtde from estlote where estloteempparcod = :0 and estloteprocod = :1 and estlotelotecod = :2 for update"),
                    {empresa, produto, lote}));
                if (saldo < qtde * (ul.uvemult.ehZero() ? Decimal(1) : ul.uvemult))
                    throw Excecao(QStringLiteral("Estoque do lote insuficiente para estornar a entrada de produção.\nProduto: ")
                                  + q->texto(QStringLiteral("prodes")) + QStringLiteral("\nLote: ") + QString::number(lote));
                MovimentarLote(empresa, produto, ul, lote, QStringLiteral("S"), qtde, origem, QStringLiteral("ESTORNO DE ENTRADA DE PRODUÇÃO - LOTE"), opcod);
            }
            ExecutarComando(QStringLiteral("update opilote set opiloteqtde = 0 where opiloteopcod = :0 and opiloteprocod = :1"), {opcod, produto});
        }
        ExecutarComando(QStringLiteral("Update op set opsta = 'AA',opacao = :0 where opempparcod=:1 and opcod=:2"), {kAcaoEstornoProducao, empresa, opcod});
        ExecutarComando(QStringLiteral("Update opi set opiqtdeate = 0,opiqtdeperda = 0 where opiopcod=:0"), opcod);
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1)"), {empresa, opcod});
    });
}

} // namespace EntradaProducao
