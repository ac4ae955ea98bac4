/*
 * Records an approval, a pending state or a rejection of an order and works out how much of each
 * line can be served. GravarAprovacaoPedido drives the helpers inside one transaction: locks
 * first, then the header, the served quantities, the approval checks, the status, the history and
 * the reservation. CabecalhoAprovacao holds the order as it stood before the decision, and
 * ResultadoAprovacao gathers lines, totals and final status on the way. The checks run after
 * quantities have been written, so a refusal relies on the transaction not being confirmed.
 * TextoCortesAprovacao finally turns the result into a shortage report.
 */
#include "sales/orders/AprovacaoPedido.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/output/LayoutTexto.h"
#include "framework/business/ExpressoesEstoque.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/RegrasPrecoPedido.h"
#include "sales/orders/StatusPedido.h"

#include <QHash>

namespace {

// Used both for an order that is not found and for one whose status admits no decision.
const QString kIndisponivelAprovacao = QStringLiteral("Este pedido não mais está disponível para alteração.");

// Read once under the row lock and not refreshed later. After pv has been updated, status here
// still tells where the order came from, which the history steps depend on.
struct CabecalhoAprovacao {
    QString status;
    int cliente = 0;
    int rca = 0;
    int rcaAlternativo = 0;
    int operacao = 0;
    int plano = 0;
    int cobranca = 0;
    // Old served total, added back to the available credit when the new one is checked.
    Decimal atendidoAntes;
    // Together with an order status it decides whether stock is reserved; 'C' without a
    // reservation means the lines count as served in full.
    QString statusOperacao;
    // 'VE' and 'VV' make an approved order the customer's last one.
    QString tipoOperacao;
};

// Needs an open transaction, since the row lock lasts only as long as that. Null codes arrive as
// 0, so later code can test them with "> 0". The refusals come in a fixed order: order not found,
// status not open to a decision, another user's marker.
CabecalhoAprovacao LerCabecalhoAprovacao(int empresa, int pedido, int usuario)
{
    // the order's row stays locked until the decision is recorded
    auto q = AbrirConsulta(QStringLiteral("select pvsta, coalesce(pvcliparcod, 0) as cli, coalesce(pvrcaparcod, 0) as rca, "
                                          "coalesce(pvrcaaltparcod, 0) as alt, coalesce(pvopnfcod, 0) as opnf, coalesce(pvplpgcod, 0) as plano, "
                                          "coalesce(pvtccod, 0) as tc, coalesce(pvvltotalate, 0) as ate from pv where pvcod = :0 and pvempparcod = :1 "
                                          "for update"),
                           {pedido, empresa});
    if (q->vazia()) throw ErroAprovacaoPedido(kIndisponivelAprovacao);
    CabecalhoAprovacao c;
    c.status = q->texto(QStringLiteral("pvsta")).trimmed();
    c.cliente = q->inteiro(QStringLiteral("cli"));
    c.rca = q->inteiro(QStringLiteral("rca"));
    c.rcaAlternativo = q->inteiro(QStringLiteral("alt"));
    c.operacao = q->inteiro(QStringLiteral("opnf"));
    c.plano = q->inteiro(QStringLiteral("plano"));
    c.cobranca = q->inteiro(QStringLiteral("tc"));
    c.atendidoAntes = q->decimal(QStringLiteral("ate"));
    // 'AA' and 'MP' are accepted besides 'AP', so an approved or mapped order can be decided again
    // and its quantities worked out anew.
    if (!QStringList{QStringLiteral("AP"), QStringLiteral("AA"), QStringLiteral("MP")}.contains(c.status))
        throw ErroAprovacaoPedido(kIndisponivelAprovacao);
    // another user's marker blocks; the user's own (a stale one included) does not
    const int outro = UsuarioEditando(QStringLiteral("pedido"), pedido);
    if (outro > 0 && outro != usuario)
        throw ErroAprovacaoPedido(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                                  + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"));
    const QVariantList op = SelecionarValor(QStringLiteral("select trim(coalesce(opnfsta, '')), trim(coalesce(opnftopnfcod, '')) from opnf where opnfcod = :0"),
                                            c.operacao)
                                .toList();
    c.statusOperacao = op.value(0).toString();
    c.tipoOperacao = op.value(1).toString();
    return c;
}

// An approval falls under default and gives 'AA'. The refused status 'RE' does not come from here:
// GravarAprovacaoPedido sets it once it knows that nothing was served.
QString StatusDecisao(DecisaoAprovacao d)
{
    switch (d) {
    case DecisaoAprovacao::Pendente: return QStringLiteral("AP");
    case DecisaoAprovacao::Rejeitado: return QStringLiteral("RJ");
    default: return QStringLiteral("AA");
    }
}

// The commission columns of a line as approved, read from the rows OrigensComissao joins.
QString ColunasComissao()
{
    // The aliases p, a and t exist only in the text of OrigensComissao, so the two must be used in
    // one statement. Each value falls back to 0 because those joins may find no category. Both the
    // approval and CongelarComissaoPedido take the list from here and so fill the same columns.
    return QStringLiteral(
        "pvicecod = coalesce(p.crcececod, 0), pvicrcecrcod = coalesce(p.crcecrcod, 0), pvicrceperccom = coalesce(p.crceperccom, 0), "
        "pvicrcepercdesc = coalesce(p.crcepercdesc, 0), pvicrcepercded = coalesce(p.crcepercded, 0), pvicrcepercinter = coalesce(p.crcepercinter, 0), "
        "pvicrcepercmin = coalesce(p.crcepercmin, 0), pvicrcecarencia = coalesce(p.crcecarencia, 0), "
        "pvialtcrcecrcod = coalesce(a.crcecrcod, 0), pvialtcrceperccom = coalesce(a.crceperccom, 0), pvialtcrcepercdesc = coalesce(a.crcepercdesc, 0), "
        "pvialtcrcepercded = coalesce(a.crcepercded, 0), pvialtcrcepercinter = coalesce(a.crcepercinter, 0), "
        "pvialtcrcepercmin = coalesce(a.crcepercmin, 0), pvialtcrcecarencia = coalesce(a.crcecarencia, 0), "
        "pvicrtcperccom = coalesce(t.crtcperccom, 0), pvicrtcpercdesc = coalesce(t.crtcpercdesc, 0), pvicrtcpercded = coalesce(t.crtcpercded, 0)");
}

// The main rep's (p) and the alternate's (a) category for the line's product, and the charge
// type's (t). produto is the column (program text) that holds the line's product; the seven
// bound values from :base, in this order of appearance (values bind by position), are
// company, rep, company, alternate rep, charge type, company, rep.
QString OrigensComissao(const QString &produto, int base)
{
    // Base 3 yields :3 to :9, which is why the approval binds the order as :10; base 0 yields :0
    // to :6 and leaves :7 for it. Another parameter here would shift those numbers in both
    // callers.
    const auto n = [base](int i) { return QStringLiteral(":") + QString::number(base + i); };
    // Each lateral part gives at most one row and is joined "on true", so an order line is neither
    // repeated nor lost when no category matches.
    return QStringLiteral("left join lateral (select crce.* from rca join est on estprocod = ") + produto + QStringLiteral(" and estempparcod = ") + n(0)
           + QStringLiteral(" join crce on crcecrcod = rcacrcod and crcececod = estcecod and crceempparcod = estempparcod where rcaparcod = ") + n(1)
           + QStringLiteral(" limit 1) p on true left join lateral (select crce.* from rca join est on estprocod = ") + produto
           + QStringLiteral(" and estempparcod = ") + n(2)
           + QStringLiteral(" join crce on crcecrcod = rcacrcod and crcececod = estcecod and crceempparcod = estempparcod where rcaparcod = ") + n(3)
           + QStringLiteral(" limit 1) a on true left join lateral (select crtc.* from rca join crtc on crtccrcod = rcacrcod and crtctccod = ") + n(4)
           + QStringLiteral(" and crtcempparcod = ") + n(5) + QStringLiteral(" where rcaparcod = ") + n(6) + QStringLiteral(" limit 1) t on true");
}

// Served quantity of every line from the stock left once the rows are locked; what this
// order already reserves is available to it again.
// An approval also freezes each line's commission (CongelarComissaoPedido) in the same
// statement, so that every line is written once.
void CalcularAtendimentoAprovacao(int empresa, int pedido, const CabecalhoAprovacao &c, const QString &novoStatus, bool congelarComissao,
                                  ResultadoAprovacao &r)
{
    // Asked for the new status: it tells whether stock limits the lines at all. The old status is
    // asked separately below, to learn whether this order already holds a reservation.
    const bool reserva = PedidoReservaEstoque(c.statusOperacao, novoStatus);
    // Free stock by product in the stock unit, not in the line's sale unit; pviuvemult converts
    // between the two.
    QHash<int, Decimal> disponivel;
    if (reserva) {
        // the approval serves the lines itself: the company's serving lock before the stock rows
        TravarAtendimentoEmpresa(empresa);
        // the order's products first, as one array: each stock row is then reached by its key,
        // whatever the planner believes of the company's rows
        auto est = AbrirConsulta(QStringLiteral("select estprocod, ") + ExpressaoEstoqueDisponivel() + QStringLiteral("as disp from est "
                                                "where estempparcod = :0 and estprocod = any(array(select distinct pviprocod from pvi where pvipvcod = :1)) "
                                                "order by estprocod for update"),
                                 {empresa, pedido});
        // The query locks its rows in product order, so two transactions that need the same
        // products queue up and do not block each other crosswise.
        for (est->primeiro(); !est->eof(); est->proximo())
            disponivel.insert(est->inteiro(QStringLiteral("estprocod")), est->decimal(QStringLiteral("disp")));
        // With 4 free and 10 already reserved by this order, its lines may draw on 14. The old
        // served quantities must be read here, before the update below overwrites them.
        if (PedidoReservaEstoque(c.statusOperacao, c.status)) {
            auto proprio = AbrirConsulta(QStringLiteral("select pviprocod, sum(pviqtdeate * pviuvemult) as qtde from pvi where pvipvcod = :0 group by pviprocod"),
                                         pedido);
            for (proprio->primeiro(); !proprio->eof(); proprio->proximo()) {
                const int produto = proprio->inteiro(QStringLiteral("pviprocod"));
                // A product without a stock row in the company gets no entry, so an old
                // reservation alone does not make it available.
                if (disponivel.contains(produto)) disponivel[produto] += proprio->decimal(QStringLiteral("qtde"));
            }
        }
    }
    // A missing or zero multiplier counts as 1, which keeps the division below defined. The order
    // by pviseq also sets priority: when a product is on several lines, the earlier line is served
    // first.
    auto itens = AbrirConsulta(QStringLiteral("select pviseq, pviprocod, pviqtde, coalesce(nullif(pviuvemult, 0), 1) as mult, "
                                              "trim(coalesce((select prodes from pro where procod = pviprocod), '') || ' ' || coalesce(pviuvedes, '')) as des "
                                              "from pvi where pvipvcod = :0 order by pviseq"),
                               pedido);
    // Applies to every decision, so an order without lines can be neither left pending nor
    // rejected here.
    if (itens->vazia()) throw ErroAprovacaoPedido(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."));
    // Parallel lists: the same position in each belongs to the same line, because the SQL pairs
    // them by position.
    QStringList linhas, atendidas, produtos;
    for (itens->primeiro(); !itens->eof(); itens->proximo()) {
        ItemAprovacao item;
        item.produto = itens->inteiro(QStringLiteral("pviprocod"));
        item.linha = itens->inteiro(QStringLiteral("pviseq"));
        item.descricao = itens->texto(QStringLiteral("des"));
        item.pedida = itens->decimal(QStringLiteral("pviqtde"));
        const Decimal mult = itens->decimal(QStringLiteral("mult"));
        if (reserva) {
            // Only whole sale units are served. With 25 free and a multiplier of 12, 25 / 12 is
            // cut to 2; if 3 were ordered, 2 are served.
            Decimal livre = (disponivel.value(item.produto) / mult).truncado(0);
            // Free stock can be negative, and a served quantity must not be.
            if (livre < Decimal(0)) livre = Decimal(0);
            item.atendida = item.pedida <= livre ? item.pedida : livre;
            // Takes the served amount off in stock units, so that a later line with the same
            // product sees only the rest: 25 - 2 * 12 leaves 1.
            disponivel[item.produto] -= item.atendida * mult;
        } else if (c.statusOperacao == QLatin1String("C")) {
            item.atendida = item.pedida;
        }
        linhas << QString::number(item.linha);
        // The text keeps the decimal point, which the cast to numeric[] needs; the comma is put in
        // only for the report.
        atendidas << item.atendida.paraTexto();
        produtos << QString::number(item.produto);
        r.itens.push_back(item);
    }
    // every line's served quantity in one statement
    const QString arrayLinhas = u'{' + linhas.join(u',') + u'}', arrayAtendidas = u'{' + atendidas.join(u',') + u'}';
    if (congelarComissao)
        ExecutarComando(QStringLiteral("update pvi set pviqtdeate = v.qtde, pviqtdeatecar = v.qtde, ") + ColunasComissao()
                            + QStringLiteral(" from unnest(cast(:0 as integer[]), cast(:1 as numeric[]), cast(:2 as integer[])) as v(seq, qtde, produto) ")
                            + OrigensComissao(QStringLiteral("v.produto"), 3) + QStringLiteral(" where pvipvcod = :10 and pviseq = v.seq"),
                        {arrayLinhas, arrayAtendidas, u'{' + produtos.join(u',') + u'}', empresa, c.rca, empresa, c.rcaAlternativo, c.cobranca, empresa,
                         c.rca, pedido});
    else
        ExecutarComando(QStringLiteral("update pvi set pviqtdeate = v.qtde, pviqtdeatecar = v.qtde "
                                       "from unnest(cast(:0 as integer[]), cast(:1 as numeric[])) as v(seq, qtde) "
                                       "where pvipvcod = :2 and pviseq = v.seq"),
                        {arrayLinhas, arrayAtendidas, pedido});
    // Must follow the line update, and the totals must be read after it: the later checks and the
    // report work with what pv then holds.
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    const QVariantList t = SelecionarValor(QStringLiteral("select pvvltotal, pvvltotalate, pvqtdetitensate::int from pv where pvcod = :0"), pedido).toList();
    r.valorTotal = ValorDecimal(t.value(0));
    r.valorAtendido = ValorDecimal(t.value(1));
    r.itensAtendidos = ValorInteiro(t.value(2));
}

// Called for approvals only, after CalcularAtendimentoAprovacao has filled the totals in r. The
// first rule broken throws, and since quantities are already written by then, the caller must not
// confirm the transaction.
void VerificarAprovado(int empresa, int pedido, const CabecalhoAprovacao &c, const ResultadoAprovacao &r)
{
    // With 300 of credit available and 200 served before, a new served value of 450 fits within
    // 500, while 520 is refused. A plan with an average term of 0 is not checked against credit.
    if (PrazoMedioPlano(c.plano) > 0 && CreditoDisponivel(c.cliente, 0) + c.atendidoAntes < r.valorAtendido)
        throw ErroAprovacaoPedido(QStringLiteral("Valor ultrapassa o limite de crédito disponível."));
    // the boleto minimum: the instalments and the served value against the customer's minimums
    try {
        const bool geraReceber =
            ValorTexto(SelecionarValor(QStringLiteral("select coalesce(opnfcpr, 'N') from opnf where opnfcod = :0"), c.operacao)).trimmed() == QLatin1String("S");
        ValidarValorMinimoBoleto(geraReceber, c.cobranca, c.cliente, r.valorAtendido, r.valorTotal, c.plano);
    } catch (const ErroAprovacaoPedido &) {
        // Already the right type, so it goes on unchanged instead of being rebuilt by the handler
        // below.
        throw;
    } catch (const Excecao &e) {
        // Gives the caller one exception type for a refused approval while keeping the original
        // message.
        throw ErroAprovacaoPedido(e.mensagem());
    }
    const QString documento = ValorTexto(SelecionarValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), c.cliente));
    if (!OperacaoVendeCPF(documento, c.operacao))
        throw ErroAprovacaoPedido(QStringLiteral("Essa operação de nota fiscal não permite venda para cliente CPF.\r\n"
                                                 "Esse pedido não pode ser aprovado nessa situação.\r\n"
                                                 "Para mais detalhes consulte a rotina de manutenção de operação de vendas de mercadoria."));
    // the rep's margin over the order: list and sale values weighted by the quantities ordered
    const QVariantList m = SelecionarValor(QStringLiteral("select coalesce(sum(coalesce(nullif(pvivltab, 0), pvivlven) * pviqtde), 0), "
                                                          "coalesce(sum(pvivlven * pviqtde), 0), "
                                                          "coalesce((select rcamargempedido from rca where rcaparcod = :0), 0) "
                                                          "from pvi where pvipvcod = :1"),
                                           {c.rca, pedido})
                               .toList();
    // The discount is measured against the sale value, not the list value. A list total of 110 and
    // a sale total of 100 make 10 percent: a limit of 8 refuses it, a limit of 10 lets it pass. A
    // line without a list price enters both sums at its sale price and so adds no discount.
    const Decimal lista = ValorDecimal(m.value(0)), venda = ValorDecimal(m.value(1)), limite = ValorDecimal(m.value(2));
    // A limit of 0 switches the rule off, and the test of venda comes first to keep the division
    // from meeting a zero.
    if (limite > Decimal(0) && venda > Decimal(0) && (lista - venda) / venda * Decimal(100) > limite)
        throw ErroAprovacaoPedido(QStringLiteral("Esse desconto não é permitido devido a margem de pedido deste esse R.C.A. ."));
    const QVariantList minimo = SelecionarValor(QStringLiteral("select coalesce((select conf_usavalminped_desk from conf where confempparcod = :0), 'N'), "
                                                               "coalesce((select cli_valorminped from cli where cliparcod = :1), 0)"),
                                                {empresa, c.cliente})
                                    .toList();
    // Compares the order's full total, not the served one, so stock shortages do not push an order
    // below the minimum. Without a conf row the flag reads 'N' and the rule is off.
    if (minimo.value(0).toString() == QLatin1String("S") && r.valorTotal < ValorDecimal(minimo.value(1)))
        throw ErroAprovacaoPedido(QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido , definido nos Dados "
                                                 "Gerenciais desse cliente .\r\nValor Mínimo para Pedido atual:")
                                  + FormatarNumero(QStringLiteral("#,##0.00"), ValorDecimal(minimo.value(1))) + QStringLiteral("."));
}

