#pragma once
// The printed listings of the finance registers, drawn in code under their old report names:
// the chart of accounts ("RelPlanoConta": the main groups, then each account group with its
// accounts) and the cost centres ("RelCentroCusto": levels 0, 1 and 2 nested by superior).
// Both carry the date line of the company's city. With nothing to list the user is told
// "Nestas condições não há o que ser impresso." and nothing is printed.
#include <QString>
#include <QStringList>

// "<city>, dd de <month> de yyyy" of the company, the date the server's.
QString DataCidadeListagem(int empresa);

// The listed lines (empty: nothing to list).
QStringList LinhasPlanoContas();
QStringList LinhasCentrosCusto();

// Registers both reports once (the finance routines call it at start-up; the windows too).
void RegistrarListagensFinanceiras();

// The listing in the print preview; false (and the message) when there is nothing to list.
bool ImprimirPlanoContas();
bool ImprimirCentrosCusto();
