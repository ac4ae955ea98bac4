#pragma once
// The cancellation voucher of an invoice, dot-matrix text: the printer set-up, the invoice
// and customer data, one line per instalment of its receivable title, a form feed.
#include <QByteArray>
#include <QString>

// The voucher's bytes (Latin-1, control codes included); empty when the invoice is not
// cancelled ("EX") or does not exist.
QByteArray MontarComprovanteCancelamentoNF(int nfcod);

// Sends the voucher to the port (a CUPS queue, or the file route for "<Arquivo>"). False,
// with "Não existe nada a ser impresso." shown, when the invoice is not cancelled.
bool ImprimirComprovanteCancelamentoNF(int nfcod, const QString &porta);
