/*
 * Measures what an order ties up in stock and carries the change to est.estqtderes when the order
 * is saved. Lists of entries keyed by line number hold the state: one filled from pvi with the
 * reservation and one with the items when the edit begins, and one that grows as the lines are
 * served in turn. The save compares the first with the rows then in pvi, gathers the differences
 * per product and writes them. So the snapshots are taken before the rows are rewritten, while
 * AtualizarReservaPedido and RegistrarItensRemovidos run after it, in the caller's transaction, as
 * none is opened here.
 */
#include "sales/orders/ReservaPedido.h"

#include "framework/db/ConsultasSQL.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/orders/StatusPedido.h"

#include <algorithm>
#include <map>

namespace {

// One pvi row. qtde (ordered) and qtdeAte (served) count packagings; multiplicador turns them into
// base units, so 3 served at a multiplier of 12 weigh 36 on the stock.
struct LinhaPedidoReserva {
    int produto;
    int embalagem;
    int linha;
    Decimal multiplicador;
    Decimal qtde;
    Decimal qtdeAte;
    Decimal valor;
};

std::vector<LinhaPedidoReserva> LerLinhasReserva(int empresa, int pedido)
{
    std::vector<LinhaPedidoReserva> linhas;
    // The bound values go order first, company second, the reverse of the function's own
    // parameters.
    auto q = AbrirConsulta(QStringLiteral("select pviprocod, pviuvessegcod, pviseq, pviuvemult, pviqtde, pviqtdeate, pvivv from pvi "
                                          "where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq"),
                           {pedido, empresa});
    for (q->primeiro(); !q->eof(); q->proximo())
        linhas.push_back({q->inteiro(QStringLiteral("pviprocod")), q->inteiro(QStringLiteral("pviuvessegcod")), q->inteiro(QStringLiteral("pviseq")),
                          q->decimal(QStringLiteral("pviuvemult")), q->decimal(QStringLiteral("pviqtde")), q->decimal(QStringLiteral("pviqtdeate")),
                          q->decimal(QStringLiteral("pvivv"))});
    return linhas;
}

// What the reservation moves, per product, in ascending product order: an item's difference
// that rounds to 0 at two places moves nothing.
using MovimentosReserva = std::map<int, Decimal>;

// delta is in base units, positive to reserve and negative to give back. Rounding serves the test
// alone: 0.004 is dropped, while 1.234 is added with all its places.
void MoverReservado(MovimentosReserva &movimentos, int produto, const Decimal &delta)
{
    if (delta.arredondado(2).ehZero()) return;
    movimentos[produto] += delta;
}

// The stock rows first, all of them in ascending product order (the lock order of every writer
// of est), then each moved by its delta in the same order.
void AplicarMovimentosReserva(int empresa, const MovimentosReserva &movimentos)
{
    // An order that moves nothing takes no stock locks and sets no mark on the transaction.
    if (movimentos.empty()) return;
    QList<int> produtos;
    for (const auto &[produto, delta] : movimentos) produtos << produto;
    TravarEstoqueProdutos(empresa, produtos);
    MarcarReservaGravadaNaTransacao();
    // The update adds to the stored value instead of writing a computed total, so what other
    // orders reserved on the same product is kept. Lines of +5 and -5 leave the product in the map
    // with 0, which is locked and written without effect.
    for (const auto &[produto, delta] : movimentos)
        ExecutarComando(QStringLiteral("update est set estqtderes = estqtderes + cast(:0 as numeric) where estprocod = :1 and estempparcod = :2"),
                        {QVariant::fromValue(delta), produto, empresa});
}

// Gives back what the snapshot held. With restantes null every entry goes; otherwise a line still
// on the order under the same product and packaging is passed over, because the caller has already
// moved its difference and would subtract it twice.
void LiberarReserva(MovimentosReserva &movimentos, const TListaReserva &reserva, const std::vector<LinhaPedidoReserva> *restantes)
{
    for (const EntradaReserva &e : reserva.entradas()) {
        if (e.quantidade <= Decimal(0)) continue;
        if (restantes && std::any_of(restantes->begin(), restantes->end(), [&](const LinhaPedidoReserva &l) {
                return l.linha == e.linha && l.produto == e.produto && l.embalagem == e.embalagem;
            }))
            continue;
        MoverReservado(movimentos, e.produto, -e.quantidade);
    }
}

QString StatusPedidoReserva(int empresa, int pedido)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0 and pvempparcod = :1"), {pedido, empresa}));
}

} // namespace

// The line number alone is the key here, so a line whose product was changed loses its old entry.
// A replaced entry keeps its place and a new one goes to the front: lines stored as 1, 2, 3 are
// walked as 3, 2, 1.
void TListaReserva::guardar(const EntradaReserva &entrada)
{
    for (EntradaReserva &e : m_entradas)
        if (e.linha == entrada.linha) {
            e = entrada;
            return;
        }
    m_entradas.insert(m_entradas.begin(), entrada);
}

