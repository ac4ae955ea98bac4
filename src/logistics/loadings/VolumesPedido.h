#pragma once
// Volumes, weights and transport data of orders. The effective weights of an order are its
// recorded ones when above 0, otherwise the sum over its items of the packaging's weight times
// the served quantity; one SELECT reads them. Saving the volumes stores the weights shown, so
// an order without recorded weights gets the computed ones. Saves run in one transaction.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct TVolumesPedido {
    int pvcod = 0;
    int pvempparcod = 0;
    int pvcliparcod = 0;
    QString cliente;
    QDate emissao;
    Decimal pvvltotal;
    int pvvol = 0;
    Decimal pesoBruto, pesoLiquido;   // the effective ones
};

// false when the order is not of the company or not found.
bool LerVolumesPedido(int pvcod, int empresa, TVolumesPedido &volumes);
void GravarVolumesPedido(const TVolumesPedido &volumes);

// The statuses of the transport list, as shown; the code is the first two letters.
QStringList StatusTransportePedido();
// Every status but the last one ("FT  - Faturado") takes the state of "Marcar/Desmarcar".
QList<bool> MarcarDesmarcarStatus(const QList<bool> &atuais, bool marcar);

struct TPedidoTransporte {
    int pvcod = 0, pvempparcod = 0, pvcliparcod = 0;
    QString cliente;
    QDateTime lancamento;
    int opnfcod = 0;
    QString tipoOperacao;
    Decimal pvvltotal;
    int transportadora = 0;
    QString transportadoraNome;
    Decimal frete;
    QDate entrega;
    QString localidade, cobranca;
    Decimal pesoBruto, pesoLiquido;
};

struct TFiltroTransportePedido {
    int empresa = 0, usuario = 0;
    bool qualquerData = false;
    bool porEntrega = false;   // "Dt. Entrega" instead of "Dt. Lançamento"
    QDate de, ate;
    int transportadora = 0;
    enum class Entrega { Todos, Informada, NaoInformada } entrega = Entrega::Todos;
    QStringList status;   // two-letter codes ticked; none: no rows
};
QList<TPedidoTransporte> ListarPedidosTransporte(const TFiltroTransportePedido &filtro);
// Writes carrier, freight and delivery date of the orders given, in one transaction: of each
// order only the columns that differ from the row as listed (`lidos`, same order codes), so
// what another station changed meanwhile in the other orders and columns stays. Without
// `lidos` every given column is written. A carrier that is not an active "TR" supplier refuses
// the whole save with the inexistent-code message.
void GravarTransportePedidos(const QList<TPedidoTransporte> &pedidos, const QList<TPedidoTransporte> &lidos = {});

// A row of the transport grid as typed: carrier code (empty: none), freight (empty: 0, comma
// or point as decimal mark, thousands points allowed) and delivery date (dd/MM/yy, empty:
// none). False with the message naming the order when a value cannot be read.
bool LerTransporteDigitado(TPedidoTransporte &pedido, const QString &transportadora, const QString &frete, const QString &entrega,
                           QString &erro);
