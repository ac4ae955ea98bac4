/*
 * Carries out and undoes the entry of a basket production order against stock. Both directions
 * follow the same path inside one transaction: secure the order's row, lock the stock rows, reread
 * the saved baskets, check them, move components and baskets, then recalculate the reservation.
 * The movement statements read their quantities from the order's tables, not from memory, so the
 * produced quantity must be saved before an entry moves baskets and cleared only after a
 * cancellation has moved them. Any exception thrown on the way abandons the whole operation.
 */
#include "production/baskets/EntradaCesta.h"

#include "framework/business/ExpressoesEstoque.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"
#include "production/baskets/OrdemCesta.h"

const ValoresMovimentoCesta &ValoresMovimento(MovimentoEntradaCesta m)
{
    // Indexed by the enum's numeric value, so the rows must keep the order of
    // MovimentoEntradaCesta: EntradaCesta is 1 and takes the second row, direction "E".
    static const ValoresMovimentoCesta valores[] = {
        {"S", "ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Saida de Item de Cesta Basica", "ENTRADA PRODUCAO", true},
        {"E", "ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Entrada da Cesta Basica", "ENTRADA PRODUCAO", false},
        {"S", "CANCELAMENTO DE ENTRADA DE PRODUCAO DE CESTA BASICA - Saida da Cesta Basica", "CANCELAMENTO", false},
        {"E", "CANCELAMENTO DE ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Entrada de Item de Cesta Basica", "CANCELAMENTO", true},
    };
    return valores[static_cast<int>(m)];
}