// All three values must match: a line that now carries another product reads as 0, so the new
// product is charged in full.
Decimal TListaReserva::quantidadeLinha(int produto, int embalagem, int linha) const
{
    for (const EntradaReserva &e : m_entradas)
        if (e.linha == linha && e.produto == produto && e.embalagem == embalagem) return e.quantidade;
    return Decimal();
}

// Adds across packagings, which holds only for lists kept in base units: 2 boxes of 12 and 5 loose
// units give 29. The item snapshot counts packagings and is not meant for this sum.
Decimal TListaReserva::somaProduto(int produto) const
{
    Decimal soma;
    for (const EntradaReserva &e : m_entradas)
        if (e.produto == produto) soma += e.quantidade;
    return soma;
}

// Tells a line stored with quantity 0 from one that is absent, which quantidadeLinha answers
// alike.
bool TListaReserva::contem(int produto, int embalagem, int linha) const
{
    return std::any_of(m_entradas.begin(), m_entradas.end(),
                       [&](const EntradaReserva &e) { return e.linha == linha && e.produto == produto && e.embalagem == embalagem; });
}

// The list is emptied before the status test, so an order that holds no stock leaves it empty and
// its lines later read as 0 reserved.
void GuardarReservaPedido(TListaReserva &reserva, int empresa, int pedido, const QString &statusOperacao)
{
    reserva.limpar();
    if (!PedidoReservaEstoque(statusOperacao, StatusPedidoReserva(empresa, pedido))) return;
    for (const LinhaPedidoReserva &l : LerLinhasReserva(empresa, pedido))
        reserva.guardar({l.produto, l.embalagem, l.linha, l.qtdeAte * l.multiplicador, Decimal()});
}

// Quantities stay in packagings, not multiplied, because RegistrarItensRemovidos copies them to
// pvix as they are.
void GuardarItensPedido(TListaReserva &itens, int empresa, int pedido)
{
    itens.limpar();
    for (const LinhaPedidoReserva &l : LerLinhasReserva(empresa, pedido)) itens.guardar({l.produto, l.embalagem, l.linha, l.qtde, l.valor});
}

// disponivel is in packagings and the lists in base units, hence the division by m. With 10 boxes
// of 12 available, 48 units reserved for the product, 36 served so far and 12 of them by this
// line, the result is 10 + (48 - 36 + 12) / 12 = 12. The line's own share is added back so that
// recalculating it does not count against itself. The result can be negative;
// CalcularAtendimentoPedido limits it.
Decimal QuantidadeDisponivelItem(const QString &statusOperacao, const QString &statusPedido, const TListaReserva &reserva,
                                 const Decimal &disponivel, const Decimal &multiplicador, int embalagem, int produto, int linha,
                                 const TListaReserva &atendimento)
{
    // A zero multiplier counts as 1, to avoid dividing by zero.
    const Decimal m = multiplicador.ehZero() ? Decimal(1) : multiplicador;
    const Decimal sLinha = atendimento.quantidadeLinha(produto, embalagem, linha);
    const Decimal sProduto = atendimento.somaProduto(produto);
    if (PedidoReservaEstoque(statusOperacao, statusPedido)) return disponivel + (reserva.somaProduto(produto) - sProduto + sLinha) / m;
    return disponivel + (sLinha - sProduto) / m;
}

void GuardarQuantidadeAtendida(TListaReserva &atendimento, int produto, int embalagem, int linha, const Decimal &disponivel,
                               const Decimal &pedida, const Decimal &multiplicador)
{
    atendimento.guardar({produto, embalagem, linha, std::min(disponivel, pedida) * multiplicador, Decimal()});
}

// The entry stays, with quantity 0, so the line takes nothing from the others of its product but
// is still found by contem.
void ZerarQuantidadeLista(TListaReserva &atendimento, int produto, int embalagem, int linha)
{
    atendimento.guardar({produto, embalagem, linha, Decimal(), Decimal()});
}

