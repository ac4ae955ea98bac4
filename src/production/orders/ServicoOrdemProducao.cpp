/*
 * Loads, checks and saves hand-typed production orders in SQL, keeping the stock reservations in
 * step with each saved change. The editing object holds one order in memory, and its item checks
 * weigh that order's registered consumption against the stock figures loaded with the materials.
 * Nothing typed reaches the database until the save, which locks the order row, tests the status
 * and produced quantities again, rewrites items and materials, and only then calls the reservation
 * function. Quantities and costs of materials are held per composition, so every total comes from
 * multiplying by the item's compositions. After a save the order is read back, so the window shows
 * what was stored.
 */
#include "production/orders/ServicoOrdemProducao.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "production/orders/OrdemProducao.h"
#include "production/orders/PoliticaProducao.h"
#include "shell/MensagensInternas.h"

#include <QSet>

namespace {

// Wraps a Decimal in a QVariant so it can sit in a parameter list beside integers and strings.
QVariant DecOP(const Decimal &d) { return QVariant::fromValue(d); }

// Turns a stored total into a unit cost: 30 for a quantity of 4 gives 7.5. A zero quantity answers
// 0 instead of dividing by zero.
Decimal UnitarioOP(const Decimal &total, const Decimal &qtde) { return qtde.ehZero() ? Decimal(0) : total / qtde; }

// SQL fragment shared by the stock queries so they all compute availability alike. Its columns are
// unqualified, so a query using it must join est; the trailing space lets "as estdisp" follow
// directly.
const QString kDisponivelOP = QStringLiteral("((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg)) ");

} // namespace

// Linear search by product code, answering the first match or -1. Loading, checking and saving all
// treat the product as the item's key, so an order holds at most one item per product.
int TOrdemProducao::IndiceItem(int procod) const
{
    for (int k = 0; k < itens.size(); ++k)
        if (itens[k].procod == procod) return k;
    return -1;
}

// Stores the two factors rather than their product. QMap::insert replaces the value of an existing
// key, so registering the same item and material again overwrites the earlier consumption instead
// of adding to it.
void TListaConsumo::Registrar(int produto, int material, const Decimal &qtdeMaterial, const Decimal &composicoes)
{
    m_consumo.insert({produto, material}, {composicoes, qtdeMaterial});
}

// Sets the compositions of the item's entries to zero but keeps the keys. Such an entry then adds
// 0 to both sums, whatever its quantity per composition is.
void TListaConsumo::Zerar(int produto)
{
    for (auto it = m_consumo.begin(); it != m_consumo.end(); ++it)
        if (it.key().first == produto) it.value().first = Decimal(0);
}

// 3 compositions at 2.5 each answer 7.5; a pair never registered answers 0.
Decimal TListaConsumo::ConsumoItem(int produto, int material) const
{
    const auto it = m_consumo.constFind({produto, material});
    return it == m_consumo.constEnd() ? Decimal(0) : it.value().first * it.value().second;
}

// Adds up the material across every item of the list, because several items may draw on the same
// stock. The key is ordered by item first, so finding a material means walking the whole map.
Decimal TListaConsumo::ConsumoTotal(int material) const
{
    Decimal total;
    for (auto it = m_consumo.constBegin(); it != m_consumo.constEnd(); ++it)
        if (it.key().second == material) total += it.value().first * it.value().second;
    return total;
}

// Quantities are shown with three decimals, so a shortage smaller than that can print two equal
// numbers.
QString MensagemMateriaInsuficiente(const TMaterialOP &m, const Decimal &disp, const Decimal &necessario)
{
    return QStringLiteral("Não existe Matéria-Prima sufuciente para produzir essa quantidade de produto\nMatéria-Prima: ") + m.prodes
           + QStringLiteral("\n Qtde Disp: ") + FormatarNumero(QStringLiteral("#,##0.000"), disp) + QStringLiteral("\n Qtde Final:")
           + FormatarNumero(QStringLiteral("#,##0.000"), necessario);
}

