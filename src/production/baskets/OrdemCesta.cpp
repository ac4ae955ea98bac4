/*
 * Checks, stores, reads and lists basket production orders of the current company. For the entry
 * line, Composicao reads a basket's components, NecessidadesCesta holds what the unsaved rows need
 * of them, and ValidarCesta compares the two before a row is accepted. Gravar and Excluir then
 * change the database, each locking the order row, checking its status and recomputing the
 * reservation inside one transaction. An opcod of 0 stands for an order that is new or was not
 * found.
 */
#include "production/baskets/OrdemCesta.h"

#include "framework/business/ExpressoesEstoque.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"

#include "framework/output/LeitorGerencial.h"

#include <QMap>
#include <QSet>

namespace {
// Wraps the value so that it can stand in a list of bound values beside integers and texts.
QVariant DecOrdemCesta(const Decimal &d) { return QVariant::fromValue(d); }
// Decimal comma for the message shown to the user: 2.5 becomes "2,5".
QString NumeroOrdemCesta(const Decimal &d) { return d.paraTexto().replace(u'.', u','); }
} // namespace

// GuardarItensGravados adds one entry per component and repeats the basket's quantity in each, so
// the first match is enough and summing would multiply it.
Decimal ComponentesGravados::QuantidadeCesta(int cesta) const
{
    for (const Entrada &e : m_entradas)
        if (e.cesta == cesta) return e.qtdeCesta;
    return Decimal(0);
}

Decimal ComponentesGravados::Reserva(int cesta, int componente) const
{
    for (const Entrada &e : m_entradas)
        if (e.cesta == cesta && e.componente == componente) return e.qtdeCesta * e.qtdeComponente;
    return Decimal(0);
}

// Replacing instead of adding keeps each pair unique. Necessidade stops at the first match while
// NecessidadeTotal adds all of them, so a duplicate pair would make the two disagree.
void NecessidadesCesta::Registrar(int cesta, int componente, const Decimal &qtdeCesta, const Decimal &qtdeComponente)
{
    for (Entrada &e : m_entradas)
        if (e.cesta == cesta && e.componente == componente) {
            e.qtdeCesta = qtdeCesta;
            e.qtdeComponente = qtdeComponente;
            return;
        }
    m_entradas << Entrada{cesta, componente, qtdeCesta, qtdeComponente};
}

// The entries stay in the list with both factors at 0, so they add nothing to the totals, and a
// later Registrar of the same pair fills them again.
void NecessidadesCesta::Zerar(int cesta)
{
    for (Entrada &e : m_entradas)
        if (e.cesta == cesta) e.qtdeCesta = e.qtdeComponente = Decimal(0);
}

Decimal NecessidadesCesta::Necessidade(int cesta, int componente) const
{
    for (const Entrada &e : m_entradas)
        if (e.cesta == cesta && e.componente == componente) return e.qtdeCesta * e.qtdeComponente;
    return Decimal(0);
}

// Two baskets that share a component add up: 10 baskets with 2 each and 5 baskets with 1 each need
// 20 + 5 = 25.
Decimal NecessidadesCesta::NecessidadeTotal(int componente) const
{
    Decimal total;
    for (const Entrada &e : m_entradas)
        if (e.componente == componente) total += e.qtdeCesta * e.qtdeComponente;
    return total;
}

namespace OrdemCestaServico {

// Empty text counts as a readable 0, so a caller that needs a positive quantity must check that
// itself, as ValidarCesta does. When the text is refused, qtde keeps the value it had.
bool LerQuantidade(const QString &texto, Decimal &qtde)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        qtde = Decimal(0);
        return true;
    }
    // Nine digits reach at most 999999999, which fits an int, so toInt below cannot overflow.
    // Leading zeros count towards the limit.
    if (t.size() > 9) return false;
    for (QChar c : t)
        if (!c.isDigit()) return false;
    qtde = Decimal(t.toInt());
    return true;
}

