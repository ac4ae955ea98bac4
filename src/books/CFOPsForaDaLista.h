#pragma once
// The check both "|"-record files (the electronic fiscal book and the Dravel file) make before a
// line is written: the CFOPs used by the company's invoices registered in the period that are
// missing from the file's list, shown so the user decides whether to generate anyway. Every
// invoice counts (any species, status, operation or operation type); a CFOP without its row
// in `cfop` is not listed.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class TBancoDados;

// Code and description (`cfopdes`) of each CFOP outside the list, ordered by code.
QList<QPair<int, QString>> CFOPsForaDaLista(TBancoDados *banco, int empresa, const QDate &inicio, const QDate &fim,
                                            const QList<int> &lista);

// The question: titulo ("CFOPs não cadastrados para ATO_COTEPE:"), a rule of 103 hyphens, one
// "code :: description" line each (descriptions over 50 characters cut to 50 and "..."), the
// rule again and "Deseja gerar mesmo assim?".
QString MensagemCFOPsForaDaLista(const QString &titulo, const QList<QPair<int, QString>> &cfops);
