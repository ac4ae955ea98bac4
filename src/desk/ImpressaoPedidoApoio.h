#pragma once
// "&Pedido" of the support desk: the telesales order with the customer's register, drawn as
// the report "Pedido" (print preview, paper or PDF). The window hands over what it shows
// (names, cities, notes and references as typed); the order's lines, the customer's register,
// references and bank references are read by the order and customer codes.
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

class QTextDocument;

struct TImpressaoPedidoApoio {
    int pedido = 0;
    int cliente = 0;
    QString vendedor, formaPag, tipoCob, operacao;
    QString municipio, uf, municipioEnt, ufEnt, refEnt, municipioCob, ufCob, refCob;
    QString obsCli, obsPed, obsPedCom, obsPedMap, obsCob;
    QString ramoAtividade, beneficio;
    // The customer's register as the window shows it (column -> text, unsaved typing included);
    // a column missing here is read from the database.
    QMap<QString, QString> cadastro;
};

void RegistrarRelatorioPedidoApoio();
// The report's parameters: the company's four issuer lines ("Emitente1".."Emitente4"), the
// date line "Data" (the company's city, day, month and year), then the window's values.
void ParametrosPedidoApoio(const TImpressaoPedidoApoio &p, QStringList &nomes, QStringList &valores);
// Shows "Nestas condições não há o que ser impresso." without an order; otherwise the preview.
void ImprimirPedidoApoio(const TImpressaoPedidoApoio &p);
// The document alone (tests, exports); nullptr without an order (after the message).
std::unique_ptr<QTextDocument> DocumentoPedidoApoio(const TImpressaoPedidoApoio &p);
