/*
 * Excludes a sales order by changing its status, not by deleting its row, and brings the dependent
 * data into line in the same transaction. Both public exclusions run through Excluir and differ
 * only in a flag that chooses the status check. VerificarExclusaoPedido writes nothing and answers
 * early for the screen; since time passes before the user confirms, Excluir reads the status again
 * under the row lock and does not rely on that answer. Only VerificarExclusaoPedido looks for a
 * referencing order, so a caller that needs that check must run it first.
 */
#include "sales/orders/ExclusaoPedido.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "shell/ModeloPrivAcaoUsuario.h"

namespace {

// The status refusals of an exclusion: those of the button, and again under the row's lock,
// where an order invoiced or excluded by another station since is refused.
void VerificarSituacaoExclusao(const QString &status)
{
    // Returning without a throw means the order is accepted: a status outside these four, an empty
    // one included, passes. MP and MT stop only a user without the matching right, while FT and EX
    // stop everyone.
    if (status == QLatin1String("MP") && !ModeloPrivAcaoUsuario::AlterarPedidoMapeado())
        throw ErroExclusaoPedido(QStringLiteral("Pedido já foi Separado. Solicite ao supervisor a exclusão do pedido."));
    if (status == QLatin1String("MT") && !ModeloPrivAcaoUsuario::AlterarPedidoMontado())
        throw ErroExclusaoPedido(QStringLiteral("Pedido já foi Carregado. Solicite ao supervisor a exclusão do pedido."));
    if (status == QLatin1String("FT")) throw ErroExclusaoPedido(QStringLiteral("Pedido já foi Faturado."));
    if (status == QLatin1String("EX")) throw ErroExclusaoPedido(QStringLiteral("Este pedido já está excluído."));
}

void Excluir(int empresa, int pedido, int motivo, const QString &observacao, int usuario, bool daNotaCancelada)
{
    if (motivo <= 0) throw ErroExclusaoPedido(QStringLiteral("Informe o motivo da exclusão."));
    TTransacaoAtomica transacao;
    // the order's row stays locked until the end: an alteration or approval starting now waits
    const QVariantList pv = SelecionarValor(QStringLiteral("select pvcod, pvcliparcod, pvsta from pv where pvcod = :0 and pvempparcod = :1 for update"),
                                            {pedido, empresa})
                                .toList();
    // With no row found the list is empty and value(0) converts to 0, which differs from a
    // positive order number. The second test is for pedido 0, where 0 would equal 0 and pass as
    // found.
    if (pv.value(0).toInt() != pedido || pedido <= 0)
        throw ErroExclusaoPedido(QStringLiteral("Pedido %1 não encontrado na empresa %2.").arg(pedido).arg(empresa));
    const QString status = pv.value(2).toString();
    // On the invoice path FT passes, and MP and MT pass without asking for the user's rights.
    if (!daNotaCancelada)
        VerificarSituacaoExclusao(status);
    else if (status == QLatin1String("EX"))
        throw ErroExclusaoPedido(QStringLiteral("Este pedido já está excluído."));
    // A marker held by the same user does not block, so the order can be excluded from the window
    // that is editing it.
    const int outro = UsuarioEditando(QStringLiteral("pedido"), pedido);
    if (outro > 0 && outro != usuario)
        throw ErroExclusaoPedido(QStringLiteral("Este pedido não pode ser excluído pois está sendo alterado pelo usuário :")
                                 + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"));
    ExecutarComando(QStringLiteral("update pv set pvtmecod = :0, pvsta = 'EX', pvcbopcod = null, pvacao = :1, pvalthorario = now(), "
                                   "pvaltusuparcod = :2 where pvcod = :3 and pvempparcod = :4"),
                    {motivo, QStringLiteral("EXCLUSAO DE PEDIDO - ") + observacao, usuario, pedido, empresa});
    // The last order is the highest remaining number of the same company in an accepted status.
    // With orders 310, 325 and 340 all counting, excluding 340 stores 325; with none left coalesce
    // stores 0.
    const int cliente = pv.value(1).toInt();
    if (cliente > 0)
        ExecutarComando(QStringLiteral("update cli set cliultpvcod = coalesce((select max(pvcod) from pv where pvcliparcod = :0 and pvempparcod = :1 "
                                       "and pvcod <> :2 and pvsta not in ('NC','EX','AP','RJ','RE','EP')), 0) where cliparcod = :3"),
                        {cliente, empresa, pedido, cliente});
    TServicoAutorizacaoDesconto().ExcluirSolicitacoesPedido(pedido);
    ExecutarComando(QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs) "
                                   "values (:0, :1, :2, 'EX', now(), left(:3, 254))"),
                    {empresa, pedido, usuario, observacao});
    // the excluded order no longer holds its products
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, :1)"), {empresa, pedido});
    transacao.confirmar();
}

} // namespace

void ExcluirPedido(int empresa, int pedido, int motivo, const QString &observacao, int usuario)
{
    Excluir(empresa, pedido, motivo, observacao, usuario, false);
}

void ExcluirPedidoDaNotaCancelada(int empresa, int pedido, int motivo, const QString &observacao, int usuario)
{
    Excluir(empresa, pedido, motivo, observacao, usuario, true);
}

void VerificarExclusaoPedido(int pedido)
{
    VerificarSituacaoExclusao(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)));
    // Copies already excluded do not count, and one live copy is enough to refuse, so the message
    // names a single order even when several reference this one.
    const int referencia = ValorInteiro(
        SelecionarValor(QStringLiteral("select pvcod from pv where pvsta <> 'EX' and pvrefpvcod = :0 limit 1"), pedido));
    if (referencia > 0)
        throw ErroExclusaoPedido(QStringLiteral("Este pedido esta referenciado ao pedido: ") + QString::number(referencia)
                                 + QStringLiteral("\r\nÉ necessário primeiro excluir o pedido referenciado."));
}