// Writes the start time only. The end, pvsdhf, stays unset until a later approval closes an open
// 'AP' entry. Charge type and plan are copied in from the header as they stood at the decision.
void InserirHistoricoAprovacao(int empresa, int pedido, int usuario, const QString &status, const QString &nota, const CabecalhoAprovacao &c)
{
    ExecutarComando(QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, pvspvtccod, pvspvppcod) "
                                   "values (:0, :1, :2, :3, now(), :4, :5, :6)"),
                    {empresa, pedido, usuario, status, nota, c.cobranca, c.plano});
}

// Lets the caller add an 'AP' or 'RJ' entry only when the order has none yet, so repeating a
// decision does not repeat its history.
bool TemHistorico(int empresa, int pedido, const QString &status)
{
    return ExisteRegistro(QStringLiteral("select 1 from pvs where pvspvempparcod = :0 and pvspvcod = :1 and pvspvsta = :2"), {empresa, pedido, status});
}

} // namespace

// Freezes the commission of an order's lines on its own, without touching the served quantities,
// using the same columns and sources as the approval.
void CongelarComissaoPedido(int empresa, int pedido, int rca, int rcaAlternativo, int cobranca)
{
    // The lines are joined to themselves as x, matched by order and sequence, because the lateral
    // joins cannot refer to the updated alias i.
    ExecutarComando(QStringLiteral("update pvi i set ") + ColunasComissao() + QStringLiteral(" from pvi x ") + OrigensComissao(QStringLiteral("x.pviprocod"), 0)
                        + QStringLiteral(" where x.pvipvcod = :7 and i.pvipvcod = x.pvipvcod and i.pviseq = x.pviseq"),
                    {empresa, rca, empresa, rcaAlternativo, cobranca, empresa, rca, pedido});
}

