#pragma once
// Status history of an invoice (table nfs): one open row (nfsdhf null) per invoice.
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class TBancoDados;

// Closes the invoice's open row at the time given and opens a new one with the status and
// note, stamped with the logged user's party. Both writes commit or roll back together.
void RegistrarHistoricoNF(int numero, const QString &serie, int parceiro, const QString &status,
                          const QString &observacao, const QDateTime &horario);

// The same two writes on the given connection (the program's database when null), for an
// invoice of the given company, inside the transaction the caller keeps open there.
void RegistrarHistoricoNF(TBancoDados *banco, int empresa, int numero, const QString &serie, int parceiro,
                          const QString &status, const QString &observacao, const QDateTime &horario, int usuario);

// The printed mark of a print run (every invoice layout, the NF-e send after its DANFE, the
// retail cashier's draft), in one transaction held across its output: the invoices'
// rows locked (in code order); on a first print (empty note) only those neither printed nor
// cancelled once the locks are held go on (a station that printed them meanwhile made them
// "IM"); imprimir gets them and answers whether their output was handed over (file written
// whole, job taken by the spooler). Then each is marked: the open history row closed and a
// new "IM" row with the note and the logged user, under the invoice's own company; the status
// becomes "IM" only without a note (a reprint keeps it). A failed or refused output, or any
// failure while marking, leaves no row of the run. The invoices marked.
QList<int> MarcarNotasImpressas(const QList<int> &notas, const QString &observacao, const std::function<bool(const QList<int> &)> &imprimir);