// The join with cbi leaves out products without a composition but yields one row per component;
// distinct folds these back, so a basket of 5 components is described once.
QString SQLDescreverCesta()
{
    return QStringLiteral("select distinct prodes as Descrição from pro "
                          "join est on estprocod = procod "
                          "join uve on uveprocod = estprocod and uvedispven = 'S' and uvetipo = 'P' "
                          "join cbi on cbicbprocod = procod "
                          "where procod = :0 and estempparcod = :1 order by Descrição");
}

QString SQLListarCesta()
{
    // The :0 here is a like pattern, so the caller supplies any wildcard. Since uvedes is among
    // the distinct columns, a basket with two different packaging descriptions is listed twice.
    return QStringLiteral("select distinct procod as Código, prodes as Descrição, uvedes as Embalagem, "
                          "estqtde as Qtde, estqtderes as Qtde_res, estqtdebloq as Qtde_bloq, estqtdediverg as Qtde_diverg, ")
           + ExpressaoEstoqueDisponivel()
           + QStringLiteral(" as Estoque from pro "
                            "join est on estprocod = procod "
                            "join uve on uveprocod = estprocod and uvedispven = 'S' and uvetipo = 'P' "
                            "join cbi on cbicbprocod = procod "
                            "where prodes like :0 and estempparcod = :1 order by Descrição");
}

EstoqueCesta Estoque(int procod)
{
    auto q = AbrirConsulta(QStringLiteral("select estqtde, estqtderes, estqtdebloq, ") + ExpressaoEstoqueDisponivel()
                               + QStringLiteral(" as disponivel from est where estprocod = :0 and estempparcod = :1"),
                           {procod, EmpresaAtual});
    EstoqueCesta e;
    // No stock row in the company: the figures go back as default constructed instead of raising
    // an error.
    if (q->eof()) return e;
    e.estqtde = q->decimal(QStringLiteral("estqtde"));
    e.estqtderes = q->decimal(QStringLiteral("estqtderes"));
    e.estqtdebloq = q->decimal(QStringLiteral("estqtdebloq"));
    e.disponivel = q->decimal(QStringLiteral("disponivel"));
    return e;
}

QList<ComposicaoCesta> Composicao(int cesta)
{
    // The component is left joined and its availability falls back to 0, so a component without a
    // product row or a stock row still appears, and ValidarCesta can refuse the basket for lack of
    // it.
    auto q = AbrirConsulta(QStringLiteral("select cbiitemprocod, prodes, cbiqtde, "
                                          "coalesce((select ")
                               + ExpressaoEstoqueDisponivel()
                               + QStringLiteral(" from est where estprocod = cbiitemprocod and estempparcod = :0), 0) as disponivel "
                                                "from cbi left join pro on procod = cbiitemprocod "
                                                "where cbicbprocod = :1 order by cbiitemprocod"),
                           {EmpresaAtual, cesta});
    QList<ComposicaoCesta> r;
    for (; !q->eof(); q->proximo()) {
        ComposicaoCesta c;
        c.procod = q->inteiro(QStringLiteral("cbiitemprocod"));
        c.prodes = q->texto(QStringLiteral("prodes"));
        c.cbiqtde = q->decimal(QStringLiteral("cbiqtde"));
        c.disponivel = q->decimal(QStringLiteral("disponivel"));
        r << c;
    }
    return r;
}

// The total already includes what this basket registered, so that part is added back; otherwise
// retyping a row's quantity would compete with its own earlier need. With 100 in stock, 20 needed
// by this basket and 50 in total, 20 + 100 - 50 = 70 remain for it.
Decimal Disponivel(const ComposicaoCesta &c, int cesta, const NecessidadesCesta &n)
{
    return n.Necessidade(cesta, c.procod) + c.disponivel - n.NecessidadeTotal(c.procod);
}

Decimal QuantidadeFinal(const ComposicaoCesta &c, const Decimal &qtde) { return qtde * c.cbiqtde; }