// Goes the other way from StatusDecisao, but more broadly: whatever status reserves stock counts
// as approved, and one that is neither that nor 'RJ' falls to pending.
DecisaoAprovacao DecisaoPorStatus(const QString &status)
{
    if (status == QLatin1String("RJ")) return DecisaoAprovacao::Rejeitado;
    return StatusReservaEstoque(status) ? DecisaoAprovacao::Aprovado : DecisaoAprovacao::Pendente;
}

// A refusal leaves by exception, before confirmar() on the transaction is reached. The callback
// confirmar is something else: it puts a question to the user, and false ends the run through
// Abortar.
ResultadoAprovacao GravarAprovacaoPedido(int empresa, int pedido, DecisaoAprovacao decisao, int usuario,
                                         const std::function<bool(const QString &)> &confirmar)
{
    ResultadoAprovacao r;
    // Opened before the locks, because both the advisory lock and the row locks are held until the
    // transaction ends.
    TTransacaoAtomica transacao;
    // approvals and saves of the company's orders queue here, before any stock row is locked
    ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17104, :0)"), empresa);
    const CabecalhoAprovacao c = LerCabecalhoAprovacao(empresa, pedido, usuario);
    // Two empty rep codes are both 0 and do not count as equal reps.
    if (c.rca > 0 && c.rca == c.rcaAlternativo) throw ErroAprovacaoPedido(QStringLiteral("O RCA Principal não pode ser igual ao RCA Alternativo ."));
    // Asks only where the company's setting is 'S' and the order's plan differs from the
    // customer's; a missing plan counts as 0 on both sides. Without a callback the question is
    // skipped and the order goes on.
    if (ExisteRegistro(QStringLiteral("select 1 from pv join cli on cliparcod = pvcliparcod join conf on confempparcod = pvempparcod "
                                      "where pvcod = :0 and conf_emi_msg_pp_dife = 'S' and coalesce(cli_plano_pagamento, 0) <> coalesce(pvplpgcod, 0)"),
                       pedido)
        && confirmar
        && !confirmar(QStringLiteral("Esse plano de pagamento não é o plano de pagamento máximo deste cliente. Deseja gravar este pedido mesmo assim ?")))
        throw Abortar();
    const QString statusDecisao = StatusDecisao(decisao);
    // Also runs for pending and rejected decisions, because their lines need served quantities
    // that fit the new status. Commission is frozen for an approval only.
    CalcularAtendimentoAprovacao(empresa, pedido, c, statusDecisao, decisao == DecisaoAprovacao::Aprovado, r);
    GravarColunasPrecoPedido(empresa, pedido);
    if (decisao == DecisaoAprovacao::Aprovado) VerificarAprovado(empresa, pedido, c, r);
    r.status = statusDecisao;
    // Concerns an order entering the reserving statuses. One that was there already keeps 'AA'
    // even if nothing is served this time.
    if (!StatusReservaEstoque(c.status) && decisao == DecisaoAprovacao::Aprovado) {
        if (r.itensAtendidos > 0) {
            ValidarFaturamentoCPF(c.statusOperacao, c.cliente, empresa, r.valorAtendido);
        } else {
            r.status = QStringLiteral("RE");
            // nothing served: no stock is held by a refused order
            ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 0, pviqtdeatecar = 0 where pvipvcod = :0"), pedido);
        }
    }
    // Writes r.status rather than statusDecisao, as the block above may have turned 'AA' into
    // 'RE'.
    ExecutarComando(QStringLiteral("update pv set pvsta = :0, pvusuparcodalterando = 0 where pvcod = :1 and pvempparcod = :2"), {r.status, pedido, empresa});
    // Looks at the status from before the update. Deciding again on an order in 'AA' or 'MP'
    // therefore adds no history.
    if (c.status == QLatin1String("AP")) {
        if (decisao == DecisaoAprovacao::Aprovado) {
            // Closes the pending entry before the next one is added. The "is null" test keeps the
            // end time of entries closed earlier.
            ExecutarComando(QStringLiteral("update pvs set pvsdhf = now() where pvspvempparcod = :0 and pvspvcod = :1 and pvspvsta = 'AP' and pvsdhf is null"),
                            {empresa, pedido});
            if (r.itensAtendidos > 0) {
                InserirHistoricoAprovacao(empresa, pedido, usuario, QStringLiteral("AA"), QStringLiteral("Pedido Aceito e Aprovado"), c);
                // Reached only when at least one item was served, so a refused order does not
                // become the customer's last one.
                if (c.tipoOperacao == QLatin1String("VE") || c.tipoOperacao == QLatin1String("VV"))
                    ExecutarComando(QStringLiteral("update cli set cliultpvcod = :0 where cliparcod = :1"), {pedido, c.cliente});
            } else {
                InserirHistoricoAprovacao(empresa, pedido, usuario, QStringLiteral("RE"), QStringLiteral("Pedido Recusado"), c);
                r.mensagens << QStringLiteral("Nenhum item foi atendido. Pedido recusado.");
            }
        } else if (decisao == DecisaoAprovacao::Pendente) {
            if (!TemHistorico(empresa, pedido, QStringLiteral("AP")))
                InserirHistoricoAprovacao(empresa, pedido, usuario, QStringLiteral("AP"), QStringLiteral("Pedido Aceito Pendente"), c);
        } else if (!TemHistorico(empresa, pedido, QStringLiteral("RJ"))) {
            InserirHistoricoAprovacao(empresa, pedido, usuario, QStringLiteral("RJ"), QStringLiteral("Pedido Rejeitado!"), c);
        }
    }
    // the reservation follows what is served now, for the order's products
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, :1)"), {empresa, pedido});
    // "is distinct from" treats null as different from 'S', so an unset flag is filled, while a
    // row already at 'S' is not written again.
    if (c.cliente > 0) ExecutarComando(QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = :0 and clibloqauto is distinct from 'S'"), c.cliente);
    transacao.confirmar();
    // Needs only the values gathered in r, so it can run after the commit. Pending and rejected
    // decisions carry an empty text.
    r.cortes = decisao == DecisaoAprovacao::Aprovado ? TextoCortesAprovacao(r) : QString();
    return r;
}

