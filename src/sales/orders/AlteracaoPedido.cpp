/*
 * Takes a stored order into editing and releases it again. IniciarAlteracaoPedido acquires the
 * edit marker under "pedido" plus the order number and sets pvsit to 'DIGITANDO'; DesistirPedido
 * is its counterpart and clears the same marker. The status in pvsta decides whether an edit may
 * start, while pvsit follows the typing itself. DetalhesBloqueioPedido stands apart from that
 * pair: it turns the state of the discount requests into a message and may clear the block flag.
 */
#include "sales/orders/AlteracaoPedido.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/ServicoPedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"

void IniciarAlteracaoPedido(int pedido, int usuario)
{
    const QString status = ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido));
    // 'MP' and 'SP' share one right and 'MT' has its own; no right opens an order in 'FT' or 'EX'.
    if ((status == QLatin1String("MP") || status == QLatin1String("SP")) && !ModeloPrivAcaoUsuario::AlterarPedidoMapeado())
        throw ErroAlteracaoPedido(QStringLiteral("Pedido já foi Separado. Solicite ao supervisor a alteração do pedido."));
    if (status == QLatin1String("MT") && !ModeloPrivAcaoUsuario::AlterarPedidoMontado())
        throw ErroAlteracaoPedido(QStringLiteral("Pedido já foi Carregado. Solicite ao supervisor a exclusão do pedido."));
    if (status == QLatin1String("FT")) throw ErroAlteracaoPedido(QStringLiteral("Pedido já foi Faturado."));
    // an excluded order is final for the window as an invoiced one is
    if (status == QLatin1String("EX")) throw ErroAlteracaoPedido(QStringLiteral("Este pedido não está mais disponível para alteração."));
    TTransacaoAtomica transacao;
    if (!MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, usuario)) {
        // The holder is looked up only after the marker was refused, to put a name in the message.
        const int outro = UsuarioEditando(QStringLiteral("pedido"), pedido);
        throw ErroAlteracaoPedido(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                                  + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"));
    }
    ExecutarComando(QStringLiteral("update pv set pvsit = 'DIGITANDO' where pvcod = :0"), pedido);
    transacao.confirmar();
}

void DesistirPedido(int empresa, int pedido, bool novo, int usuario)
{
    if (novo) {
        DeclinarPedidoEmDigitacao(empresa, pedido);
        MarcarEdicaoUsuario(false, QStringLiteral("pedido"), pedido, usuario);
        return;
    }
    // Both ends of the range count, and a missing bound is 0. With a range of 0 to 30 a plan
    // averaging 30 days passes and one of 45 is refused; without a maximum only an average of 0
    // can pass. A refusal comes before the marker is cleared, so the edit stays open.
    if (!ExisteRegistro(QStringLiteral("select 1 from pv join plpg on plpgcod = pvplpgcod join tc on tccod = pvtccod "
                                       "where pvcod = :0 and plpgpzmedio between coalesce(tcpzmediomin, 0) and coalesce(tcpzmediomax, 0)"),
                        pedido))
        throw ErroAlteracaoPedido(QStringLiteral("Cobrança inválida para esse plano de pagamento"));
    TTransacaoAtomica transacao;
    ExecutarComando(QStringLiteral("update pv set pvsit = 'APROVADO' where pvcod = :0"), pedido);
    MarcarEdicaoUsuario(false, QStringLiteral("pedido"), pedido, usuario);
    transacao.confirmar();
}

QString DetalhesBloqueioPedido(int pedido, bool desbloquear)
{
    if (!ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvcod = :0"), pedido)) return {};
    switch (TServicoAutorizacaoDesconto().SituacaoAutorizacao(pedido)) {
    case 0:
        if (desbloquear) ExecutarComando(QStringLiteral("update pv set pvbloq = 'N' where pvcod = :0"), pedido);
        return QStringLiteral("Pedido autorizado com sucesso");
    case 1: return ValorTexto(SelecionarValor(QStringLiteral("select pvbloqobs from pv where pvcod = :0"), pedido));
    default: return QStringLiteral("Aguardando autorização");
    }
}
