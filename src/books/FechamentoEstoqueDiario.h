#pragma once
// The daily stock snapshot of the logged company, taken at start-up, and the stock of a
// past day computed from the stock movements.
#include <QDate>
#include <QString>

// Takes the snapshots (server date) of EmpresaAtual that are missing: today's, and every
// day since the company's last snapshot on which nobody started the program. Each is a
// header in estfech and a copy of the company's stock rows in estfechi; all in one
// transaction under the company's advisory lock, so two workstations starting at once still
// give one snapshot per day and a failure leaves no day written.
// Today holds the stock as it is. A missed day holds its own stock: the current quantity
// less what the movements after the end of that day (estmv, the pending and reprocessing
// stocks aside) added, never today's stock; and, for a product entered after that day, the
// costs of its latest entry on or before it (its current costs when it has none).
// A company that never had a snapshot gets today's only; a clock behind the last snapshot
// writes nothing. Returns whether anything was written.
bool GerarFechamentoEstoqueDiario();

// The SELECT of a company's stock at the end of a day computed from the movements, the
// same way a missed day of the snapshot is: columns estprocod, estqtde, estqtdecont,
// estcustocompra, estcustoreal; placeholders :0 the company, :1 the day.
QString SqlEstoqueCalculadoDia();