namespace EntradaCestaServico {

namespace {


// Reads the order's baskets with the cost of one basket, taken from the company's current
// component costs: 3 units at 2.00 plus 2 at 1.50 give 9.00, whatever the number planned. Without
// components or stock rows the cost is 0. The lateral join takes the packaging with the lowest
// code, so several packagings do not repeat a basket, and one without packaging is still returned.
QList<CestaEntrada> CestasGravadas(int opcod, int empresa)
{
    auto q = AbrirConsulta(QStringLiteral(
                               "select opiprocod, opiqtde, opiqtdeate, prodes, u.uvecod, u.uvedes, u.uveun, "
                               "coalesce((select sum(custo) from (select distinct opimpprocod as cod, estcustoreal * opimpqtde as custo "
                               "from opimp join est on estprocod = opimpprocod where opimpopiopcod = opiopcod and estempparcod = :0 "
                               "and opimpopiprocod = opiprocod) as tab), 0) as custo "
                               "from opi left join pro on procod = opiprocod "
                               "left join lateral (select uvecod, uvedes, uveun from uve where uveprocod = opiprocod and uvetipo = 'P' "
                               "order by uvecod limit 1) u on true "
                               "where opiopcod = :1 order by prodes, opiprocod"),
                           {empresa, opcod});
    QList<CestaEntrada> r;
    for (; !q->eof(); q->proximo()) {
        CestaEntrada c;
        c.procod = q->inteiro(QStringLiteral("opiprocod"));
        c.prodes = q->texto(QStringLiteral("prodes"));
        c.uvecod = q->inteiro(QStringLiteral("uvecod"));
        c.uvedes = q->texto(QStringLiteral("uvedes"));
        c.uveun = q->texto(QStringLiteral("uveun"));
        c.opiqtde = q->decimal(QStringLiteral("opiqtde"));
        c.opiqtdeate = q->decimal(QStringLiteral("opiqtdeate"));
        c.custo = q->decimal(QStringLiteral("custo"));
        r << c;
    }
    return r;
}

// The components of every basket row of the order, each moved by planned baskets x its
// quantity in one basket, in one statement (the stock rows taken in product order).
void MovimentarComponentes(MovimentoEntradaCesta m, int empresa, int opcod)
{
    // With 10 baskets planned and 3 units in each, 30 units move, even if only 8 baskets were
    // produced. A cancellation moves the same 30 back, because an entry never changes opiqtde. The
    // outer count turns one function call per component into a single result.
    const ValoresMovimentoCesta &v = ValoresMovimento(m);
    SelecionarValor(QStringLiteral("select count(*) from (select f_insert_estmv(:0, m.opimpprocod, u.uvecod, u.uvedes, u.uveun, 1, "
                                   "cast(:1 as text), 'G', i.opiqtde * m.opimpqtde, cast(:2 as text), cast(:3 as text), :4, :5, :6, 0, "
                                   "cast(:7 as text)) from opimp m join opi i on i.opiopcod = m.opimpopiopcod and i.opiprocod = m.opimpopiprocod "
                                   "left join lateral (select uvecod, uvedes, uveun from uve where uveprocod = m.opimpprocod and uvetipo = 'P' "
                                   "order by uvecod limit 1) u on true "
                                   "where m.opimpopiopcod = :8 and i.opiqtde * m.opimpqtde > 0 order by m.opimpprocod, m.opimpopiprocod) t"),
                    {empresa, QString::fromLatin1(v.direcao), kCabecalhoEntradaCesta, QString::fromUtf8(v.historico), opcod, ParceiroUsuarioLogado,
                     empresa, QString::fromLatin1(v.especie), opcod});
}

// The stock rows of the order's baskets and of their components, in ascending product order
// (the lock order of every writer of est), before the two movement statements take them.
void TravarEstoqueOrdemCesta(int empresa, int opcod)
{
    // Two separate movement statements would take locks in two passes: components 50 and 60, then
    // basket 20, which breaks the ascending order and can deadlock with another writer. Locking
    // the union of both sets first avoids that.
    ExecutarComando(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod in (select opiprocod from opi where opiopcod = :1 "
                                   "union select opimpprocod from opimp where opimpopiopcod = :2) order by estprocod for update"),
                    {empresa, opcod, opcod});
}

// The baskets of every row, each moved by its produced quantity, in one statement.
void MovimentarCestas(MovimentoEntradaCesta m, int empresa, int opcod)
{
    // The quantity comes from the saved opiqtdeate, so Efetivar has to write it before this call
    // and Cancelar may zero it only afterwards. Rows with nothing produced are skipped.
    const ValoresMovimentoCesta &v = ValoresMovimento(m);
    SelecionarValor(QStringLiteral("select count(*) from (select f_insert_estmv(:0, i.opiprocod, u.uvecod, u.uvedes, u.uveun, 1, "
                                   "cast(:1 as text), 'G', i.opiqtdeate, cast(:2 as text), cast(:3 as text), :4, :5, :6, 0, cast(:7 as text)) "
                                   "from opi i left join lateral (select uvecod, uvedes, uveun from uve where uveprocod = i.opiprocod "
                                   "and uvetipo = 'P' order by uvecod limit 1) u on true "
                                   "where i.opiopcod = :8 and i.opiqtdeate > 0 order by i.opiprocod) t"),
                    {empresa, QString::fromLatin1(v.direcao), kCabecalhoEntradaCesta, QString::fromUtf8(v.historico), opcod, ParceiroUsuarioLogado,
                     empresa, QString::fromLatin1(v.especie), opcod});
}

// Returns the message for the first basket that falls short instead of throwing, so a window can
// ask beforehand and Cancelar can turn the same text into an exception.
QString Critica(const QList<CestaEntrada> &cestas, int empresa, bool travar)
{
    for (const CestaEntrada &c : cestas) {
        // With travar the stock row stays locked until the transaction ends, so the quantity just
        // checked cannot be used up before the movement.
        const Decimal disp = ValorDecimal(SelecionarValor(QStringLiteral("select ") + ExpressaoEstoqueDisponivel()
                                                              + QStringLiteral(" from est where estprocod = :0 and estempparcod = :1")
                                                              + (travar ? QStringLiteral(" for update") : QString()),
                                                          {c.procod, empresa}));
        // Equality is enough: 8 available cover 8 produced, 7 do not.
        if (disp < c.opiqtdeate) return QStringLiteral("A Cesta não pode ser excluída pois não há quantidade em estoque para o produto: ") + c.prodes;
    }
    return {};
}

} // namespace

OrdemEntrada Abrir(int opcod)
{
    OrdemEntrada o;
    // Fills only the header part of the derived object. When no order is found the code stays 0
    // and the basket list stays empty.
    static_cast<CabecalhoOrdemCesta &>(o) = OrdemCestaServico::LerCabecalho(opcod);
    if (o.opcod > 0) o.cestas = CestasGravadas(opcod, EmpresaAtual);
    return o;
}

// Each basket of the order must have been produced: with 10 planned, quantities from 1 to 10 pass,
// while 0 and 11 throw. Whole numbers are checked separately in Efetivar.
void ValidarQuantidades(const QList<CestaEntrada> &cestas)
{
    for (const CestaEntrada &c : cestas) {
        if (c.opiqtdeate <= Decimal(0))
            throw Excecao(QStringLiteral("Não foi informada nenhuma quantidade produzida para o produto: ") + c.prodes + QStringLiteral(" - ")
                          + c.uvedes + QStringLiteral("!"));
        if (c.opiqtdeate > c.opiqtde) throw Excecao(kProduzidaMaiorQuePlanejada);
    }
}

void Efetivar(int opcod, const QList<CestaEntrada> &digitadas)
{
    // The company is read once, so all the statements of the transaction work on the same one.
    const int empresa = EmpresaAtual;
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // the status moves from open only, under the row's lock: a second entry of the order
        // waits for the first and then finds it produced
        if (ExecutarComando(QStringLiteral("update op set opsta = 'PD' where opcod = :0 and opempparcod = :1 and opsta = 'AA'"), {opcod, empresa})
            == 0)
            throw Excecao(kOrdemProduzidaNaoAltera);
        // The stock rows are locked before the costs are read, so no other entry can change a
        // component's cost between the reading and the movements.
        TravarEstoqueOrdemCesta(empresa, opcod);
        QList<CestaEntrada> cestas = CestasGravadas(opcod, empresa);
        if (cestas.isEmpty()) throw Excecao(kOrdemCestaSemItem);
        // Only the produced quantity is taken from the caller; names, plan and cost come from the
        // rows just reread. A basket missing from the typed list gets 0 and is refused by
        // ValidarQuantidades, a typed product outside the order is ignored, and if a product is
        // typed twice the last one counts.
        for (CestaEntrada &c : cestas) {
            c.opiqtdeate = Decimal(0);
            for (const CestaEntrada &d : digitadas)
                if (d.procod == c.procod) c.opiqtdeate = d.opiqtdeate;
            // Compares the quantity with its whole part: 2.5 against 2 differs and throws, 3
            // against 3 passes.
            if (!(c.opiqtdeate == Decimal(c.opiqtdeate.parteInteira()))) throw Excecao(kQuantidadeCestaInvalida);
        }
        ValidarQuantidades(cestas);
        // the costs from the components as they are before the movements, the quantities
        // produced, then the movements: components out, baskets in
        QList<int> produtos;
        // These lists are parallel: position n of each must describe the same basket, because
        // unnest pairs them by position in the updates below.
        QStringList produzidas, custos;
        for (const CestaEntrada &c : cestas) {
            produtos << c.procod;
            produzidas << c.opiqtdeate.paraTexto();
            custos << c.custo.paraTexto();
        }
        // Saves all quantities in one statement: products {12,15} with {4,6} give 4 to product 12
        // and 6 to product 15. It must precede MovimentarCestas, which reads this column.
        ExecutarComando(QStringLiteral("update opi set opiqtdeate = v.q from unnest(cast(:0 as integer[]), cast(:1 as numeric[])) as v(p, q) "
                                       "where opiopcod = :2 and opiprocod = v.p"),
                        {ArrayInteirosSQL(produtos), ArrayTextosSQL(produzidas), opcod});
        MovimentarComponentes(MovimentoEntradaCesta::SaidaComponente, empresa, opcod);
        MovimentarCestas(MovimentoEntradaCesta::EntradaCesta, empresa, opcod);
        // Replaces the basket's cost with the one computed before any movement. It runs after the
        // movements, so the value written here is the one that remains.
        ExecutarComando(QStringLiteral("update est set estcustoreal = v.c from unnest(cast(:0 as integer[]), cast(:1 as numeric[])) as v(p, c) "
                                       "where estprocod = v.p and estempparcod = :2"),
                        {ArrayInteirosSQL(produtos), ArrayTextosSQL(custos), empresa});
        // Comes last because the reservation has to reflect the order as already produced, with
        // its quantities saved.
        OrdemCestaServico::RecalcularReserva(opcod);
    });
}

