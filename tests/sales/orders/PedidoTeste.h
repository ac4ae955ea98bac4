#pragma once
// Small fixtures of the order tests: a company with its settings, parties, an order.
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QStringList>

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