// The checks run in the order of the entry fields, and the exception carries the field to focus.
// The needs are only read here; registering the accepted row is left to the caller.
void ValidarCesta(int cesta, const QString &qtdeTexto, const QList<ComposicaoCesta> &composicao, const NecessidadesCesta &n)
{
    if (cesta <= 0) throw ExcecaoCestaOrdem(kCestaSemProduto, QStringLiteral("produto"));
    Decimal qtde;
    if (!LerQuantidade(qtdeTexto, qtde) || qtde <= Decimal(0)) throw ExcecaoCestaOrdem(kQuantidadeCestaInvalida, QStringLiteral("quantidade"));
    for (const ComposicaoCesta &c : composicao) {
        const Decimal fin = QuantidadeFinal(c, qtde);
        const Decimal disp = Disponivel(c, cesta, n);
        // Needing exactly what is available passes. With 2 units per basket and 70 available, 35
        // baskets are accepted and 36 are refused, as 72 exceeds 70.
        if (fin > disp)
            throw ExcecaoCestaOrdem(QStringLiteral("Não existe Ítens de Cesta-Básica sufucientes para produzir essa quantidade de Cesta-Básica\r\n"
                                                   "Ítem da Cesta: %1\r\nQtde Disp: %2\r\nQtde Final:%3")
                                        .arg(c.prodes, NumeroOrdemCesta(disp), NumeroOrdemCesta(fin)),
                                    QStringLiteral("quantidade"));
    }
}

CabecalhoOrdemCesta LerCabecalho(int opcod)
{
    CabecalhoOrdemCesta o;
    auto h = AbrirConsulta(QStringLiteral("select opcod, opempparcod, opsta, opcadusuparcod, opcadhorario, opcbpropcod, opobs, "
                                          "(select pardes from par where parcod = opcadusuparcod) as funcionario "
                                          "from op where opcod = :0 and opempparcod = :1"),
                           {opcod, EmpresaAtual});
    // An order of another company ends here as well, with opcod still 0, which is the mark callers
    // test.
    if (h->eof()) return o;
    o.opcod = h->inteiro(QStringLiteral("opcod"));
    o.opempparcod = h->inteiro(QStringLiteral("opempparcod"));
    o.opsta = h->texto(QStringLiteral("opsta")).trimmed();
    o.opcadusuparcod = h->inteiro(QStringLiteral("opcadusuparcod"));
    o.funcionario = h->texto(QStringLiteral("funcionario"));
    o.opcadhorario = h->dataHora(QStringLiteral("opcadhorario"));
    o.opcbpropcod = h->inteiro(QStringLiteral("opcbpropcod"));
    o.opobs = h->texto(QStringLiteral("opobs"));
    return o;
}

OrdemCesta Abrir(int opcod)
{
    OrdemCesta o;
    // Assigns just the header part of the order; the lists of baskets and components are filled
    // below.
    static_cast<CabecalhoOrdemCesta &>(o) = LerCabecalho(opcod);
    // The two queries below filter by the order code alone, so this return is what keeps the rows
    // of another company's order from being read.
    if (o.opcod == 0) return o;
    auto c = AbrirConsulta(QStringLiteral("select opiprocod, opiqtde, opiqtdeate, prodes, "
                                          "(select uvedes from uve where uveprocod = opiprocod and uvetipo = 'P' order by uvecod limit 1) as uvedes "
                                          "from opi left join pro on procod = opiprocod where opiopcod = :0 order by prodes, opiprocod"),
                           opcod);
    for (; !c->eof(); c->proximo()) {
        CestaOrdem r;
        r.procod = c->inteiro(QStringLiteral("opiprocod"));
        r.prodes = c->texto(QStringLiteral("prodes"));
        r.uvedes = c->texto(QStringLiteral("uvedes"));
        r.opiqtde = c->decimal(QStringLiteral("opiqtde"));
        r.opiqtdeate = c->decimal(QStringLiteral("opiqtdeate"));
        o.cestas << r;
    }
    // All components come in one query as a flat list; r.cesta ties each of them to its basket
    // row.
    auto m = AbrirConsulta(QStringLiteral("select opimpopiprocod, opimpprocod, prodes, opimpqtde, opimpvlven "
                                          "from opimp left join pro on procod = opimpprocod where opimpopiopcod = :0 "
                                          "order by opimpopiprocod, prodes, opimpprocod"),
                           opcod);
    for (; !m->eof(); m->proximo()) {
        ComponenteOrdem r;
        r.cesta = m->inteiro(QStringLiteral("opimpopiprocod"));
        r.procod = m->inteiro(QStringLiteral("opimpprocod"));
        r.prodes = m->texto(QStringLiteral("prodes"));
        r.opimpqtde = m->decimal(QStringLiteral("opimpqtde"));
        r.opimpvlven = m->decimal(QStringLiteral("opimpvlven"));
        o.componentes << r;
    }
    return o;
}

