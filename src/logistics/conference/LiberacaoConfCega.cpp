#include "logistics/conference/LiberacaoConfCega.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/Sessao.h"

#include <exception>

void LiberarPedidoConferido(int empresa, int pedido, int volume, const QString &acao)
{
    ExecutarComando(QStringLiteral(
                        "update pv set pv_conf_cega_liberado = 'S', pvvol = :0, "
                        "pvvltotalatecar = coalesce((select sum(pvivlven * pviqtdeatecar) from pvi "
                        "where pvipvcod = pv.pvcod and pvipvempparcod = pv.pvempparcod), 0) "
                        "where pvempparcod = :1 and pvcod = :2"),
                    QVariantList{volume, empresa, pedido});
    // the stored total has two places: an item is rewritten only when its rounded total moves
    ExecutarComando(QStringLiteral(
                        "update pvi set pvivltotal = pvivlven * pviqtdeatecar, pvialtusuparcod = :0, "
                        "pvialthorario = localtimestamp, pviacao = :1 "
                        "where pvipvempparcod = :2 and pvipvcod = :3 "
                        "and round(pvivlven * pviqtdeatecar, 2) <> pvivltotal"),
                    QVariantList{ParceiroUsuarioLogado, QStringLiteral("ATUALIZACAO DE VALOR TOTAL - ") + acao,
                                 empresa, pedido});
}

QList<int> PedidosComVolumeCarregamento(int empresa, int carregamento)
{
    auto q = AbrirConsulta(QStringLiteral(
                               "select pvcod from pv where pvempparcod = :0 and pvcarcod = :1 "
                               "and exists (select 1 from pvi where pvipvcod = pv.pvcod "
                               "and pvipvempparcod = pv.pvempparcod and pviqtdeate > 0) order by pvcod"),
                           QVariantList{empresa, carregamento});
    QList<int> pedidos;
    for (q->primeiro(); !q->eof(); q->proximo()) pedidos << q->inteiro(QStringLiteral("pvcod"));
    return pedidos;
}

namespace {

int VolumeDoPedido(const QList<TPedidoVolume> &volumes, int pedido)
{
    for (const TPedidoVolume &v : volumes)
        if (v.Pedido == pedido) return v.Volume;
    return 0;
}

} // namespace

void LiberarCarregamentoConferido(int empresa, int carregamento, const QList<TPedidoVolume> &volumes,
                                  const QString &acao)
{
    ExecutarComando(QStringLiteral("update car set car_conf_cega_liberado = 'S' where carempparcod = :0 and carcod = :1"),
                    QVariantList{empresa, carregamento});
    for (int pedido : PedidosComVolumeCarregamento(empresa, carregamento))
        LiberarPedidoConferido(empresa, pedido, VolumeDoPedido(volumes, pedido), acao);
}

QString ValidarVolumesCarregamento(int empresa, int carregamento, const QList<TPedidoVolume> &volumes)
{
    for (int pedido : PedidosComVolumeCarregamento(empresa, carregamento))
        if (VolumeDoPedido(volumes, pedido) < 1)
            return QStringLiteral("Preencha o Volume do Pedido: ") + QString::number(pedido);
    return QString();
}

QString GravarLiberacaoConferencia(const TLiberacaoConfCega &l)
{
    const bool porCarregamento = l.Carregamento > 0;
    try {
        TTransacaoAtomica transacao;
        if (porCarregamento)
            SelecionarValor(QStringLiteral("select carcod from car where carempparcod = :0 and carcod = :1 for update"),
                            QVariantList{l.Empresa, l.Carregamento});
        else
            SelecionarValor(QStringLiteral("select pvcod from pv where pvempparcod = :0 and pvcod = :1 for update"),
                            QVariantList{l.Empresa, l.Pedido});
        for (const TItemCarregado &i : l.Itens)
            ExecutarComando(QStringLiteral("update pvi set pviqtdeatecar = :0 where pvipvempparcod = :1 and pvipvcod = :2 "
                                           "and pviprocod = :3 and pviuvecod = :4"),
                            QVariantList{QVariant::fromValue(i.Quantidade), l.Empresa, i.Pedido, i.Produto, i.Embalagem});
        if (porCarregamento)
            LiberarCarregamentoConferido(l.Empresa, l.Carregamento, l.Volumes, l.Acao);
        else
            LiberarPedidoConferido(l.Empresa, l.Pedido, l.VolumePedido, l.Acao);
        transacao.confirmar();
    } catch (const Excecao &e) {
        return (porCarregamento ? QStringLiteral("Problema ao liberar Carregamento. ")
                                : QStringLiteral("Problema ao liberar Pedido. "))
            + e.mensagem();
    }
    return QString();
}