// Each line is stored before the next is worked out, so lines of one product share the stock in
// sequence. With 10 available, nothing reserved, a multiplier of 1 and two lines of 6, the first
// gets 6 and the second 10 - 6 = 4.
void CalcularAtendimentoPedido(const TListaReserva &reserva, TListaReserva &atendimento, int empresa, int pedido,
                               const QString &tipoOperacao, const QString &statusOperacao)
{
    atendimento.limpar();
    auto q = AbrirConsulta(QStringLiteral("select pviprocod, pviuvessegcod, pviseq, pviuvemult, pviqtde, "
                                          "f_qtdedisp(pviprocod, pviuvessegcod, pvipvempparcod, :0, :1) as qtdedisp, pvsta "
                                          "from pv join pvi on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                                          "where pvipvcod = :2 and pvipvempparcod = :3 order by pviprocod, pviuvessegcod, pviseq"),
                           {statusOperacao, tipoOperacao, pedido, empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int produto = q->inteiro(QStringLiteral("pviprocod"));
        const int embalagem = q->inteiro(QStringLiteral("pviuvessegcod"));
        const int linha = q->inteiro(QStringLiteral("pviseq"));
        const Decimal mult = q->decimal(QStringLiteral("pviuvemult"));
        const Decimal pedida = q->decimal(QStringLiteral("pviqtde"));
        // A negative availability is raised to 0 before the order's own reservation is added;
        // otherwise -5 would swallow a reservation of 5 and the line would get nothing.
        Decimal disp = std::max(Decimal(), q->decimal(QStringLiteral("qtdedisp")));
        disp = QuantidadeDisponivelItem(statusOperacao, q->texto(QStringLiteral("pvsta")), reserva, disp, mult, embalagem, produto, linha, atendimento);
        // The second limit is needed because the other lines may have taken more than is left, and
        // a line is never served beyond what was ordered.
        disp = std::min(std::max(Decimal(), disp), pedida);
        GuardarQuantidadeAtendida(atendimento, produto, embalagem, linha, disp, pedida, mult);
    }
}

// Picks one of three outcomes: nothing to move, a full release of the snapshot, or a difference
// line by line. An operation status of 'C' is treated as holding no stock, whatever the order's
// own status.
void AtualizarReservaPedido(const TListaReserva &reserva, int empresa, int pedido, const QString &statusInicio,
                            const QString &statusOperacaoAgora, const QString &statusOperacaoInicio)
{
    const QString fiscal = QStringLiteral("C");
    if (statusOperacaoInicio == fiscal && statusOperacaoAgora == fiscal) return;
    MovimentosReserva movimentos;
    if (statusOperacaoAgora == fiscal) {
        LiberarReserva(movimentos, reserva, nullptr);
        AplicarMovimentosReserva(empresa, movimentos);
        return;
    }
    // Read from pv after the order was written, so it is the new status, to be set against
    // statusInicio.
    const QString statusAgora = StatusPedidoReserva(empresa, pedido);
    // the snapshot holds what the order reserved only when it reserved at the start
    const bool reservavaInicio = statusOperacaoInicio != fiscal && StatusReservaEstoque(statusInicio);
    if (reservavaInicio && !StatusReservaEstoque(statusAgora)) {
        LiberarReserva(movimentos, reserva, nullptr);
        AplicarMovimentosReserva(empresa, movimentos);
        return;
    }
    const std::vector<LinhaPedidoReserva> linhas = LerLinhasReserva(empresa, pedido);
    // Only the change is moved: a line that held 36 and now serves 5 x 12 = 60 adds 24, and one
    // cut to 2 x 12 = 24 gives back 12.
    if (StatusReservaEstoque(statusAgora))
        for (const LinhaPedidoReserva &l : linhas)
            MoverReservado(movimentos, l.produto, l.multiplicador * l.qtdeAte - reserva.quantidadeLinha(l.produto, l.embalagem, l.linha));
    // Covers the lines the loop above cannot see, those deleted or now holding another product or
    // packaging.
    if (statusOperacaoInicio != fiscal) LiberarReserva(movimentos, reserva, &linhas);
    AplicarMovimentosReserva(empresa, movimentos);
}

// Has to run after the items were rewritten: before that, each snapshot line would still be found
// in pvi and nothing would be logged. A line that went from product 10 to 11 is logged with
// product 10, since the match takes in the product and the packaging.
void RegistrarItensRemovidos(const TListaReserva &itens, int empresa, int pedido, int usuario)
{
    const std::vector<LinhaPedidoReserva> linhas = LerLinhasReserva(empresa, pedido);
    for (const EntradaReserva &e : itens.entradas()) {
        const bool presente = std::any_of(linhas.begin(), linhas.end(), [&](const LinhaPedidoReserva &l) {
            return l.linha == e.linha && l.produto == e.produto && l.embalagem == e.embalagem;
        });
        if (presente) continue;
        ExecutarComando(QStringLiteral("insert into pvix (pvixpvempparcod, pvixpvcod, pvixprocod, pvixuvessegcod, pvixqtde, pvixvv, pvixfunparcod, pvdxedx) "
                                       "values (:0, :1, :2, :3, cast(:4 as numeric), cast(:5 as numeric), :6, now())"),
                        {empresa, pedido, e.produto, e.embalagem, QVariant::fromValue(e.quantidade), QVariant::fromValue(e.valor), usuario});
    }
}