// The inner join gives one entry per stored component, so a basket row without components leaves
// no entry and QuantidadeCesta answers 0 for it. The basket quantity is rounded to a whole number,
// while the component quantity keeps its decimals.
ComponentesGravados GuardarItensGravados(int opcod)
{
    ComponentesGravados g;
    auto q = AbrirConsulta(QStringLiteral("select opiprocod, opiqtde, opimpprocod, opimpqtde from opi "
                                          "join opimp on opimpopiopcod = opiopcod and opimpopiprocod = opiprocod "
                                          "where opiopcod = :0 order by opiprocod, opimpprocod"),
                           opcod);
    for (; !q->eof(); q->proximo())
        g.Adicionar({q->inteiro(QStringLiteral("opiprocod")), q->inteiro(QStringLiteral("opimpprocod")),
                     q->decimal(QStringLiteral("opiqtde")).arredondadoPar(0), q->decimal(QStringLiteral("opimpqtde"))});
    return g;
}

QString EnderecoMapa(int opcod, const QString &relatorio)
{
    return EnderecoLeitorGerencial(EmpresaAtual, relatorio, QStringLiteral("P_OPCOD=") + QString::number(opcod));
}

// Works from what is stored at that moment, so it must be called after the rows or the status have
// been written.
void RecalcularReserva(int opcod) { ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1)"), {EmpresaAtual, opcod}); }

// Read without a lock, so the answer may be outdated as soon as it arrives; Gravar and Excluir
// read the status again through TravarOrdem before they change anything.
QString Status(int opcod)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0 and opempparcod = :1"), {opcod, EmpresaAtual})).trimmed();
}

namespace {

// The order row locked for the rest of the transaction; its status (empty: not of the company).
QString TravarOrdem(int opcod)
{
    // "for update" makes a second transaction that wants this row wait until the first one ends,
    // so the status returned cannot change between the check and the writes that depend on it.
    return ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0 and opempparcod = :1 for update"),
                                      {opcod, EmpresaAtual}))
        .trimmed();
}

} // namespace

