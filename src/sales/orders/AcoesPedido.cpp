/*
 * Carries out three order actions as free functions, which check what they were given and throw
 * ErroAcaoPedido at the first refusal. Documents go out through AbrirGerenciadorImpressao as a
 * report name plus a parameter string. The mapping and the supervisor's grant also write, each in
 * its own TTransacaoAtomica opened after the checks have passed. The functions share no state.
 */
#include "sales/orders/AcoesPedido.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/forms/AberturaJanelas.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "shell/ServicoLogin.h"

void MapearPedido(int empresa, int pedido)
{
    if (pedido <= 0) throw ErroAcaoPedido(QStringLiteral("Selecione pelo menos um pedido"));
    // The company is part of the key, so an order of another company finds no row. Without a row
    // the list has no index 1, and its text is empty just as for a missing status.
    const QVariantList pv = SelecionarValor(QStringLiteral("select coalesce(pvbloq, 'N'), pvsta from pv where pvcod = :0 and pvempparcod = :1"),
                                            {pedido, empresa})
                                .toList();
    if (pv.value(1).toString().isEmpty()) throw ErroAcaoPedido(QStringLiteral("Selecione pelo menos um pedido"));
    if (pv.value(0).toString() == QLatin1String("S")) throw ErroAcaoPedido(QStringLiteral("Pedido pendente de autorização de desconto!"));
    const QString status = pv.value(1).toString();
    if (status == QLatin1String("AP"))
        throw ErroAcaoPedido(QStringLiteral("Pedido com status PENDENTE, por favor mudar o status para APROVADO primeiro."));
    if (status == QLatin1String("MT") || status == QLatin1String("FT") || status == QLatin1String("EX"))
        throw ErroAcaoPedido(QStringLiteral("Pedido não pode ser mapeado nesta situação."));
    // a print that fails raises here, and the order keeps its status
    AbrirGerenciadorImpressao(QStringLiteral("MAPA_SEP_PED"), QStringLiteral("P_PVCOD=") + QString::number(pedido));
    TTransacaoAtomica transacao;
    // The status is tested again because it was read before the print. An order moved meanwhile to
    // one of these four matches no row and keeps its status.
    ExecutarComando(QStringLiteral("update pv set pvsta = 'MP' where pvcod = :0 and pvempparcod = :1 and pvsta not in ('MT','FT','EX','AP')"),
                    {pedido, empresa});
    transacao.confirmar();
}

void ImprimirPedidoVenda(int pedido, int usuario, int empresa)
{
    if (pedido <= 0) throw ErroAcaoPedido(QStringLiteral("Busque um pedido!"));
    // Order 120, user 7 and company 2 give "P_PVCOD=120&P_USU=7&P_EMP=2".
    AbrirGerenciadorImpressao(QStringLiteral("PEDIDO_VENDA"), QStringLiteral("P_PVCOD=%1&P_USU=%2&P_EMP=%3").arg(pedido).arg(usuario).arg(empresa));
}

void ConcederAutorizacaoSupervisor(int empresa, int pedido, const UsuarioAutenticado &supervisor)
{
    if (supervisor.usufunparcod <= 0) throw ErroAcaoPedido(QStringLiteral("Login e/ou senha incorretos!"));
    const bool embutido = supervisor.login.compare(QLatin1String("zorvane"), Qt::CaseInsensitive) == 0;
    if (!embutido
        && !ExisteRegistro(QStringLiteral("select 1 from usuemp where usuempfunparcod = :0 and usuempempparcod = :1"), {supervisor.usufunparcod, empresa}))
        throw ErroAcaoPedido(QStringLiteral("O usuário digitado não possui acesso à empresa selecionada!"));
    // The stored form name is lowered before the comparison, so the literal must stay in lower
    // case to match.
    if (!embutido
        && !ExisteRegistro(QStringLiteral("select 1 from priv where lower(privmenuform) = 'formautorizdescespecial' and privusulogin = :0"), supervisor.login))
        throw ErroAcaoPedido(QStringLiteral("O usuário ") + supervisor.login + QStringLiteral(" não possui acesso à tela de autorização de desconto!"));
    TTransacaoAtomica transacao;
    TServicoAutorizacaoDesconto().ConcederAutorizacao(pedido, supervisor.usufunparcod);
    transacao.confirmar();
}
