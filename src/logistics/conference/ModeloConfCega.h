#pragma once
// The blind conference model: the conference header register (confcega), the current
// company's kind (by order or by loading) and item mode (typed or accumulated), the header
// values of the conference's loading or order, and the release of the current conference
// inside the caller's transaction.
#include "framework/crud/ModeloBase.h"
#include "logistics/conference/LiberacaoConfCega.h"

#include <QVariantList>

class ModeloConfCega : public ModeloBase {
public:
    using ModeloBase::ModeloBase;

    int TipoConfCega = 0;   // 0 by order, 1 by loading
    int ModoProduto = 0;    // 0 typed, 1 accumulated

    bool PorCarregamento() const { return TipoConfCega == 1; }
    bool AcumulaQuantidade() const { return ModoProduto == 1; }

    void Inicializar() override;
    void AoNovoRegistro(TDataSet &ds) override;

    // By loading: creation time, orders, value, gross weight, volume, deliveries, status.
    // By order: customer, customer name, creation time, served value, status.
    QVariantList DadosCabecalho() const;

    void LiberarConferenciaCarregamento(const QList<TPedidoVolume> &volumes, const QString &acao);
    void LiberarConferenciaPedido(int volume, const QString &acao);
    void LiberarPedidoConferido(int pedido, int volume, const QString &acao);

    // The header values of a loading (seven) or an order (five) of a company.
    static QVariantList CabecalhoCarregamento(int empresa, int carregamento);
    static QVariantList CabecalhoPedido(int empresa, int pedido);

private:
    int campoInteiro(const QString &nome) const;
};