// Compares the rows given with the rows stored and writes the difference: new baskets are
// inserted, changed quantities updated and missing baskets deleted. The rows of o.cestas are
// checked before the transaction opens, so a refusal there touches nothing in the database. A
// basket already stored keeps its components as they were saved; the composition is read for new
// baskets alone.
void Gravar(OrdemCesta &o)
{
    if (o.cestas.isEmpty()) throw Excecao(kOrdemCestaSemItem);
    QSet<int> vistas;
    for (const CestaOrdem &c : o.cestas) {
        // The last test refuses fractions: 2.5 differs from its whole part 2.
        if (c.procod <= 0 || c.opiqtde <= Decimal(0) || !(c.opiqtde == Decimal(c.opiqtde.parteInteira())))
            throw Excecao(kQuantidadeCestaInvalida);
        // Rows are matched by product code, so a basket may appear once per order. The set is used
        // again further down to find the stored rows that are no longer in the order.
        if (vistas.contains(c.procod)) throw Excecao(QStringLiteral("Cesta repetida na ordem de produção: %1").arg(c.procod));
        vistas << c.procod;
    }
    const bool nova = o.opcod <= 0;
    // Kept apart from o.opcod until the transaction has ended, so a failed save of a new order
    // leaves the object still marked as new.
    int codigo = o.opcod;
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // Stays empty for a new order, so every row then counts as new and none as removed.
        QMap<int, Decimal> gravadas;
        if (nova) {
            // A sequence does not go back on rollback, so a save that fails after this point
            // leaves a gap in the codes.
            codigo = ValorInteiro(SelecionarValor(QStringLiteral("Select nextval('op_opcod_seq')")));
            ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta, opcadusuparcod, opcadhorario, opobs) "
                                           "values (:0, :1, 'AA', :2, localtimestamp(0), :3)"),
                            {codigo, EmpresaAtual, CodigoOuNulo(FuncionarioUsuarioLogado()), o.opobs});
        } else {
            // The lock comes before the stored rows are read, so two users saving the same order
            // cannot both compare against the same old rows.
            const QString sta = TravarOrdem(codigo);
            if (sta.isEmpty()) throw Excecao(QStringLiteral("Ordem de produção não encontrada. Ela foi excluída por outro usuário."));
            if (sta != QLatin1String("AA")) throw Excecao(kOrdemProduzidaNaoAltera);
            ExecutarComando(QStringLiteral("update op set opaltusuparcod = :0, opalthorario = localtimestamp(0), opobs = :1 "
                                           "where opcod = :2 and opempparcod = :3"),
                            {CodigoOuNulo(FuncionarioUsuarioLogado()), o.opobs, codigo, EmpresaAtual});
            auto g = AbrirConsulta(QStringLiteral("select opiprocod, opiqtde from opi where opiopcod = :0"), codigo);
            for (; !g->eof(); g->proximo()) gravadas.insert(g->inteiro(QStringLiteral("opiprocod")), g->decimal(QStringLiteral("opiqtde")));
        }
        // rows changed, then the new rows and their components from the compositions, each
        // kind in one statement
        QList<int> novas;
        QStringList qtdesNovas;
        for (const CestaOrdem &c : o.cestas) {
            if (gravadas.contains(c.procod)) {
                // An unchanged quantity causes no write. The update touches opiqtde alone and
                // leaves the produced count opiqtdeate as it is.
                if (!(gravadas.value(c.procod) == c.opiqtde))
                    ExecutarComando(QStringLiteral("update opi set opiqtde = :0 where opiopcod = :1 and opiprocod = :2"),
                                    {DecOrdemCesta(c.opiqtde), codigo, c.procod});
                continue;
            }
            // The two lists must grow together, because the insert pairs them by position: codes 7
            // and 9 with quantities "10" and "5" become the rows (7, 10) and (9, 5). The
            // quantities travel as text and are cast to numeric in the database.
            novas << c.procod;
            qtdesNovas << c.opiqtde.paraTexto();
        }
        if (!novas.isEmpty()) {
            ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) "
                                           "select cast(:0 as integer), v.p, v.q, 0 from unnest(cast(:1 as integer[]), cast(:2 as numeric[])) as v(p, q)"),
                            {codigo, ArrayInteirosSQL(novas), ArrayTextosSQL(qtdesNovas)});
            // Grouping merges a component that the composition lists more than once: lines of 1
            // and 2 units are stored as one row of 3.
            ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) "
                                           "select cast(:0 as integer), cbicbprocod, cbiitemprocod, sum(cbiqtde) from cbi "
                                           "where cbicbprocod = any(cast(:1 as integer[])) group by cbicbprocod, cbiitemprocod"),
                            {codigo, ArrayInteirosSQL(novas)});
        }
        // rows removed: planned as 0 while the reservation is recomputed (their products are
        // still the order's), then deleted
        QList<int> removidas;
        // With baskets 7 and 9 stored and 7 and 12 in the order, 9 is removed here, 7 was compared
        // above and 12 was inserted.
        for (auto it = gravadas.cbegin(); it != gravadas.cend(); ++it)
            if (!vistas.contains(it.key())) removidas << it.key();
        for (int cesta : removidas)
            ExecutarComando(QStringLiteral("update opi set opiqtde = 0 where opiopcod = :0 and opiprocod = :1"), {codigo, cesta});
        RecalcularReserva(codigo);
        for (int cesta : removidas) {
            // Components go before their basket row, so that no step leaves an opimp row without
            // its opi row.
            ExecutarComando(QStringLiteral("delete from opimp where opimpopiopcod = :0 and opimpopiprocod = :1"), {codigo, cesta});
            ExecutarComando(QStringLiteral("delete from opi where opiopcod = :0 and opiprocod = :1"), {codigo, cesta});
        }
    });
    o.opcod = codigo;
}

