#pragma once
// Protest of open receivable documents of the logged company, in two records:
//  - the protest record (value, office, date, portfolio, employee) written by "Protesto de
//    Títulos" and undone there; the document's status is never touched;
//  - the status reversal of "Estorno de Protestos": a document in "EP", "PT" or "NE" returns
//    to "LA" with the date and employee of its own "LA" history row, and its protest history
//    rows are deleted.
// Each save is one transaction; a row changes only while it still is what the list showed
// (another workstation may have saved it meanwhile): otherwise the whole save is refused.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class TBancoDados;

struct TLinhaProtesto {
    int documento = 0;
    QString devedor;           // debtor name, for the complaint
    QVariant valor;            // Decimal text or null
    QString orgao;
    QVariant data;             // QDate / QDateTime or null: not protested yet
    QVariant carteira;         // portfolio code or null
};

// The complaint of the marked rows missing value, office or portfolio ("" when complete):
// per row "\n* Na linha \"<devedor>\":" and per field "\n      -informe o campo: <label>".
QString PendenciasProtesto(const QList<TLinhaProtesto> &linhas);

// Writes the protest record of the rows (not yet protested, open, of the company). Raises
// the complaint, or a refusal when a row was protested, settled or cancelled meanwhile.
void GravarProtesto(const QList<TLinhaProtesto> &linhas, int empresa, int funcionario, TBancoDados *banco = nullptr);

// Clears the protest record of the documents (value, office, date, employee; the portfolio
// stays). Refused when one of them is no longer protested.
void EstornarProtesto(const QList<int> &documentos, int empresa, TBancoDados *banco = nullptr);

struct TLinhaEstornoProtesto {
    int documento = 0;
    QVariant valor;            // protest value as the list holds it
    QString orgao;
};

// Returns the documents from a protest status to "LA" (see above); protest value and office
// written as given. Refused (nothing written) when a document left the protest statuses.
void EstornarStatusProtesto(const QList<TLinhaEstornoProtesto> &linhas, int empresa, TBancoDados *banco = nullptr);

// The documents' list of the protest letter: "0" and ",<code>" per document, in order.
QString ListaDocumentosCarta(const QList<int> &documentos);
