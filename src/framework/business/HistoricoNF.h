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
// Inside an open TExecucaoImpressaoNF, a first print also lets through the invoices that run
// itself marked under an earlier layout (they are "IM" by then): each layout of the run prints
// them and writes its own "IM" row.
QList<int> MarcarNotasImpressas(const QList<int> &notas, const QString &observacao, const std::function<bool(const QList<int> &)> &imprimir);

// One print run of this thread: the first print claims an invoice once (the first of its
// layouts that prints it, under the row locks and the recheck above) and every later layout
// of the same run prints it again, though it reads "IM" by then. A run nested in another (the
// invoice print window calls the dispatcher once per layout) belongs to the outer one. A
// station whose first print lost the invoice to another station never claimed it, so none of
// its layouts prints it.
class TExecucaoImpressaoNF {
public:
    TExecucaoImpressaoNF();
    ~TExecucaoImpressaoNF();
    TExecucaoImpressaoNF(const TExecucaoImpressaoNF &) = delete;
    TExecucaoImpressaoNF &operator=(const TExecucaoImpressaoNF &) = delete;

    // The invoices the current run of this thread claimed so far (none outside a run).
    static QList<int> Reivindicadas();

private:
    bool m_externa;
};
