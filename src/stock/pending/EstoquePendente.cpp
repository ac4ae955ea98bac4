/*
 * Reads and corrects the pending and divergent quantities that est holds per company and product.
 * A pending quantity is changed by posting a movement through f_insert_estpendmv, E to add and S
 * to take out, while a divergent quantity is written straight to est. The pending changes lock the
 * stock row, read it again and only then post, all in one transaction. The divergent change takes
 * no lock beforehand and relies on the value the caller had read. Quantities in est are in base
 * units, while a release is typed in packagings, so the multiplier links the two.
 */
#include "stock/pending/EstoquePendente.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ReservaEstoque.h"

namespace {

// segment + brand + sub-segment of the principal packaging, the description when none
const QString kDescricaoPendente = QStringLiteral(
    "coalesce(nullif(trim(coalesce(sg.segdes, '') || ' ' || coalesce(m.marcasdes, '') || ' ' || coalesce(ss.ssegdes, '')), ''), p.prodes, '')");
// Supplies the aliases sg, m and ss that kDescricaoPendente uses, and expects the product as p.
// The sub-segment hangs on the principal packaging, so uve must be joined before sseg. As left
// joins, they keep a product that lacks any of these.
const QString kJuncoesPendente = QStringLiteral(
    "left join seg sg on sg.segcod = p.prosegcod left join marcas m on m.marcascod = p.promarcascod "
    "left join uve u on u.uveprocod = p.procod and u.uvetipo = 'P' left join sseg ss on ss.ssegcod = u.uvessegcod ");

QVariant DecPend(const Decimal &d) { return QVariant::fromValue(d); }

// A pending movement of a product in base units on its principal packaging.
void LancarPendenteBase(int empresa, int produto, const QString &natureza, const Decimal &qtde, const QString &titulo, const QString &historico)
{
    // False sorts before true, so the principal packaging comes first and otherwise the one with
    // the lowest code. If the list comes back empty, value() gives an empty QVariant instead of
    // reading out of range.
    const QVariantList u = SelecionarValor(QStringLiteral("select uvecod, uvedes, uveun from uve where uveprocod = :0 order by uvetipo <> 'P', uvecod limit 1"),
                                           produto).toList();
    // The multiplier is 1 because the quantity is already in base units. With a principal
    // packaging of 12, a difference of 30 is posted as 30 times 1, not as 2.5 packagings.
    ExecutarComando(QStringLiteral("select f_insert_estpendmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),"
                                   "cast(:6 as text),cast(:7 as text),cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12)"),
                    {empresa, produto, u.value(0), u.value(1), u.value(2), DecPend(Decimal(1)), natureza, QStringLiteral("GC"), DecPend(qtde), titulo,
                     historico, 0, ParceiroUsuarioLogado});
}

} // namespace

// A product without a stock row in the company gives the default struct, so the caller must look
// at encontrado before using the quantities.
TQuantidadesAvaria LerQuantidadesAvaria(int empresa, int produto)
{
    const auto q = AbrirConsulta(QStringLiteral("select ") + kDescricaoPendente +
                                     QStringLiteral(" as descricao, p.proqem, e.estqtde, e.estqtderes, e.estqtdebloq, e.estqtdediverg, e.estqtdepend "
                                                    "from pro p join est e on e.estprocod = p.procod and e.estempparcod = :0 ") +
                                     kJuncoesPendente + QStringLiteral("where p.procod = :1 limit 1"),
                                 {empresa, produto});
    TQuantidadesAvaria a;
    if (q->vazia()) return a;
    a.encontrado = true;
    a.descricao = q->texto(QStringLiteral("descricao"));
    a.mult = q->decimal(QStringLiteral("proqem"));
    a.qtde = q->decimal(QStringLiteral("estqtde"));
    a.reservada = q->decimal(QStringLiteral("estqtderes"));
    a.bloqueada = q->decimal(QStringLiteral("estqtdebloq"));
    a.divergente = q->decimal(QStringLiteral("estqtdediverg"));
    a.pendente = q->decimal(QStringLiteral("estqtdepend"));
    // The available quantity is what remains after all four holds: 100 in stock with 10 reserved,
    // 5 blocked, 8 pending and 2 divergent leaves 75. It is not limited at zero and can be
    // negative.
    a.disponivel = a.qtde - a.reservada - a.bloqueada - a.pendente - a.divergente;
    return a;
}

