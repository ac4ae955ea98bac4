#pragma once
// Status history of an invoice (table nfs): one open row (nfsdhf null) per invoice.
#include <QDateTime>
#include <QString>

// Closes the invoice's open row at the time given and opens a new one with the status and
// note, stamped with the logged user's party. Both writes commit or roll back together.
void RegistrarHistoricoNF(int numero, const QString &serie, int parceiro, const QString &status,
                          const QString &observacao, const QDateTime &horario);
