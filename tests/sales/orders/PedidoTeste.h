#pragma once
// Small fixtures of the order tests: a company with its settings, parties, an order.
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QList>
#include <QStringList>
#include <utility>

inline void ExecutarTodos(const QStringList &comandos)
{
    for (const QString &c : comandos) ExecutarComando(c);
}

// Company (party and conf row) with the given quotation setting; becomes the current one.
inline void PrepararEmpresaPedido(int empresa, const QString &usaOrcamento = QStringLiteral("N"))
{
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes) values (%1, 'EMPRESA %1') on conflict do nothing").arg(empresa),
                   QStringLiteral("insert into emp (empparcod) values (%1) on conflict do nothing").arg(empresa),
                   QStringLiteral("insert into conf (confempparcod) values (%1) on conflict do nothing").arg(empresa)});
    ExecutarComando(QStringLiteral("update conf set conf_usa_pv_orc = :0 where confempparcod = :1"), {usaOrcamento, empresa});
    EmpresaAtual = empresa;
}

// A customer party with its document.
inline void PrepararClientePedido(int cliente, const QString &documento = QStringLiteral("12345678901"))
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (:0, :1, :2) on conflict (parcod) do update set parcnpjcpf = :2"),
                    {cliente, QStringLiteral("CLIENTE %1").arg(cliente), documento});
    ExecutarComando(QStringLiteral("insert into cli (cliparcod) values (:0) on conflict do nothing"), cliente);
}

// An order of the company for the customer in the status, one item line per product
// (ordered and served quantity, multiplier 1), under a commercial operation, with the
// company's reservation recomputed. Each product gets a stock row with the quantity.
inline int CriarPedidoComItens(int empresa, int cliente, const QString &status, const QList<std::pair<int, int>> &itens, int estoque = 100)
{
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfsta) values (:0, 'G') on conflict do nothing"), empresa);
    const int pedido = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvopnfcod, pvvltotal, pvbloq) "
                                   "values (:0, :1, :2, :3, :4, 'APROVADO', :5, 0, 'N')"),
                    {pedido, pedido, empresa, cliente, status, empresa});
    int seq = 0;
    for (const auto &[produto, qtde] : itens) {
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (:0, :1, :2, 0) on conflict do nothing"),
                        {empresa, produto, estoque});
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                       "values (:0, :1, :2, 1, :3, :4, :5, 1, 10)"),
                        {pedido, empresa, produto, ++seq, qtde, qtde});
    }
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa);
    return pedido;
}

inline Decimal ReservaProduto(int empresa, int produto)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = :0 and estprocod = :1"), {empresa, produto}));
}