namespace TDMOP {

// Reads the header, then the items, then the materials; the items must come before the materials,
// which are attached to them by product code. An order not found for this company comes back as a
// default one with opcod 0.
TOrdemProducao Abrir(int opcod, int empresa)
{
    TOrdemProducao o;
    auto q = AbrirConsulta(QStringLiteral("select op.*, pardes from op left join par on parcod = opcadusuparcod "
                                          "where opcod=:0  and opempparcod=:1"),
                           {opcod, empresa});
    if (q->eof()) return o;
    o.opcod = opcod;
    o.empresa = empresa;
    o.opsta = q->texto(QStringLiteral("opsta")).trimmed();
    o.opcadusuparcod = q->inteiro(QStringLiteral("opcadusuparcod"));
    o.funcionario = q->texto(QStringLiteral("pardes"));
    o.opcadhorario = q->dataHora(QStringLiteral("opcadhorario"));
    o.opacao = q->texto(QStringLiteral("opacao"));
    o.opobs = q->texto(QStringLiteral("opobs"));
    auto i = AbrirConsulta(QStringLiteral("select opi.*,prodes,proref,uvedes from opi join pro on procod = opiprocod "
                                          "left join uve on uveprocod = procod and uvetipo = 'P' "
                                          "where opiopcod=:0 order by prodes, opiprocod"),
                           opcod);
    for (; !i->eof(); i->proximo()) {
        TItemOP it;
        it.procod = i->inteiro(QStringLiteral("opiprocod"));
        // The packaging join can return an item more than once when a product has several 'P'
        // rows; only the first is kept.
        if (o.IndiceItem(it.procod) >= 0) continue;
        it.prodes = i->texto(QStringLiteral("prodes"));
        it.proref = i->texto(QStringLiteral("proref")).trimmed();
        it.uvedes = i->texto(QStringLiteral("uvedes"));
        it.qtde = i->decimal(QStringLiteral("opiqtde"));
        it.qtdeate = i->decimal(QStringLiteral("opiqtdeate"));
        it.qtdeperda = i->decimal(QStringLiteral("opiqtdeperda"));
        it.proacabqtde = i->decimal(QStringLiteral("opiproacabqtde"));
        it.custocompra = i->decimal(QStringLiteral("opicustocompra"));
        it.custoreal = i->decimal(QStringLiteral("opicustoreal"));
        it.customediocompra = i->decimal(QStringLiteral("opicustomediocompra"));
        it.customedioreal = i->decimal(QStringLiteral("opicustomedioreal"));
        o.itens << it;
    }
    // The left join on est is limited to the company inside the ON clause, so a material without a
    // stock row there still appears in the order.
    auto m = AbrirConsulta(QStringLiteral("select opimp.*, ") + kDisponivelOP
                               + QStringLiteral("as estdisp, prodes, uvedes, proref from opimp join pro on procod = opimpprocod "
                                                "left join uve on uveprocod = procod and uvetipo = 'P' "
                                                "left join est on estprocod = opimpprocod and estempparcod = :0 "
                                                "where opimpopiopcod = :1 order by prodes, opimpprocod"),
                           {empresa, opcod});
    for (; !m->eof(); m->proximo()) {
        // The row names its item by product; a row whose item was not loaded is skipped.
        const int k = o.IndiceItem(m->inteiro(QStringLiteral("opimpopiprocod")));
        if (k < 0) continue;
        TMaterialOP mp;
        mp.procod = m->inteiro(QStringLiteral("opimpprocod"));
        mp.prodes = m->texto(QStringLiteral("prodes"));
        mp.uvedes = m->texto(QStringLiteral("uvedes"));
        mp.proref = m->texto(QStringLiteral("proref")).trimmed();
        mp.estdisp = m->decimal(QStringLiteral("estdisp"));
        mp.qtde = m->decimal(QStringLiteral("opimpqtde"));
        // the stored costs are of one composition: the list keeps the cost of one unit, so a
        // save multiplies it by the quantity once
        mp.custoCompraUnit = UnitarioOP(m->decimal(QStringLiteral("opimpcustocompra")), mp.qtde);
        mp.custoRealUnit = UnitarioOP(m->decimal(QStringLiteral("opimpcustoreal")), mp.qtde);
        // Any stored value other than "N", blank included, is read as "S".
        mp.composicao = m->texto(QStringLiteral("opimpreprocesso")).trimmed() == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("S");
        // The same packaging join can repeat a material. It is compared within its own item only,
        // since two items may use the same material.
        bool repetido = false;
        for (const TMaterialOP &x : o.itens[k].materias) repetido = repetido || x.procod == mp.procod;
        if (!repetido) o.itens[k].materias << mp;
    }
    return o;
}

QString Status(int opcod, int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0 and opempparcod = :1"), {opcod, empresa})).trimmed();
}

// Builds the material list from the product's current composition, not from a saved order. The
// inner joins leave out a material that lacks a 'P' packaging, a brand row or a stock row in the
// company.
QList<TMaterialOP> MateriasProduto(int procod, int empresa)
{
    auto q = AbrirConsulta(QStringLiteral("select  prompmpcod, ") + kDisponivelOP
                               + QStringLiteral("as estdisp, prodes, uvedes, prompmpqtde, proref, estcustocompra, estcustoreal "
                                                "from promp join pro on procod = prompmpcod "
                                                "join uve on uveprocod = procod and uvetipo = 'P' "
                                                "join marcas on promarcascod=marcascod "
                                                "join est on estprocod = prompmpcod "
                                                "where prompprocod =:0 and estempparcod  =:1 order by prodes, prompmpcod"),
                           {procod, empresa});
    QList<TMaterialOP> lista;
    QSet<int> vistos;
    // A material repeated by the joins is taken once; otherwise the item would check and cost it
    // twice.
    for (; !q->eof(); q->proximo()) {
        TMaterialOP m;
        m.procod = q->inteiro(QStringLiteral("prompmpcod"));
        if (vistos.contains(m.procod)) continue;
        vistos.insert(m.procod);
        m.prodes = q->texto(QStringLiteral("prodes"));
        m.uvedes = q->texto(QStringLiteral("uvedes"));
        m.proref = q->texto(QStringLiteral("proref")).trimmed();
        m.estdisp = q->decimal(QStringLiteral("estdisp"));
        m.qtde = q->decimal(QStringLiteral("prompmpqtde"));
        // These costs are already per unit, unlike those stored in opimp, so no division is made
        // here.
        m.custoCompraUnit = q->decimal(QStringLiteral("estcustocompra"));
        m.custoRealUnit = q->decimal(QStringLiteral("estcustoreal"));
        m.composicao = QStringLiteral("S");
        lista << m;
    }
    return lista;
}

// A uvecod of 0 selects the product's 'P' packaging; another value must match that packaging of
// the product. The cast gives the parameter an integer type where it is compared with a constant.
TEstoqueProdutoOP EstoqueProduto(int procod, int uvecod, int empresa)
{
    TEstoqueProdutoOP e;
    auto q = AbrirConsulta(QStringLiteral("Select estqtde,estqtderes,estqtdebloq,") + kDisponivelOP
                               + QStringLiteral("as estdisp ,uvemult,uveun ,proacabqtde as Qtde_Produto_Acabado "
                                                "from uve join est on estprocod = uveprocod and estempparcod = :0 "
                                                "left join proacabado on proacabprocod = estprocod "
                                                "where uveprocod = :1 and (uvecod       = :2 or (cast(:3 as integer) = 0 and uvetipo = 'P')) limit 1"),
                           {empresa, procod, uvecod, uvecod});
    // Without a matching packaging or a stock row in the company, the default structure is
    // returned.
    if (q->eof()) return e;
    // With a multiplier of 12, a stock of 120 becomes 10 packages. A multiplier of 0 is replaced
    // by 1, which avoids a division by zero and leaves the quantities as stored.
    Decimal mult = q->decimal(QStringLiteral("uvemult"));
    if (mult.ehZero()) mult = Decimal(1);
    e.estoque = q->decimal(QStringLiteral("estqtde")) / mult;
    e.reservada = q->decimal(QStringLiteral("estqtderes")) / mult;
    e.bloqueada = q->decimal(QStringLiteral("estqtdebloq")) / mult;
    e.disponivel = q->decimal(QStringLiteral("estdisp")) / mult;
    // Finished units per composition are not a stock quantity, so they are not divided by the
    // multiplier.
    e.proacabqtde = q->decimal(QStringLiteral("Qtde_Produto_Acabado"));
    return e;
}

// Recipients are employee codes: distinct keeps a person with several logins or rights from being
// listed twice, and logins without an employee are left out.
int AvisarEntradaProducao(int opcod, const QString &obs)
{
    auto q = AbrirConsulta(QStringLiteral("select distinct usufunparcod from priv join usu on usulogin = privusulogin "
                                          "where privmenuform = 'formnfep' and privusulogin <> :0 and usufunparcod > 0"),
                           UsuarioLogado);
    TNovaMensagem m;
    for (; !q->eof(); q->proximo()) m.destinatarios << q->inteiro(QStringLiteral("usufunparcod"));
    if (m.destinatarios.isEmpty()) return 0;
    m.assunto = QStringLiteral("Ordem de Produção");
    m.linhas = {QStringLiteral("Existe uma nova Ordem de Produção."),
                QStringLiteral("Aguardando a impressão do mapa de separação:Ordem Numero ") + QString::number(opcod),
                QStringLiteral("\"") + obs + QStringLiteral("\""), QString(), QString()};
    return GravarMensagemInterna(FuncionarioUsuarioLogado(), m);
}

// Works from the database state for what may be removed or reduced, and from the order in memory
// for what is to be written. An exception raised inside the block passes to the caller before the
// order's code, company and action are updated.
int Gravar(TOrdemProducao &ordem, bool nova, const QMap<int, Decimal> &anteriores)
{
    // Tested before the transaction opens, so an empty order takes no sequence number and no lock.
    if (ordem.itens.isEmpty()) throw Excecao(kMensagemOrdemSemItem);
    // An order without a company is saved under the current one; every statement below must use
    // this local value, not ordem.empresa.
    const int empresa = ordem.empresa > 0 ? ordem.empresa : EmpresaAtual;
    int dono = 0;
    int codigo = ordem.opcod;
    TControleTransacao::Executar(&dono, [&] {
        QList<int> removidos;   // materials no longer in the order: their reservation is recomputed too
        QMap<int, Decimal> gravados;   // saved items: product -> compositions produced
        if (nova) {
            // The code is needed before the items are written, as their rows refer to it. A
            // sequence does not go back on rollback, so a failed save leaves a gap in the
            // numbering.
            codigo = ValorInteiro(SelecionarValor(QStringLiteral("Select nextval('op_opcod_seq')")));
            ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta, opcadusuparcod, opcadhorario, opacao, opobs) "
                                           "values (:0, :1, 'AA', :2, localtimestamp(0), :3, :4)"),
                            {codigo, empresa, CodigoOuNulo(FuncionarioUsuarioLogado()), kAcaoInsercaoOrdem, ordem.opobs});
        } else {
            // The row lock makes another change or exclusion of the same order wait until this
            // transaction ends, so the status tested below still holds when the rows are written.
            auto s = AbrirConsulta(QStringLiteral("select opsta from op where opcod = :0 and opempparcod = :1 for update"), {codigo, empresa});
            if (s->eof()) throw Excecao(QStringLiteral("Ordem de Produção não encontrada. Ela foi excluída por outro usuário."));
            const QString sta = s->texto(QStringLiteral("opsta")).trimmed();
            if (sta == QLatin1String("PD")) throw Excecao(kOrdemProduzidaNaoAltera);
            if (sta == QLatin1String("EX")) throw Excecao(kOrdemExcluidaNaoExclui);
            // Produced quantities are read again here because qtdeate in memory dates from when
            // the order was opened, and production may have been entered since.
            auto g = AbrirConsulta(QStringLiteral("select opiprocod, opiqtdeate from opi where opiopcod = :0"), codigo);
            for (; !g->eof(); g->proximo()) gravados.insert(g->inteiro(QStringLiteral("opiprocod")), g->decimal(QStringLiteral("opiqtdeate")));
            // A saved item missing from the order in memory was removed by the user. It may go
            // only while nothing of it has been produced.
            for (auto it = gravados.constBegin(); it != gravados.constEnd(); ++it) {
                if (ordem.IndiceItem(it.key()) >= 0) continue;
                if (it.value() > Decimal(0))
                    throw Excecao(QStringLiteral("Não é possível excluir esse item pois já teve quantidade produzida.\nQtde. Atendida: ")
                                  + FormatarNumero(QStringLiteral("#,##0.00"), it.value()));
                // The material codes must be collected before the delete, or the reservation step
                // could no longer learn which products to recompute.
                auto mm = AbrirConsulta(QStringLiteral("select opimpprocod from opimp where opimpopiopcod = :0 and opimpopiprocod = :1"),
                                        {codigo, it.key()});
                for (; !mm->eof(); mm->proximo()) removidos << mm->inteiro(QStringLiteral("opimpprocod"));
                ExecutarComando(QStringLiteral("delete from opimp where opimpopiopcod = :0 and opimpopiprocod = :1"), {codigo, it.key()});
                ExecutarComando(QStringLiteral("delete from opiicp where opiicpopiopcod  = :0 and opiicpopiprocod = :1"), {codigo, it.key()});
                ExecutarComando(QStringLiteral("delete from opi where opiopcod = :0 and opiprocod = :1"), {codigo, it.key()});
            }
            ExecutarComando(QStringLiteral("update op set opaltusuparcod = :0, opalthorario = localtimestamp(0) where opcod = :1 and opempparcod = :2"),
                            {CodigoOuNulo(FuncionarioUsuarioLogado()), codigo, empresa});
        }
        // Taken by reference because the computed costs are written back into the caller's items.
        for (TItemOP &i : ordem.itens) {
            // With 10 compositions already produced, 10 is accepted and 9 is refused. Items new to
            // the order are not in the map and skip this test.
            if (gravados.contains(i.procod) && i.qtde < gravados.value(i.procod))
                throw Excecao(QStringLiteral("A quantidade informada deve ser maior/igual à quantidade já atendida na entrada de produção!"));
            // The product's cost items are added once per composition, whatever the number of
            // compositions ordered.
            const Decimal itensCusto = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(proicpv), 0) from proicp where proicpprocod = :0"), i.procod));
            Decimal compra, real;
            for (const TMaterialOP &m : i.materias) {
                compra += m.custoCompra();
                real += m.custoReal();
            }
            // Costs are those of one composition: materials of 2 x 5.00 and 1 x 3.00 plus cost
            // items of 1.50 give 14.50. The average cost fields receive the same values.
            i.custocompra = i.customediocompra = compra + itensCusto;
            i.custoreal = i.customedioreal = real + itensCusto;
            // An existing item is updated in place, and the conflict branch leaves opiqtdeate out
            // on purpose: the 0 applies to a new row only, so the quantity already produced
            // survives a change.
            ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate, opiproacabqtde, opicustocompra, opicustoreal, "
                                           "opicustomediocompra, opicustomedioreal) values (:0, :1, :2, 0, :3, :4, :5, :6, :7) "
                                           "on conflict (opiopcod, opiprocod) do update set opiqtde = excluded.opiqtde, "
                                           "opiproacabqtde = excluded.opiproacabqtde, opicustocompra = excluded.opicustocompra, "
                                           "opicustoreal = excluded.opicustoreal, opicustomediocompra = excluded.opicustomediocompra, "
                                           "opicustomedioreal = excluded.opicustomedioreal"),
                            {codigo, i.procod, DecOP(i.qtde), DecOP(i.proacabqtde), DecOP(i.custocompra), DecOP(i.custoreal), DecOP(i.customediocompra),
                             DecOP(i.customedioreal)});
            // Materials are replaced as a whole, so the old codes are noted first. Materials that
            // stay in the item are noted too, and a code may occur more than once in the list.
            auto antigos = AbrirConsulta(QStringLiteral("select opimpprocod from opimp where opimpopiopcod = :0 and opimpopiprocod = :1"), {codigo, i.procod});
            for (; !antigos->eof(); antigos->proximo()) removidos << antigos->inteiro(QStringLiteral("opimpprocod"));
            ExecutarComando(QStringLiteral("delete from opimp where opimpopiopcod = :0 and opimpopiprocod = :1"), {codigo, i.procod});
            for (const TMaterialOP &m : i.materias)
                ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpcustocompra, opimpcustoreal, "
                                               "opimpcustomediocompra, opimpcustomedioreal, opimpreprocesso) values (:0, :1, :2, :3, :4, :5, :6, :7, :8)"),
                                {codigo, i.procod, m.procod, DecOP(m.qtde), DecOP(m.custoCompra()), DecOP(m.custoReal()), DecOP(m.custoCompra()),
                                 DecOP(m.custoReal()), m.composicao});
            // cost items: every item of a new order, the items added by a change
            if (nova || anteriores.value(i.procod, Decimal(0)) <= Decimal(0))
                ExecutarComando(QStringLiteral("insert into opiicp (opiicpopiopcod,opiicpopiprocod,opiicpicpcod,opiicpicpv) "
                                               "select :0, proicpprocod, proicpicpcod, proicpv from proicp where proicpprocod = :1 "
                                               "on conflict do nothing"),
                                {codigo, i.procod});
        }
        ExecutarComando(QStringLiteral("update op set opobs = :0,opacao = :1  where opcod = :2 and opempparcod = :3"),
                        {ordem.opobs, nova ? kAcaoInsercaoOrdem : kAcaoAlteracaoOrdem, codigo, empresa});
        // Must follow all the item and material writes: it is given the company, the order and the
        // former materials but no quantities, so it depends on the rows already stored.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1, cast(:2 as integer[]))"), {empresa, codigo, ArrayInteirosSQL(removidos)});
        if (nova) AvisarEntradaProducao(codigo, ordem.opobs);
    });
    // Assigned only after the transaction has returned. If a new order fails to save, its opcod
    // stays as it was and the user can try again as a new order.
    ordem.opcod = codigo;
    ordem.empresa = empresa;
    ordem.opacao = nova ? kAcaoInsercaoOrdem : kAcaoAlteracaoOrdem;
    return codigo;
}

