/*
 * Takes a production order from the database into memory, swaps components there and writes the
 * result back. Abrir fills an OrdemTroca, the caller collects the replacements of one component in
 * a ListaTroca, AplicarTroca merges that list into the copy, and Gravar compares the copy with the
 * stored rows inside a transaction. Validar has to be run by the caller before AplicarTroca,
 * because neither AplicarTroca nor Gravar compares totals. Nothing reaches the database until
 * Gravar, which reads the order's status again under a lock.
 */
#include "production/baskets/TrocaCesta.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "production/baskets/OrdemCesta.h"
#include "production/baskets/PrecificacaoProposta.h"

#include <QMap>
#include <QSet>

// The position holds only until the list changes; -1 stands for a code that is not in the list.
int ListaTroca::Indice(int codigo) const
{
    for (int k = 0; k < m_itens.size(); ++k)
        if (m_itens[k].codigo == codigo) return k;
    return -1;
}

// A tie goes to the even digit: 0.25 x 0.5 = 0.125 gives 0.12, while 0.27 x 0.5 = 0.135 gives
// 0.14.
Decimal ListaTroca::TotalLinha(const Decimal &valorven, const Decimal &qtde) { return (valorven * qtde).arredondadoPar(2); }

// Works on its own copy of the item, so the caller's values stay as typed. The values are rounded
// before the total is taken: a sale value of 1.234 becomes 1.23, and with quantity 10 the total is
// 12.30, not 12.34. The quantity itself is not rounded.
void ListaTroca::Incluir(ItemTroca item)
{
    if (item.codigo == 0) throw ExcecaoItemTroca(QStringLiteral("Informe o produto"), QStringLiteral("produto"));
    if (item.qtde.ehZero()) throw ExcecaoItemTroca(QStringLiteral("Informe a Qtde que compoe o produto"), QStringLiteral("quantidade"));
    if (item.valorven.ehZero()) throw ExcecaoItemTroca(QStringLiteral("Informe o Valor que compoe o produto"), QStringLiteral("valor"));
    item.valortab = item.valortab.arredondadoPar(2);
    item.valorven = item.valorven.arredondadoPar(2);
    item.total = TotalLinha(item.valorven, item.qtde);
    const int k = Indice(item.codigo);
    // Replacing in place keeps the row's position and keeps codes unique, which Excluir needs
    // because it removes one row only.
    if (k >= 0) m_itens[k] = item;
    else m_itens << item;
}

// A code that is not in the list is ignored without an error.
void ListaTroca::Excluir(int codigo)
{
    const int k = Indice(codigo);
    if (k >= 0) m_itens.removeAt(k);
}

// Adds line totals that are already rounded, so the result agrees with the sum of the rows as
// shown.
Decimal ListaTroca::Total() const
{
    Decimal t;
    for (const ItemTroca &i : m_itens) t += i.total;
    return t.arredondadoPar(2);
}

// The original total is rounded the same way as the lines before the comparison, so an original of
// 10.005 is matched by a list adding up to 10.00.
void ListaTroca::Validar(const Decimal &totalOriginal) const
{
    const Decimal total = Total();
    // An empty list adds up to 0 and stops here, before the comparison with the original.
    if (total <= Decimal(0)) throw ExcecaoItemTroca(kTrocaTotalZero, QStringLiteral("produto"));
    // There is no tolerance: 12.30 against 12.31 is refused.
    if (!(total == totalOriginal.arredondadoPar(2))) throw ExcecaoItemTroca(kTrocaTotalDiferente, QStringLiteral("produto"));
}

