#pragma once
// The release of a blind conference: the loaded quantities, the orders' volumes and totals
// and the release flags, of one loading (and its orders) or of one order.
#include "framework/core/Decimal.h"
#include <QList>
#include <QString>
#include <vector>

// The number of volumes of one order of a loading.
struct TPedidoVolume {
    int Pedido = 0;
    int Volume = 0;
};

// A loaded quantity of one order item, as corrected in the analysis.
struct TItemCarregado {
    int Pedido = 0;
    int Produto = 0;
    int Embalagem = 0;
    Decimal Quantidade;
};

// Operations that run inside the caller's transaction; they start, commit and roll back
// nothing and raise the database's error unchanged.

// The order takes flag "S", its volumes and its loaded value; items whose total changes
// take the new total, the user, the server time and "ATUALIZACAO DE VALOR TOTAL - " + acao;
// the items' batches then follow their loaded quantities.
void LiberarPedidoConferido(int empresa, int pedido, int volume, const QString &acao);
// The batches of the order's items follow their item's loaded quantity (called by the release):
// an item's batches that no longer add up to it are refilled in batch order, the user and time
// stamped; batches that add up are left as they are.
void AcompanharLotesDoPedido(int empresa, int pedido);
// The loading's flag and every order of it that serves something, each with its volume
// from the list (0 when it has none).
void LiberarCarregamentoConferido(int empresa, int carregamento, const QList<TPedidoVolume> &volumes,
                                  const QString &acao);

// The orders of a loading whose release needs a volume: those with an item that serves
// something, in code order.
QList<int> PedidosComVolumeCarregamento(int empresa, int carregamento);

// "Preencha o Volume do Pedido: " and the code of the first of those orders without a volume
// of at least 1 in the list; empty when every one has one.
QString ValidarVolumesCarregamento(int empresa, int carregamento, const QList<TPedidoVolume> &volumes);

// The whole release in one transaction: the loading's (or the order's) row is locked first,
// so two releases of it run one after the other, each whole; then the loaded quantities are
// written and the release runs. Empty when released, else "Problema ao liberar Carregamento. "
// (or "... Pedido. ") and the failure's message, with nothing written.
struct TLiberacaoConfCega {
    int Empresa = 0;
    int Carregamento = 0;   // > 0: a conference by loading
    int Pedido = 0;         // a conference by order
    QList<TPedidoVolume> Volumes;
    int VolumePedido = 0;
    QString Acao;
    std::vector<TItemCarregado> Itens;
};
QString GravarLiberacaoConferencia(const TLiberacaoConfCega &liberacao);