// The exclusion is a status change: the items and materials stay stored. The status is read under
// a row lock, so a save or a second exclusion running at the same time cannot slip between the
// test and the update.
void Excluir(int opcod, int empresa)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        auto s = AbrirConsulta(QStringLiteral("select opsta from op where opcod=:0 and opempparcod = :1 for update"), {opcod, empresa});
        if (s->eof()) throw Excecao(QStringLiteral("Ordem de Produção não encontrada."));
        const QString sta = s->texto(QStringLiteral("opsta")).trimmed();
        if (sta == QLatin1String("PD")) throw Excecao(kOrdemProduzidaNaoExclui);
        if (sta == QLatin1String("EX")) throw Excecao(kOrdemExcluidaNaoExclui);
        ExecutarComando(QStringLiteral("update op set opsta='EX',opacao = :0 where opcod=:1 and opempparcod=:2"), {kAcaoExclusaoOrdem, opcod, empresa});
        // Called after the status is "EX", since the function receives only the company and the
        // order and has to find the new state in the table.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1)"), {empresa, opcod});
    });
}

// The status condition keeps a reprint from moving an order in any other state, such as "PD" or
// "EX", back to "SP". In that case no row changes and no error is raised.
void MarcarImpressa(int opcod, int empresa)
{
    ExecutarComando(QStringLiteral("update op set opsta ='SP' where opcod =:0 and opempparcod =:1 and opsta in ('AA', 'SP')"), {opcod, empresa});
}

} // namespace TDMOP

