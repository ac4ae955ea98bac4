#pragma once
// The order in 135 columns for a dot-matrix printer (the approval window's "MATRICIAL"): a
// header of 8 counted lines, 36 counted lines a page, the total at the end. To a printer
// queue with the ESC/P set-up and form feeds; to the file "Pedido.txt" on the desktop
// without them.
#include <QByteArray>
#include <QString>

// The layouts: the order's own, and the basket order's, whose header adds the customer's
// locality, town and the order's observation, and whose lines and total add the quantity
// and value served ("Qtde Ate.", "Valor Total Atendido").
enum class VariantePedidoTexto { Pedido, CestaBasica };

// The text of the order; dispositivo adds the control sequences and form feeds.
QByteArray MontarPedidoTexto(int pedido, int empresa, bool dispositivo, const QString &formaPagamento, const QString &dataTexto,
                             VariantePedidoTexto variante = VariantePedidoTexto::Pedido);
// Prints to the destination the printer chooser returned ("<Arquivo>" or a queue). Returns
// the file written ("" for a queue). Refused with "Nestas condições não há o que ser
// impresso." when the order does not exist.
QString ImprimirPedidoTexto(const QString &destino, int pedido, int empresa, const QString &formaPagamento,
                            VariantePedidoTexto variante = VariantePedidoTexto::Pedido);