// Checks without locking, so the answer can be outdated by the time the user confirms; Cancelar
// repeats the check under lock.
QString CriticaEstoqueCestas(int opcod) { return Critica(CestasGravadas(opcod, EmpresaAtual), EmpresaAtual, false); }

void Cancelar(int opcod)
{
    const int empresa = EmpresaAtual;
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // Locks the order's row while reading its status, so two cancellations cannot both find
        // "PD": the second waits and then sees the order reopened.
        const QString sta = ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0 and opempparcod = :1 for update"),
                                                       {opcod, empresa}))
                                .trimmed();
        if (sta != QLatin1String("PD")) throw Excecao(QStringLiteral("Esta Ordem de Produção não está produzida: sua entrada não pode ser cancelada."));
        // A sales order made from this production order depends on the baskets entered, so the
        // entry can no longer be withdrawn.
        if (ExisteRegistro(QStringLiteral("select 1 from pv where pvcbopcod = :0 and pvempparcod = :1"), {opcod, empresa}))
            throw Excecao(QStringLiteral("Esta Ordem de Produção já gerou um pedido de venda: sua entrada não pode ser cancelada."));
        // The same ascending lock as in Efetivar, taken before Critica locks the baskets one by
        // one in description order, which alone could cross with another writer.
        TravarEstoqueOrdemCesta(empresa, opcod);
        const QList<CestaEntrada> cestas = CestasGravadas(opcod, empresa);
        // the baskets' stock rows locked while they are checked and moved
        const QString critica = Critica(cestas, empresa, true);
        if (!critica.isEmpty()) throw Excecao(critica);
        // Must run while opiqtdeate still holds the produced quantity; once that is zeroed below,
        // no basket would leave stock.
        MovimentarCestas(MovimentoEntradaCesta::SaidaCesta, empresa, opcod);
        ExecutarComando(QStringLiteral("Update op set opsta = 'AA' where opempparcod = :0 and opcod = :1"), {empresa, opcod});
        MovimentarComponentes(MovimentoEntradaCesta::EntradaComponente, empresa, opcod);
        // reopened with nothing produced: it reserves its whole plan again
        ExecutarComando(QStringLiteral("update opi set opiqtdeate = 0 where opiopcod = :0"), opcod);
        // Runs after the status is open again and the produced quantities are 0, since the
        // reservation is worked out from that state.
        OrdemCestaServico::RecalcularReserva(opcod);
    });
}

// The left join with the null test on pvcbopcod keeps only orders without a sales order in the
// same company, the condition Cancelar checks again. The code is compared as text, so the pattern
// "12%" finds 12 as well as 120.
QString SQLBuscarProduzidas()
{
    return QStringLiteral("select opcod, opempparcod as Empresa, cbpropcod as CodProp, cbpropdes as Cesta, "
                          "coalesce(cbpropclinome, coalesce(c.parfan, c.pardes)) as Cliente, v.pardes as Vendedor, "
                          "opcadhorario as Horario, opsta as status "
                          "from op left join par v on opcadusuparcod = v.parcod "
                          "left join cbprop on opcbpropcod = cbpropcod "
                          "left join par c on cbpropcliparcod = c.parcod "
                          "left join pv on pvcbopcod = opcod and pvempparcod = opempparcod "
                          "where cast(opcod as varchar(30)) like :0 and opempparcod = :1 and pvcbopcod is null and opsta = 'PD' "
                          "order by opcod desc limit 200");
}

} // namespace EntradaCestaServico