// Starts from a blank order with opcod 0, the mark of an order never saved. The time set here is
// this machine's clock; the insert records the database's own time.
void TEdicaoOrdemProducao::Novo(int empresa)
{
    ordem = TOrdemProducao();
    ordem.empresa = empresa;
    ordem.opcadusuparcod = FuncionarioUsuarioLogado();
    ordem.funcionario = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod =:0"), ordem.opcadusuparcod));
    ordem.opcadhorario = QDateTime::currentDateTime();
    consumo.Limpar();
    anteriores.clear();
    editando = nova = true;
}

// The status is queried afresh because the order on screen may be old, and the order is then
// reloaded so the change starts from the stored rows. The save tests the status again under lock,
// as it can still change while the user types.
void TEdicaoOrdemProducao::Alterar()
{
    if (TDMOP::Status(ordem.opcod, ordem.empresa) == QLatin1String("PD")) throw Excecao(kOrdemProduzidaNaoAltera);
    ordem = TDMOP::Abrir(ordem.opcod, ordem.empresa);
    consumo.Limpar();
    anteriores.clear();
    // Later tells the save which items were already in the order, so their cost items are not
    // inserted again.
    for (const TItemOP &i : ordem.itens) anteriores.insert(i.procod, i.qtde);
    editando = true;
    nova = false;
}

