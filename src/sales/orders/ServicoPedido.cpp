/*
 * Creates an order header, finds the one a user left unfinished, words the question about taking
 * it up again and withdraws it when the user says no. The situation 'DIGITANDO' ties these
 * together: NovoPedido writes it and BuscarPedidoEmDigitacao looks for it.
 * DeclinarPedidoEmDigitacao leaves that situation alone and changes the status to 'EX', which is
 * enough for the search to pass the order over.
 */
#include "sales/orders/ServicoPedido.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/StatusPedido.h"

int NovoPedido(int empresa, const QString &canal, int usuario)
{
    TTransacaoAtomica transacao;
    // The code is drawn first because it goes into both pvcod and pvnumped and is the result. A
    // sequence does not take a number back, so a failed insert leaves a gap in the codes.
    const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    // The customer is not set here, and the search asks for pvcliparcod > 0, so an order abandoned
    // before a customer is stored is not offered for recovery.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcanal, pvsta, pvsit, pvbloq, pvtipofrete, pvcol, "
                                   "pvcadusuparcod, pvcadhorario, pvdlanc, pvdtprog, pvvltotal, pvvltotalate, pvvltotalatecar, pvvlfrete, pvvlseguro) "
                                   "values (:0, :1, :2, :3, :4, 'DIGITANDO', 'N', '0', 0, :5, now(), now(), current_date, 0, 0, 0, 0, 0)"),
                    {codigo, codigo, empresa, canal, StatusInicialPedido(empresa), usuario});
    transacao.confirmar();
    return codigo;
}

PedidoEmDigitacao BuscarPedidoEmDigitacao(int empresa, int usuario, bool balcao)
{
    PedidoEmDigitacao p;
    // The left joins keep the order when its company or customer has no par row. The case
    // expression turns the channel into 1 for 'BL' and 0 for anything else, null included, so one
    // statement serves both kinds of window. With several candidates the highest code wins.
    auto q = AbrirConsulta(QStringLiteral("select pvcod, pvempparcod, e.pardes as empresa, pvcliparcod, c.pardes as cliente, pvvltotal "
                                          "from pv left join par e on e.parcod = pvempparcod left join par c on c.parcod = pvcliparcod "
                                          "where pvsit = 'DIGITANDO' and pvempparcod = :0 and pvcadusuparcod = :1 and pvsta not in ('EX', 'FT') "
                                          "and (case when coalesce(pvcanal, '') = 'BL' then 1 else 0 end) = :2 and pvcliparcod > 0 "
                                          "order by pvcod desc limit 1"),
                           {empresa, usuario, balcao ? 1 : 0});
    // The untouched struct has pedido 0, which is what callers test for.
    if (q->vazia()) return p;
    p.pedido = q->inteiro(QStringLiteral("pvcod"));
    p.empresa = q->inteiro(QStringLiteral("pvempparcod"));
    p.empresaNome = q->texto(QStringLiteral("empresa"));
    p.cliente = q->inteiro(QStringLiteral("pvcliparcod"));
    p.clienteNome = q->texto(QStringLiteral("cliente"));
    p.total = q->decimal(QStringLiteral("pvvltotal"));
    return p;
}

QString PerguntaRecuperarPedido(const PedidoEmDigitacao &p)
{
    const QString fim = QStringLiteral("\r\n");
    return QStringLiteral("Pedido ") + QString::number(p.pedido) + fim
           + QStringLiteral("Empresa ") + p.empresaNome + QStringLiteral(" (Cód: ") + QString::number(p.empresa) + QStringLiteral(")") + fim
           + QStringLiteral("Cliente ") + p.clienteNome + QStringLiteral(" (Cód: ") + QString::number(p.cliente) + QStringLiteral(")") + fim
           + QStringLiteral("R$") + FormatarNumero(QStringLiteral("#,##0.00"), p.total) + fim
           + QStringLiteral("esta em digitação, deseja recuperar?");
}

void DeclinarPedidoEmDigitacao(int empresa, int pedido)
{
    // The status changes before f_tratar_reserva runs in the same transaction, so whatever the
    // function reads of this order already shows 'EX', a status that holds no stock.
    TTransacaoAtomica transacao;
    TServicoAutorizacaoDesconto().ExcluirSolicitacoesPedido(pedido);
    ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod = :0"), pedido);
    // the order's products inside the exclusion, the company's other marked products after it
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, :1)"), {empresa, pedido});
    transacao.confirmar();
    // Runs after confirmar, so a failure here reaches the caller with the exclusion already
    // confirmed.
    RecalcularReservaEmpresaAposGravar(empresa);
}
