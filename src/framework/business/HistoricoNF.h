#pragma once
// Status history of an invoice (table nfs): one open row (nfsdhf null) per invoice.
#include <QDateTime>
#include <QList>
#include <QString>

class TBancoDados;

// Closes the invoice's open row at the time given and opens a new one with the status and
// note, stamped with the logged user's party. Both writes commit or roll back together.
void RegistrarHistoricoNF(int numero, const QString &serie, int parceiro, const QString &status,
                          const QString &observacao, const QDateTime &horario);

// The same two writes on the given connection (the program's database when null), for an
// invoice of the given company, inside the transaction the caller keeps open there.
void RegistrarHistoricoNF(TBancoDados *banco, int empresa, int numero, const QString &serie, int parceiro,
                          const QString &status, const QString &observacao, const QDateTime &horario, int usuario);

// The invoice's printed mark: each invoice (nfcod) not yet "IM" becomes "IM" with its history
// row, both or neither. The status is changed only where it is not "IM" yet, so when two
// stations mark the same invoice only the first writes the row. The number marked.
int MarcarNotasImpressas(const QList<int> &notas);