// Drops what was typed: a saved order is read back from the database, while one never saved (opcod
// 0) becomes blank.
void TEdicaoOrdemProducao::Cancelar()
{
    consumo.Limpar();
    anteriores.clear();
    editando = nova = false;
    ordem = ordem.opcod > 0 ? TDMOP::Abrir(ordem.opcod, ordem.empresa) : TOrdemProducao();
}

// Takes off what the other items of this order consume but not what this item does, since its new
// quantity replaces the old one. With 100 in stock, 20 registered for this item and 30 for
// another, it answers 100 + 20 - 50 = 70.
Decimal TEdicaoOrdemProducao::QtdeDisponivel(int produto, const TMaterialOP &m) const
{
    return m.estdisp + consumo.ConsumoItem(produto, m.procod) - consumo.ConsumoTotal(m.procod);
}

// Stops at the first failure and names the field through `campo`, which may be null. It changes
// nothing in the order, so GravarItem has to be called separately once the answer is empty.
QString TEdicaoOrdemProducao::ValidarItem(int produto, const Decimal &proacabqtde, const QString &qtdeDigitada,
                                          const QList<TMaterialOP> &materias, QString *campo) const
{
    const auto falha = [campo](const QString &c, const QString &m) {
        if (campo) *campo = c;
        return m;
    };
    if (produto <= 0) return falha(QStringLiteral("produto"), QStringLiteral("Informe o produto."));
    if (proacabqtde <= Decimal(0)) return falha(QStringLiteral("acabado"), QStringLiteral("A quantidade de produto acabado deve ser maior que zero"));
    QString texto = qtdeDigitada.trimmed();
    if (texto.isEmpty()) texto = QStringLiteral("0");
    // Dots are taken as thousands separators, so "1.500" is read as 1500. Blank or unreadable text
    // counts as 0 and ends in a refusal below.
    texto.remove(u'.');
    Decimal qtde;
    if (!Decimal::tentarLer(texto, qtde)) qtde = Decimal(0);
    const int k = ordem.IndiceItem(produto);
    // Comes before the zero test so that, for an item partly produced, typing 0 gets the message
    // about the produced quantity.
    if (k >= 0 && qtde < ordem.itens[k].qtdeate)
        return falha(QStringLiteral("qtde"), QStringLiteral("A quantidade informada deve ser maior/igual à quantidade já atendida na entrada de produção!"));
    if (qtde <= Decimal(0)) return falha(QStringLiteral("qtde"), kQuantidadeMaiorQueZero);
    for (const TMaterialOP &m : materias) {
        // 4 per composition times 25 compositions needs 100: with 90 available the item is
        // refused, with exactly 100 it passes. The finished units do not alter the result.
        const Decimal necessario = TPoliticaProducao(proacabqtde, qtde, m.qtde).CalcularQuantidadeFinal();
        const Decimal disp = QtdeDisponivel(produto, m);
        if (necessario > disp) return falha(QStringLiteral("qtde"), MensagemMateriaInsuficiente(m, disp, necessario));
    }
    return {};
}