namespace TrocaCestaServico {

namespace {
QVariant DecTrocaCesta(const Decimal &d) { return QVariant::fromValue(d); }
// Joins at most one packaging of type 'P' to each row, the one with the lowest uvecod. Without the
// limit, a product with two such packagings would appear twice in the order; the left join on true
// keeps a product that has none. The %1 takes the column holding the product code.
const QString kEmbalagemTroca = QStringLiteral("left join lateral (select uvecod, uvedes, uveun from uve where uveprocod = %1 and uvetipo = 'P' "
                                          "order by uvecod limit 1) u on true ");
} // namespace

OrdemTroca Abrir(int opcod)
{
    OrdemTroca o;
    // Assigns only the inherited header part; the conditions and lists declared in OrdemTroca keep
    // their defaults until the queries below fill them.
    static_cast<CabecalhoOrdemCesta &>(o) = OrdemCestaServico::LerCabecalho(opcod);
    // A header with code 0 is returned at once, with no baskets and no components, so callers can
    // test opcod.
    if (o.opcod == 0) return o;
    // The left joins keep the proposal's codes even when a description is not found. Without a
    // matching proposal the codes stay 0 and the texts empty.
    auto h = AbrirConsulta(QStringLiteral("select cbproplpcod, lpdes, cbpropcliparcod, pardes, cbpropplpgcod, plpgdes, cbproptccod, tcdes "
                                          "from cbprop left join par on parcod = cbpropcliparcod left join lp on lpcod = cbproplpcod "
                                          "left join plpg on plpgcod = cbpropplpgcod left join tc on tccod = cbproptccod "
                                          "where cbpropcod = :0"),
                           o.opcbpropcod);
    if (!h->eof()) {
        o.cbproplpcod = h->inteiro(QStringLiteral("cbproplpcod"));
        o.lpdes = h->texto(QStringLiteral("lpdes"));
        o.cbpropcliparcod = h->inteiro(QStringLiteral("cbpropcliparcod"));
        o.pardes = h->texto(QStringLiteral("pardes"));
        o.cbpropplpgcod = h->inteiro(QStringLiteral("cbpropplpgcod"));
        o.plpgdes = h->texto(QStringLiteral("plpgdes"));
        o.cbproptccod = h->inteiro(QStringLiteral("cbproptccod"));
        o.tcdes = h->texto(QStringLiteral("tcdes"));
    }
    auto c = AbrirConsulta(QStringLiteral("select opiprocod, opiqtde, opiqtdeate, prodes, u.* from opi left join pro on procod = opiprocod ")
                               + kEmbalagemTroca.arg(QStringLiteral("opiprocod")) + QStringLiteral("where opiopcod = :0 order by prodes, opiprocod"),
                           opcod);
    for (; !c->eof(); c->proximo()) {
        CestaTroca r;
        r.procod = c->inteiro(QStringLiteral("opiprocod"));
        r.prodes = c->texto(QStringLiteral("prodes"));
        r.uvedes = c->texto(QStringLiteral("uvedes"));
        r.uveun = c->texto(QStringLiteral("uveun"));
        r.uvecod = c->inteiro(QStringLiteral("uvecod"));
        r.opiqtde = c->decimal(QStringLiteral("opiqtde"));
        r.opiqtdeate = c->decimal(QStringLiteral("opiqtdeate"));
        o.cestas << r;
    }
    auto m = AbrirConsulta(QStringLiteral("select opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimppercdesc, opimpvlven, prodes, u.* "
                                          "from opimp left join pro on procod = opimpprocod ")
                               + kEmbalagemTroca.arg(QStringLiteral("opimpprocod"))
                               + QStringLiteral("where opimpopiopcod = :0 order by opimpopiprocod, prodes, opimpprocod"),
                           opcod);
    for (; !m->eof(); m->proximo()) {
        ComponenteTroca r;
        r.cesta = m->inteiro(QStringLiteral("opimpopiprocod"));
        r.procod = m->inteiro(QStringLiteral("opimpprocod"));
        r.prodes = m->texto(QStringLiteral("prodes"));
        r.uvedes = m->texto(QStringLiteral("uvedes"));
        r.uveun = m->texto(QStringLiteral("uveun"));
        r.uvecod = m->inteiro(QStringLiteral("uvecod"));
        r.opimpqtde = m->decimal(QStringLiteral("opimpqtde"));
        r.opimpvl = m->decimal(QStringLiteral("opimpvl"));
        r.opimppercdesc = m->decimal(QStringLiteral("opimppercdesc"));
        r.opimpvlven = m->decimal(QStringLiteral("opimpvlven"));
        r.original = true;
        o.componentes << r;
    }
    return o;
}

// A table value of 10 and a sale value of 9 give 10.0000; a sale value of 11 gives -10.0000, a
// surcharge. The test for zero avoids the division.
Decimal PercentualDesconto(const Decimal &valortab, const Decimal &valorven)
{
    if (valortab.ehZero()) return Decimal(0);
    return ((valortab - valorven) / valortab * Decimal(100)).arredondadoPar(4);
}

// Price book, customer, payment plan and collection type come from the opened order, so Abrir must
// have filled it.
Decimal ValorTabela(const OrdemTroca &o, int procod)
{
    if (procod <= 0) return Decimal(0);
    TCondicoesProposta c;
    c.empresa = EmpresaAtual;
    c.livro = o.cbproplpcod;
    // Company and seller come from the current session, not from the order, so the price found can
    // depend on who is logged in.
    c.vendedor = FuncionarioUsuarioLogado();
    c.cliente = o.cbpropcliparcod;
    c.plano = o.cbpropplpgcod;
    c.cobranca = o.cbproptccod;
    const QVariant v = PrecoProdutoProposta(c, procod);
    return v.isNull() ? Decimal(0) : v.value<Decimal>();
}

// Changes only the order in memory. The replaced component is removed first, so the list may
// contain its own code again: it then returns as a new row with the list's quantity. A product
// already in the basket has its quantity overwritten, not increased: 2 in the basket and 3 in the
// list give 3.
void AplicarTroca(OrdemTroca &o, int cesta, int componente, const ListaTroca &lista)
{
    for (int k = 0; k < o.componentes.size(); ++k)
        if (o.componentes[k].cesta == cesta && o.componentes[k].procod == componente) {
            o.componentes.removeAt(k);
            break;
        }
    for (const ItemTroca &i : lista.Itens()) {
        // The pointer is looked up again for each item, because appending to the list can move its
        // elements.
        ComponenteTroca *alvo = nullptr;
        for (ComponenteTroca &c : o.componentes)
            if (c.cesta == cesta && c.procod == i.codigo) alvo = &c;
        if (!alvo) {
            o.componentes << ComponenteTroca();
            // Taken after the append, so it points to the element in its final place.
            alvo = &o.componentes.back();
            alvo->cesta = cesta;
            alvo->procod = i.codigo;
        }
        alvo->prodes = i.prodes;
        alvo->uvedes = i.uvedes;
        alvo->opimpqtde = i.qtde;
        alvo->opimpvl = i.valortab;
        alvo->opimpvlven = i.valorven;
        alvo->opimppercdesc = PercentualDesconto(i.valortab, i.valorven);
    }
}

// The order passed in is not changed, so rows added by a swap keep original as false until the
// order is opened again.
void Gravar(const OrdemTroca &o)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // The row lock lasts until the transaction ends, so a second save of the same order waits
        // and then sees the status left by the first. The company in the condition keeps out
        // orders of other companies.
        const QString sta = ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0 and opempparcod = :1 for update"),
                                                       {o.opcod, EmpresaAtual}))
                                .trimmed();
        if (sta != QLatin1String("AA")) throw Excecao(kOrdemProduzidaNaoAltera);
        QSet<int> cestas;
        auto c = AbrirConsulta(QStringLiteral("select opiprocod from opi where opiopcod = :0"), o.opcod);
        for (; !c->eof(); c->proximo()) cestas << c->inteiro(QStringLiteral("opiprocod"));
        // The choice between update and insert goes by these stored keys, not by the original
        // flag. A component removed and added again in memory has the flag false, yet its row
        // still exists and must be updated.
        QSet<QPair<int, int>> gravados;
        auto g = AbrirConsulta(QStringLiteral("select opimpopiprocod, opimpprocod from opimp where opimpopiopcod = :0"), o.opcod);
        for (; !g->eof(); g->proximo()) gravados << qMakePair(g->inteiro(QStringLiteral("opimpopiprocod")), g->inteiro(QStringLiteral("opimpprocod")));
        // With products 1 and 2 stored for a basket and 1 and 3 in memory, 1 is updated, 3 is
        // inserted and 2 is left for removal.
        QSet<QPair<int, int>> mantidos;
        for (const ComponenteTroca &m : o.componentes) {
            // Catches a basket that left the order after it was opened.
            if (!cestas.contains(m.cesta)) throw Excecao(QStringLiteral("A cesta %1 não é um item desta ordem de produção.").arg(m.cesta));
            const QPair<int, int> chave(m.cesta, m.procod);
            mantidos << chave;
            if (gravados.contains(chave))
                ExecutarComando(QStringLiteral("update opimp set opimpqtde = :0, opimpvl = :1, opimppercdesc = :2, opimpvlven = :3 "
                                               "where opimpopiopcod = :4 and opimpopiprocod = :5 and opimpprocod = :6"),
                                {DecTrocaCesta(m.opimpqtde), DecTrocaCesta(m.opimpvl), DecTrocaCesta(m.opimppercdesc), DecTrocaCesta(m.opimpvlven), o.opcod, m.cesta, m.procod});
            else
                ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimppercdesc, "
                                               "opimpvlven) values (:0, :1, :2, :3, :4, :5, :6)"),
                                {o.opcod, m.cesta, m.procod, DecTrocaCesta(m.opimpqtde), DecTrocaCesta(m.opimpvl), DecTrocaCesta(m.opimppercdesc), DecTrocaCesta(m.opimpvlven)});
        }
        // components replaced: none of a basket while the reservation is recomputed (their
        // products are still the order's), then deleted
        QList<QPair<int, int>> removidos;
        for (const QPair<int, int> &k : gravados)
            if (!mantidos.contains(k)) removidos << k;
        for (const QPair<int, int> &k : removidos)
            ExecutarComando(QStringLiteral("update opimp set opimpqtde = 0 where opimpopiopcod = :0 and opimpopiprocod = :1 and opimpprocod = :2"),
                            {o.opcod, k.first, k.second});
        // By now the changed, new and zeroed quantities are all stored, so the recalculation works
        // on the final amounts.
        OrdemCestaServico::RecalcularReserva(o.opcod);
        for (const QPair<int, int> &k : removidos)
            ExecutarComando(QStringLiteral("delete from opimp where opimpopiopcod = :0 and opimpopiprocod = :1 and opimpprocod = :2"),
                            {o.opcod, k.first, k.second});
    });
}