// The text is the new total, not the amount to add. Only whole numbers from 0 up are accepted: an
// empty text, -1 or 12,5 is refused before the transaction starts.
void AlterarQuantidadePendente(int empresa, int produto, const QString &texto, const void *dono)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const qlonglong nova = t.toLongLong(&ok);
    if (t.isEmpty() || !ok || nova < 0) throw Excecao(kMensagemQtdePendenteInvalida);
    TControleTransacao::Executar(dono, [&] {
        // The row stays locked until the transaction ends, so the difference below is taken from a
        // figure that another station cannot change in the meantime.
        const QVariant atual = SelecionarValor(QStringLiteral("select estqtdepend from est where estempparcod = :0 and estprocod = :1 for update"),
                                               {empresa, produto});
        // Decides whether the stock row exists by a query of its own, independent of the value
        // read above, since the pending quantity in an existing row may be null.
        if (!ExisteRegistro(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod = :1"), {empresa, produto}))
            throw Excecao(QStringLiteral("Produto não encontrado."));
        // With 12 stored, typing 8 gives -4 and posts an S of 4, typing 15 posts an E of 3, and
        // typing 12 posts nothing.
        const Decimal diferenca = Decimal(static_cast<long long>(nova)) - ValorDecimal(atual);
        if (diferenca.ehZero()) return;
        LancarPendenteBase(empresa, produto, diferenca.negativo() ? QStringLiteral("S") : QStringLiteral("E"), diferenca.abs(), kTituloAvarias,
                           kHistoricoAvarias);
    });
}

// There is no condition on the quantity, so products with no divergence are listed too.
QList<TDivergente> ListarDivergentes(int empresa)
{
    const auto q = AbrirConsulta(QStringLiteral("select p.procod, p.proref, ") + kDescricaoPendente +
                                     QStringLiteral(" as descricao, e.estqtdediverg from est e join pro p on p.procod = e.estprocod ") +
                                     kJuncoesPendente + QStringLiteral("where e.estempparcod = :0 order by descricao, p.procod"),
                                 empresa);
    QList<TDivergente> l;
    for (q->primeiro(); !q->eof(); q->proximo())
        l << TDivergente{q->inteiro(QStringLiteral("procod")), q->texto(QStringLiteral("proref")), q->texto(QStringLiteral("descricao")),
                         q->decimal(QStringLiteral("estqtdediverg"))};
    return l;
}

// The update matches only while the stored value is still the one the caller read, with null
// counting as 0. If 3 was read and another station has since written 5, no row matches and the
// caller gets kMensagemDivergenteAlterada instead of overwriting the 5. A missing stock row ends
// the same way.
void GravarDivergente(int empresa, int produto, const Decimal &lida, const Decimal &nova)
{
    if (nova.negativo()) throw Excecao(kMensagemQtdePendenteInvalida);
    if (ExecutarComando(QStringLiteral("update est set estqtdediverg = :0 where estempparcod = :1 and estprocod = :2 "
                                       "and coalesce(estqtdediverg, 0) = :3"),
                        {DecPend(nova), empresa, produto, DecPend(lida)}) != 1)
        throw Excecao(kMensagemDivergenteAlterada);
}

// Each filter is passed twice, once to test whether it is set and once to compare; a code of 0 or
// less turns it off. The packaging is an inner join here, so a product without a principal
// packaging is not listed.
QList<TPendente> ListarPendentes(int empresa, const TFiltroPendente &f)
{
    const auto q = AbrirConsulta(
        QStringLiteral("select p.procod, p.prodes, p.proref, u.uvecod, u.uvedes, u.uveun, u.uvemult, u.uvecodbar, e.estqtdepend "
                       "from est e join pro p on p.procod = e.estprocod "
                       "join uve u on u.uveprocod = p.procod and u.uvetipo = 'P' "
                       "where e.estempparcod = :0 and e.estqtdepend > 0 "
                       "and (cast(:1 as integer) <= 0 or exists (select 1 from fpe where fpeprocod = p.procod and fpeforparcod = :2)) "
                       "and (cast(:3 as integer) <= 0 or p.prodeppcod = :4) and (cast(:5 as integer) <= 0 or p.prosecpcod = :6) "
                       "and (cast(:7 as integer) <= 0 or p.procatcod = :8) and (cast(:9 as integer) <= 0 or p.proscatcod = :10) "
                       "and (cast(:11 as integer) <= 0 or p.promarcascod = :12) and (cast(:13 as integer) <= 0 or p.profamcod = :14) "
                       "order by p.prodes, p.procod"),
        {empresa, f.fornecedor, f.fornecedor, f.departamento, f.departamento, f.secao, f.secao, f.categoria, f.categoria, f.subcategoria,
         f.subcategoria, f.marca, f.marca, f.familia, f.familia});
    QList<TPendente> l;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TPendente p;
        p.produto = q->inteiro(QStringLiteral("procod"));
        p.descricao = q->texto(QStringLiteral("prodes"));
        p.referencia = q->texto(QStringLiteral("proref"));
        p.codigoBarras = q->texto(QStringLiteral("uvecodbar"));
        p.embalagem = q->inteiro(QStringLiteral("uvecod"));
        p.embalagemDes = q->texto(QStringLiteral("uvedes"));
        p.unidade = q->texto(QStringLiteral("uveun"));
        p.mult = q->decimal(QStringLiteral("uvemult"));
        // A multiplier of 0 would make every typed quantity convert to 0 base units and pass the
        // check in VerificarQtdePendente.
        if (p.mult <= Decimal(0)) p.mult = Decimal(1);
        p.pendente = q->decimal(QStringLiteral("estqtdepend"));
        l << p;
    }
    return l;
}

