#pragma once
// Bordereaux of the logged company's open receivable documents: a numbered batch handed to
// a representative or a driver. A document is in at most one active bordereau ("AA"); a
// cancelled one ("EX") frees its documents. Each change is one transaction.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

class TBancoDados;

// Creates the bordereau of the documents and returns its code (from bordero_bordcod_seq).
// Refused whole when a document is no longer free (another bordereau took it meanwhile),
// settled or of another company.
int CriarBordero(int empresa, int responsavel, const QList<int> &documentos, int usuario, const QString &observacao = QString(),
                 TBancoDados *banco = nullptr);

// Cancels an active bordereau and frees its documents; refused when it is not active.
void ExcluirBordero(int empresa, int bordero, int usuario, TBancoDados *banco = nullptr);

// Total of the documents of a bordereau.
Decimal ValorTotalBordero(int empresa, int bordero);

// Moves the company's documents to the portfolio, one history row each (the document's own
// status, the server's time, the employee); no destination: "Selecione uma Carteira Destino
// para os documentos selecionados.". One transaction; a document missing refuses the whole.
void TransferirCarteira(const QList<int> &documentos, int carteira, int empresa, int funcionario, TBancoDados *banco = nullptr);

// The page "BorderoDoc" drawn in code (parameters rcades, fundes, qtdeTitulos, valorTotal and
// BORDCOD, the bordereau's code): header, one line per document of the bordereau, the total.
void RegistrarRelatorioBordero();
// The total as the page prints it ("#,##0.00").
QString ValorTotalBorderoTexto(int empresa, int bordero);