// The inner joins find a product only if it has a stock row of application 'RE' in the company, a
// brand and a packaging of type 'P'. Several packagings still give one row.
QString SQLDescreverProduto()
{
    return QStringLiteral("select prodes,uvedes from est join app on estappcod=appcod and appsigla='RE' join pro on estprocod=procod "
                          "join marcas on promarcascod=marcascod join uve on estprocod=uveprocod and uvetipo='P' "
                          "where procod=:0 and estempparcod=:1 limit 1");
}

// Stock is what remains after the four deductions, in whole packagings: 125 units with a
// multiplier of 12 show 10. A multiplier of 0 gives an empty stock instead of a division error. A
// product with two packagings of type 'P' is listed once for each.
QString SQLListarProduto()
{
    return QStringLiteral("select procod as Código, cast(prodes as varchar(100)) as Descrição, uvedes as Embalagem, "
                          "trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/nullif(uvemult,0)) as Estoque, "
                          "uveun as Un, uvemult as Mult from est join app on estappcod=appcod and appsigla='RE' "
                          "join pro on estprocod=procod join marcas on promarcascod=marcascod "
                          "join uve on estprocod=uveprocod and uvetipo='P' where prodes like :0 and estempparcod=:1 order by prodes ");
}

// The code is compared as text, so '12%' finds 12, 120 and 1234. The customer is the name typed in
// the proposal, then parfan, then pardes, moving on only when a value is null. Orders without a
// proposal or seller still appear, and only the 200 highest codes are returned.
QString SQLBuscarProduzidas()
{
    return QStringLiteral("select opcod as OP, cbpropcod as CodProp, cbpropdes as Cesta, "
                          "coalesce(cbpropclinome,coalesce(c.parfan,c.pardes)) as Cliente, v.pardes as Vendedor, "
                          "opcadhorario as Horario, opsta as status from op left join par v on opcadusuparcod = v.parcod "
                          "left join cbprop on opcbpropcod=cbpropcod left join par c on cbpropcliparcod=c.parcod "
                          "where cast(opcod as varchar(30)) like :0 and opempparcod = :1 and opsta='PD' "
                          "order by opcod desc limit 200");
}

} // namespace TrocaCestaServico