// An empty answer means accepted. The typed quantity is converted to base units before the
// comparison: with a multiplier of 12 and 30 pending, 2 packagings are 24 and pass, while 3 are 36
// and are refused.
QString VerificarQtdePendente(const TPendente &p)
{
    if (p.qtde.negativo()) return kMensagemQtdePendenteInvalida;
    if (p.qtde * p.mult <= p.pendente) return {};
    return QStringLiteral("As quantidades não pode ser maior que que as quatidades pendentes do produto.\nPendente: ") +
           p.pendente.paraTexto().replace(u'.', u',') + QStringLiteral("\nContagem: ") + p.qtde.paraTexto().replace(u'.', u',');
}

// All lines go in a single transaction and the answer counts the movements posted. A line without
// a quantity above zero is skipped, not refused.
int LiberarPendentes(int empresa, const QList<TPendente> &linhas, const void *dono)
{
    int liberados = 0;
    QList<int> produtos;
    for (const TPendente &l : linhas)
        if (l.qtde > Decimal(0)) produtos << l.produto;
    TControleTransacao::Executar(dono, [&] {
        // the stock rows of the lines, in ascending product order (the lock order of every writer
        // of est), before any is read: the list is in description order
        TravarEstoqueProdutos(empresa, produtos);
        for (const TPendente &l : linhas) {
            // The same condition that chose the products to lock, so the rows read below are
            // already locked in product order.
            if (l.qtde <= Decimal(0)) continue;
            // checked again under the stock row's lock: another station may have released it
            TPendente atual = l;
            atual.pendente = ValorDecimal(SelecionarValor(
                QStringLiteral("select estqtdepend from est where estempparcod = :0 and estprocod = :1 for update"), {empresa, l.produto}));
            const QString recusa = VerificarQtdePendente(atual);
            // The exception leaves the transaction block, so one refused line stops the whole
            // release and not just itself.
            if (!recusa.isEmpty()) throw Excecao(recusa);
            // Unlike LancarPendenteBase, this posts the line's own packaging and multiplier: 2
            // packagings of 12 go as quantity 2 with multiplier 12.
            ExecutarComando(QStringLiteral("select f_insert_estpendmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),"
                                           "cast(:6 as text),cast(:7 as text),cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12)"),
                            {empresa, l.produto, l.embalagem, l.embalagemDes, l.unidade, DecPend(l.mult), QStringLiteral("S"), QStringLiteral("GC"),
                             DecPend(l.qtde), kTituloManEstPend, kHistoricoManEstPend, 0, ParceiroUsuarioLogado});
            ++liberados;
        }
    });
    return liberados;
}