// The order is not deleted: it gets the status "EX" and its rows stay. The status is written
// before the reservation is recomputed, so that the recomputation already finds the order
// excluded.
void Excluir(int opcod)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        const QString sta = TravarOrdem(opcod);
        if (sta.isEmpty()) throw Excecao(QStringLiteral("Ordem de produção não encontrada. Ela foi excluída por outro usuário."));
        // "PD" is tested first to give its own message; any other status than "AA" is answered as
        // already excluded.
        if (sta == QLatin1String("PD")) throw Excecao(kOrdemProduzidaNaoExclui);
        if (sta != QLatin1String("AA")) throw Excecao(kOrdemJaExcluida);
        ExecutarComando(QStringLiteral("update op set opsta = 'EX' where opcod = :0 and opempparcod = :1"), {opcod, EmpresaAtual});
        RecalcularReserva(opcod);
    });
}

QString SQLBuscarOrdem()
{
    // The inner join with cbprop is what restricts the search to orders that came from a proposal;
    // the user is left joined and may be absent. The code is cast to text so that like can match
    // part of it, and the 200 highest codes at most are returned.
    return QStringLiteral("select opcod, opempparcod, cbpropcod as Proposta, pardes as usuario, opcadhorario as DtLanc, opsta as status "
                          "from op left join par on opcadusuparcod = parcod "
                          "join cbprop on cbpropcod = opcbpropcod "
                          "where cast(opcod as varchar(254)) like :0 and opempparcod = :1 and opsta = 'AA' "
                          "order by opcod desc limit 200");
}

// Starts from the company condition, which is always present, so each optional filter can simply
// be appended with "and". The text and r.valores must grow in the same order.
TFiltroSQL SQLRelacao(const FiltrosRelacaoOrdem &f, int empresa)
{
    TFiltroSQL r;
    r.sql = QStringLiteral("select op.*, pardes from op left join par on parcod = opcadusuparcod where opempparcod = ")
            + ParametroSQL(r.valores, empresa);
    if (!f.qualquerData)
        r.sql += QStringLiteral(" and (cast(opcadhorario as date) between ") + ParametroSQL(r.valores, f.de)
                 + QStringLiteral(" and ") + ParametroSQL(r.valores, f.ate) + QStringLiteral(")");
    static const QStringList status = {QStringLiteral("AA"), QStringLiteral("PD"), QStringLiteral("EX")};
    if (status.contains(f.status)) r.sql += QStringLiteral(" and opsta = ") + ParametroSQL(r.valores, f.status);
    bool ok = false;
    const int codigo = f.codigo.trimmed().toInt(&ok);
    // Text that is not a whole number, such as "12a" or an empty field, drops the filter without
    // an error. A typed 0 is a number and does filter.
    if (ok) r.sql += QStringLiteral(" and opcod = ") + ParametroSQL(r.valores, codigo);
    const int proposta = f.proposta.trimmed().toInt(&ok);
    if (ok) r.sql += QStringLiteral(" and opcbpropcod = ") + ParametroSQL(r.valores, proposta);
    // The order column is picked from fixed texts and an unknown name falls back to the entry
    // date, so f.ordem itself does not enter the SQL. Each text ends in a space because "desc" is
    // joined directly to it.
    QString ordem = QStringLiteral(" order by opcadhorario ");
    if (f.ordem == QLatin1String("Cód.")) ordem = QStringLiteral(" order by opcod ");
    else if (f.ordem == QLatin1String("Proposta.")) ordem = QStringLiteral(" order by opcbpropcod ");
    else if (f.ordem == QLatin1String("Sta")) ordem = QStringLiteral(" order by opsta ");
    r.sql += ordem + (f.crescente ? QString() : QStringLiteral("desc"));
    return r;
}

} // namespace OrdemCestaServico
