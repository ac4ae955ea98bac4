#pragma once
// The order in 135 columns for a dot-matrix printer (the approval window's "MATRICIAL"): a
// header of 8 counted lines, 36 counted lines a page, the total at the end. To a printer
// queue with the ESC/P set-up and form feeds; to the file "Pedido.txt" on the desktop
// without them.
#include <QByteArray>
#include <QString>

// The text of the order; dispositivo adds the control sequences and form feeds.
QByteArray MontarPedidoTexto(int pedido, int empresa, bool dispositivo, const QString &formaPagamento, const QString &dataTexto);
// Prints to the destination the printer chooser returned ("<Arquivo>" or a queue). Returns
// the file written ("" for a queue). Refused with "Nestas condições não há o que ser
// impresso." when the order does not exist.
QString ImprimirPedidoTexto(const QString &destino, int pedido, int empresa, const QString &formaPagamento);