// Does no checking itself; it expects an item that ValidarItem has passed.
void TEdicaoOrdemProducao::GravarItem(const TItemOP &item)
{
    TItemOP novo = item;
    const int k = ordem.IndiceItem(item.procod);
    if (k >= 0) {
        // Produced and lost quantities come from the order, not from the typed item, which would
        // otherwise overwrite them.
        novo.qtdeate = ordem.itens[k].qtdeate;
        novo.qtdeperda = ordem.itens[k].qtdeperda;
        ordem.itens[k] = novo;
    } else {
        ordem.itens << novo;
    }
    // Clearing first matters when the item has lost a material: its old entry would keep counting
    // against the stock of the other items.
    consumo.Zerar(item.procod);
    for (const TMaterialOP &m : item.materias) consumo.Registrar(item.procod, m.procod, m.qtde, item.qtde);
}

// An empty answer means either removed or not found. Only the list in memory changes; the stored
// rows go at the save, which tests the produced quantity again.
QString TEdicaoOrdemProducao::ExcluirItem(int produto)
{
    const int k = ordem.IndiceItem(produto);
    if (k < 0) return {};
    if (ordem.itens[k].qtdeate > Decimal(0))
        return QStringLiteral("Não é possível excluir esse item pois já teve quantidade produzida.\nQtde. Atendida: ")
               + FormatarNumero(QStringLiteral("#,##0.00"), ordem.itens[k].qtdeate);
    consumo.Zerar(produto);
    ordem.itens.removeAt(k);
    return {};
}

