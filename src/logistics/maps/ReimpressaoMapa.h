#pragma once
// The rules of the map reprints and of the collection map, headless: which loadings each
// search offers, the refusal of a loading that passed the gatehouse, the order lookups of the
// loading reprint windows and the loading list of a collection-map formula.
#include <QList>
#include <QString>
#include <QStringList>

// Which loading reprint: of invoiced loadings ("FT" history row) or of mapped ones ("MP").
enum class TReimpressaoMapa { NotasFiscais, Mapeados };

// The search of a loading reprint window: the company's loadings with the history row of the
// kind, neither excluded, dispatched nor settled; newest first (":0" the code pattern).
QString SQLBuscaReimpressaoMapa(TReimpressaoMapa tipo, int empresa);
// The collection map's search: invoiced loadings not excluded and not dispatched ("AT" row
// when the company uses the gatehouse, "EF" otherwise); newest first.
QString SQLBuscaMapaColeta(int empresa);

inline const QString MensagemMapaJaExpedido = QStringLiteral("Este carregamento já foi Expedido.");
// The loading has an "AT" history row (whatever its status now).
bool CarregamentoJaExpedido(int carcod, int empresa);

// The order lookup of a reprint window: kind 1 names the customer of a typed order, kind 2
// lists orders by customer name; invoiced orders for the invoice reprint, "MP"/"AA" ones of
// the open loading (carregamento >= 1) for the map reprint.
QString SQLPedidoReimpressao(TReimpressaoMapa tipo, int tipoLookup, int carregamento);

inline const QString MensagemColetaVazia = QStringLiteral("Informe pelo menos um carregamento.");
// The loadings of a validated formula: single codes as typed, ranges expanded to the company's
// loadings in them (bound); each code once, in the order met.
QList<int> CarregamentosMapaColeta(int empresa, const QStringList &itens);
// The list as the dispatcher takes it: "6,7".
QString ListaCarregamentosMapa(const QList<int> &carregamentos);