// Builds the lines first and decides afterwards whether they are needed: when the served value
// reaches the order's total, the text is dropped and an empty string returned.
QString TextoCortesAprovacao(const ResultadoAprovacao &r)
{
    QStringList linhas;
    if (r.valorAtendido <= Decimal(0)) linhas << QString() << QStringLiteral("Pedido Recusado.") << QString();
    // For display only: 2.5 is shown as 2,5.
    const auto quantidade = [](const Decimal &q) { return q.paraTexto().replace(QLatin1Char('.'), QLatin1Char(',')); };
    for (const ItemAprovacao &i : r.itens) {
        if (i.atendida == i.pedida) continue;
        // The heading goes in once, ahead of the first line that was cut. If the refusal notice is
        // already there, the list is not empty and the cut lines follow it directly.
        if (linhas.isEmpty())
            linhas << QString() << QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :") << QString()
                   << AlinharTexto(QStringLiteral("Cod."), 10, QStringLiteral("e"), true) + AlinharTexto(QStringLiteral("Descrição"), 42, QStringLiteral("e"), true)
                          + AlinharTexto(QStringLiteral("Qtde.Pedida"), 12, QStringLiteral("e"), true)
                          + AlinharTexto(QStringLiteral("Qtde.Atend."), 12, QStringLiteral("e"), true)
                   << QString();
        // The widths 10, 42, 12 and 12 must match those of the heading, or the columns no longer
        // line up.
        linhas << AlinharTexto(QString::number(i.produto), 10, QStringLiteral("e"), true) + AlinharTexto(i.descricao, 42, QStringLiteral("e"), true)
                      + AlinharTexto(quantidade(i.pedida), 12, QStringLiteral("e"), true) + AlinharTexto(quantidade(i.atendida), 12, QStringLiteral("e"), true);
    }
    // served in full: no report ("Pedido gravado com sucesso.")
    if (r.valorTotal <= r.valorAtendido) return {};
    // Reached only with something left unserved, for instance a total of 500 of which 380 is
    // served.
    linhas << QString()
           << AlinharTexto(QStringLiteral("Valor Atendido : "), 30, QStringLiteral("e"), true)
                  + AlinharTexto(FormatarNumero(QStringLiteral("#,##0.00"), r.valorAtendido), 25, QStringLiteral("e"), true);
    return linhas.join(QStringLiteral("\r\n"));
}