// Compares the saved item with the composition given: with 5, 8 and 9 saved and 5 and 8 in the
// composition, only 9 is returned. A material that has since left the composition is therefore
// returned as "N" too, even if it was saved as "S".
QList<TMaterialOP> TEdicaoOrdemProducao::MateriasReprocesso(int produto, const QList<TMaterialOP> &composicao) const
{
    QList<TMaterialOP> lista;
    const int k = ordem.IndiceItem(produto);
    if (k < 0) return lista;
    // Iterates over copies, so marking the material "N" does not touch the order.
    for (TMaterialOP m : ordem.itens[k].materias) {
        bool naLista = false;
        for (const TMaterialOP &c : composicao) naLista = naLista || c.procod == m.procod;
        if (naLista) continue;
        m.composicao = QStringLiteral("N");
        lista << m;
    }
    return lista;
}

// The working lists and flags are cleared only after the save returns; if it throws, the user is
// still editing with everything typed in place.
int TEdicaoOrdemProducao::Gravar()
{
    const int codigo = TDMOP::Gravar(ordem, nova, anteriores);
    consumo.Limpar();
    anteriores.clear();
    editando = nova = false;
    // Reads the order back to pick up stored values and the stock as it stands after the
    // reservations.
    ordem = TDMOP::Abrir(codigo, ordem.empresa);
    return codigo;
}
