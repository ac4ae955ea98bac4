/*
 * Copies an order through a database function inside one transaction and builds the message that
 * names both codes.
 */
#include "purchasing/orders/CopiaPedidoCompra.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

int CopiarPedidoCompra(int codigo, const void *dono)
{
    // Declared outside the lambda, which fills it by reference, so the code outlives the
    // transaction.
    int novo = 0;
    TControleTransacao::Executar(dono, [&] {
        novo = ValorInteiro(SelecionarValor(QStringLiteral("select f_pedido_compra_salvar_como(:0, :1)"), {codigo, ParceiroUsuarioLogado}));
    });
    return novo;
}

QString MensagemPedidoCopiado(int antigo, int novo)
{
    return QStringLiteral("O pedido %1 foi copiado com sucesso.\r\nPedido Novo:%2").arg(antigo).arg(novo);
}
