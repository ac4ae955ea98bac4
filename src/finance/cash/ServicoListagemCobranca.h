#pragma once
// What the collection listings and the contract window write: the listed flag of bank-slip
// documents and the collection contract of invoices. One transaction each; the window calls
// the flag only after the listing reached the printer or a PDF (never when cancelled).
#include <QList>
#include <QString>

class TBancoDados;

// docimpresso = "S" for the listed documents of the company; returns the documents flagged.
int MarcarBoletosListados(const QList<int> &documentos, int empresa, TBancoDados *banco = nullptr);

struct TChaveNotaContrato {
    int empresa = 0;
    int numero = 0;
    QString serie;
    int parceiro = 0;
};

// Writes the contract code into the marked invoices of the logged company; empty code:
// "Insira o código do contrato.". Returns the invoices written.
int GravarContratoCobranca(const QList<TChaveNotaContrato> &notas, const QString &contrato, int empresa, TBancoDados *banco = nullptr);
