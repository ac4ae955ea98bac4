#pragma once
// The supplier invoices linked to a verba contract (utilizacaonota): only invoices of the
// contract's supplier in the company, not excluded. Saved with the contract, in its
// transaction: the list given is the contract's whole list.
#include <QList>
#include <QString>

struct NotaContratoVerba {
    int nota = 0;   // nf.nfcod
    int numero = 0;
    QString serie;
    int parceiro = 0;
    QString nome;   // the party's name, shown
};

QList<NotaContratoVerba> LerNotasContratoVerba(int contrato);

// Refuses (Excecao, nothing written) an invoice that is not the supplier's in the company or is
// excluded; then makes the stored list the one given.
void GravarNotasContratoVerba(int contrato, const QList<NotaContratoVerba> &notas);

// The invoice lookup of the contract window: ":0" the number (describe) or the pattern (list),
// ":1" the company, ":2" the contract's supplier; non-excluded invoices only.
inline const QString kSQLDescricaoNotaVerba = QStringLiteral(
    "select n.nfserie, n.nfparcod, p.pardes, n.nfcod from nf n join opnf o on o.opnfcod = n.nfopnfcod join par p on p.parcod = n.nfparcod "
    "where n.nfnum = cast(:0 as integer) and n.nfsta <> 'EX' and n.nfempparcod = :1 and n.nfparcod = :2 order by n.nfcod desc limit 1");
inline const QString kSQLListaNotasVerba = QStringLiteral(
    "select n.nfnum as Nota, n.nfserie as Serie, n.nfparcod as Cliente, p.pardes as Razao, n.nfcod as Codigo from nf n "
    "join opnf o on o.opnfcod = n.nfopnfcod join par p on p.parcod = n.nfparcod "
    "where cast(n.nfnum as varchar) like :0 and n.nfsta <> 'EX' and n.nfempparcod = :1 and n.nfparcod = :2 order by n.nfnum desc");
