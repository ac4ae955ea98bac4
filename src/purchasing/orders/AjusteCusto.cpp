#include "purchasing/orders/AjusteCusto.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QStringList>

bool TLinhaAjusteCusto::alterado() const
{
    return (novoCustoReal && *novoCustoReal != custoReal) || (novoCustoCompra && *novoCustoCompra != custoCompra);
}

int AplicarAjusteCusto(const QList<TLinhaAjusteCusto> &linhas, const void *dono)
{
    int gravadas = 0;
    TControleTransacao::Executar(dono, [&] {
        QStringList mudados;
        for (const TLinhaAjusteCusto &l : linhas) {
            if (!l.alterado()) continue;
            const QVariantList atual = SelecionarValor(
                QStringLiteral("select estcustoreal, estcustocompra from est where estprocod = :0 and estempparcod = :1 for update"),
                {l.produto, l.empresa}).toList();
            if (atual.isEmpty() || atual.value(0).isNull() || ValorDecimal(atual.value(0)) != l.custoReal
                || ValorDecimal(atual.value(1)) != l.custoCompra)
                mudados << QString::number(l.produto);
        }
        if (!mudados.isEmpty())
            throw Excecao(QStringLiteral("Ajuste Cancelado! Os custos destes produtos foram alterados por outro usuário depois da "
                                         "seleção: %1.\r\nSelecione os produtos novamente.")
                              .arg(mudados.join(QStringLiteral(", "))));
        for (const TLinhaAjusteCusto &l : linhas) {
            if (!l.alterado()) continue;
            if (l.novoCustoReal && *l.novoCustoReal != l.custoReal)
                ExecutarComando(QStringLiteral("update est set estcustoreal = :0 where estprocod = :1 and estempparcod = :2"),
                                {QVariant::fromValue(*l.novoCustoReal), l.produto, l.empresa});
            if (l.novoCustoCompra && *l.novoCustoCompra != l.custoCompra)
                ExecutarComando(QStringLiteral("update est set estcustocompra = :0 where estprocod = :1 and estempparcod = :2"),
                                {QVariant::fromValue(*l.novoCustoCompra), l.produto, l.empresa});
            ++gravadas;
        }
    });
    return gravadas;
}
