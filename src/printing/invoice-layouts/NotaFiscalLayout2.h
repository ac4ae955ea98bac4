#pragma once
// The control copy of layout 2: one text document per invoice with the order and loading
// references, the customer, the payment condition, one line per item (the items of a product
// grouping summed into one line), the unconditional discount, the totals and the notes.
#include <QList>
#include <QString>
#include <QTime>

class TSaidaTexto;

// Writes the invoices (nfcod, in the order given) into the output; on a printer the set-up
// sequence (draft, 10 cpi, condensed, 1/8 inch) comes first and a form feed ends each
// invoice. hora: the run's server time, printed in every invoice. Nothing is marked.
void EscreverNotasFiscaisLayout2(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida);

// The run on a printer queue, or on the desktop's "Pedido.txt" (replaced whole, opened in the
// editor) for "<Arquivo>": every invoice written and the output handed over. Answers whether
// it printed (an empty printer is refused, naming the layout, before anything is written).
bool ImprimirNotaFiscalLayout2(const QList<int> &notas, const QString &impressora);

// The count message of a run: "Foi impressa uma" or "Foram impressas <n>".
QString MensagemNotasImpressas(int quantidade);
