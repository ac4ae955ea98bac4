#pragma once
// Cancellation of a service invoice (serv): the checks of a billed invoice (settled titles,
// the NF-e sent and within its time limit, or voided or denied), then, in one transaction
// (joining the caller's), the status "EX", the merchandise invoices unlinked and, for a
// billed invoice, its titles cancelled through finance. The invoice row is locked first, so
// a billing running at the same time either finishes before (and its title is cancelled
// here) or finds the invoice cancelled.
#include <QDateTime>
#include <QString>

void CancelarNotaServico(int servcod);
void ValidarCancelamentoNotaServico(int servcod);
void ValidarTitulosEfetivadosServico(int servcod);
void ValidarPrazoCancelamentoServico(const QDateTime &enviadoEm);
// "dd/MM/yyyy hh:mm:ss" (the program's form) or the tax authority's ISO form
// ("2026-12-14T08:00:00-03:00"); raises on any other text.
QDateTime DataHoraEnvioNFe(const QString &texto);
