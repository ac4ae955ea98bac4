/*
 * Carries a new order from its creation to the recorded decision, or to its removal. Creating
 * returns the number that the other functions take, together with the same company and user. Each
 * later step applies the condition in kNovoEmDigitacao, so an order that has left 'DIGITANDO' or
 * is held by another user is not touched. Creating, recording and discarding confirm their
 * transaction as the last step, so an exception leaves before the confirmation.
 */
#include "sales/orders/NovoPedidoAprovacao.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/ServicoPedido.h"
#include "sales/orders/StatusPedido.h"

namespace {

const QString kCanalNovoAprovacao = QStringLiteral("TA");

// The order's own condition of a new order being typed by the user (the row's placeholders
// are :0 order, :1 company, :2 user).
const QString kNovoEmDigitacao = QStringLiteral("pvcod = :0 and pvempparcod = :1 and pvsit = 'DIGITANDO' and pvcadusuparcod = :2 "
                                                "and coalesce(pvusuparcodalterando, 0) = :2");

// Needs an open transaction: "for update" holds the row until that transaction ends, so the order
// cannot be changed or deleted from another connection between this check and the recording.
void ExigirNovoEmDigitacao(int empresa, int pedido, int usuario)
{
    if (!ExisteRegistro(QStringLiteral("select 1 from pv where ") + kNovoEmDigitacao + QStringLiteral(" for update"), {pedido, empresa, usuario}))
        throw ErroAprovacaoPedido(QStringLiteral("Este pedido não mais está disponível para alteração."));
}

// The fields a new order must have before it is recorded, with their labels.
void ValidarObrigatoriosNovoPedido(int pedido)
{
    // Column order must match rotulos, since the index links value and label. Nulls become 0, and
    // the first gap is the one reported: values 12, 0, 0 name "Cobrança" and never reach
    // "Operação".
    const QVariantList v = SelecionarValor(QStringLiteral("select coalesce(pvcliparcod, 0), coalesce(pvtccod, 0), coalesce(pvopnfcod, 0) from pv where pvcod = :0"),
                                           pedido)
                               .toList();
    const char *const rotulos[] = {"Cliente", "Cobrança", "Operação"};
    for (int i = 0; i < 3; ++i)
        if (v.value(i).toInt() <= 0)
            throw ErroAprovacaoPedido(QStringLiteral("É obrigatório o preenchimento do campo \"") + QString::fromUtf8(rotulos[i]) + QStringLiteral("\""));
}

} // namespace

int CriarNovoPedidoAprovacao(int empresa, int usuario)
{
    TTransacaoAtomica transacao;
    const int pedido = NovoPedido(empresa, kCanalNovoAprovacao, usuario);
    // typed as a quotation: nothing is reserved until the decision is recorded
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AP', pvdlanc = localtimestamp, pvdprog = current_date, pvdtprog = current_date, "
                                   "pvclpcod = 0, pvclpcodate = 0, pvqtdetitens = 0, pvqtdetitensate = 0, pvfrete = 0, pv_seguro = 0, "
                                   "pvacompanhamento = 'N', pv_qtde_cestas = 0 where pvcod = :0"),
                    pedido);
    // Creation and marking share the transaction, so a failed marking throws before the new order
    // is confirmed.
    if (!MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, usuario))
        throw ErroAprovacaoPedido(QStringLiteral("Este pedido não mais está disponível para alteração."));
    transacao.confirmar();
    return pedido;
}

// Answers without locking, so the result may be outdated a moment later; recording and discarding
// test again under a lock.
bool NovoPedidoEmDigitacao(int empresa, int pedido, int usuario)
{
    if (pedido <= 0 || usuario <= 0) return false;
    return ExisteRegistro(QStringLiteral("select 1 from pv where ") + kNovoEmDigitacao, {pedido, empresa, usuario});
}

ResultadoAprovacao GravarNovoPedidoAprovacao(int empresa, int pedido, DecisaoAprovacao decisao, int usuario,
                                             const std::function<bool(const QString &)> &confirmar)
{
    TTransacaoAtomica transacao;
    // The lock comes first, so the fields checked next are the ones that get recorded.
    ExigirNovoEmDigitacao(empresa, pedido, usuario);
    ValidarObrigatoriosNovoPedido(pedido);
    // the remote code is the customer's: a second live order of his may not repeat it
    if (ExisteRegistro(QStringLiteral("select 1 from pv n join pv o on o.pvcliparcod = n.pvcliparcod and o.pvcodrem = n.pvcodrem "
                                      "and o.pvcod <> n.pvcod and o.pvsta <> 'EX' "
                                      "where n.pvcod = :0 and coalesce(trim(n.pvcodrem), '') <> '' "
                                      "and exists (select 1 from pvi where pvipvcod = n.pvcod)"),
                       pedido))
        throw ErroAprovacaoPedido(QStringLiteral("Código Remoto já cadastrado."));
    // Copied before the approval is recorded, so the row already carries the customer's codes and
    // the rep's supervisor by then. An order without a rep gets a null supervisor.
    ExecutarComando(QStringLiteral("update pv set pv_av_codigo = c.cli_av_codigo, pv_cg_codigo = c.cli_cg_codigo, "
                                   "pvsupparcod = (select rcasupparcod from rca where rcaparcod = pv.pvrcaparcod) "
                                   "from cli c where c.cliparcod = pv.pvcliparcod and pv.pvcod = :0"),
                    pedido);
    // The row is still locked here, so any wait inside confirmar keeps the order locked for
    // others.
    ResultadoAprovacao r = GravarAprovacaoPedido(empresa, pedido, decisao, usuario, confirmar);
    // Uses the status the recording returned, so it can only follow it.
    ExecutarComando(QStringLiteral("update pv set pvsit = :0 where pvcod = :1"), {SituacaoPedidoParaTexto(SituacaoPedidoPorStatus(r.status)), pedido});
    transacao.confirmar();
    return r;
}

void DescartarNovoPedidoAprovacao(int empresa, int pedido, int usuario)
{
    TTransacaoAtomica transacao;
    // Unlike recording, a missing or unavailable order is no error: a second discard simply finds
    // no row and returns.
    if (!ExisteRegistro(QStringLiteral("select 1 from pv where ") + kNovoEmDigitacao + QStringLiteral(" for update"), {pedido, empresa, usuario})) return;
    TServicoAutorizacaoDesconto().ExcluirSolicitacoesPedido(pedido);
    // the items and the negotiated plan go with the order
    ExecutarComando(QStringLiteral("delete from pv where ") + kNovoEmDigitacao, {pedido, empresa, usuario});
    transacao.confirmar();
}

// Writes null, not 0. Until a customer is chosen again, recording stops at "Cliente". When the
// condition fails, no row changes and nothing is reported.
void LimparClienteNovoPedidoAprovacao(int empresa, int pedido, int usuario)
{
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = null where ") + kNovoEmDigitacao, {pedido, empresa, usuario});
}
