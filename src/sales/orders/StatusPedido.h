#pragma once
// Statuses and situations of a sales order (pv.pvsta, pv.pvsit) and which of them hold stock.
#include <QString>

// Situation of an order: 0 "DIGITANDO", 1 "APROVADO", 2 "BLOQUEADO".
QString SituacaoPedidoParaTexto(int situacao);
// "" and "DIGITANDO" 0, "APROVADO" 1, "BLOQUEADO" 2 (anything else 0).
int TextoParaSituacaoPedido(const QString &texto);
// The situation an order takes on save: empty status 0, 'AP' 2, any other 1.
int SituacaoPedidoPorStatus(const QString &status);

// " ('AA','FN','MT','MP','AB') ", for SQL in-lists.
QString ListaStatusReserva();
// 'AA', 'AB', 'MP', 'MT' and 'FN' hold stock.
bool StatusReservaEstoque(const QString &status);
// The order holds stock: its operation is not fiscal-only ('C') and its status holds stock.
bool PedidoReservaEstoque(const QString &statusOperacao, const QString &statusPedido);

// Status of a new order: 'AP' when the company works with quotations (conf_usa_pv_orc 'S'),
// else 'AA'.
QString StatusInicialPedido(int empresa);
