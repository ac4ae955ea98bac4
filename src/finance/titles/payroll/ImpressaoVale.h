#pragma once
// The advance prints, drawn pages through the report runner: the open list ("CPRValeAb"),
// the settled list ("CPRValeQui") and one advance ("Vale"). The list prints read the list
// again with the same bound filter, so the page and its totals agree with each other.
#include "finance/titles/payroll/ListasVale.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Registers the three drawers (start-up).
void RegistrarRelatoriosVale();

// "<municipality of the logged company>, dd de <month> de yyyy" of the server's date.
QString LinhaDataVale();

// The names and values of a list print: "Data", "Total", "QtdeTitulos" and the filter.
void ParametrosListaVales(const TFiltroVales &filtro, const TResumoVales &resumo, QStringList &nomes, QStringList &valores);
void ImprimirListaVales(bool quitados, const TFiltroVales &filtro, const TResumoVales &resumo);

inline const QString MensagemValeSemImpressao = QStringLiteral("Nestas condições não há o que ser impresso.");
// The names and values of one advance's print; false when the advance of the logged company
// is not found. conta: the account description the window shows.
bool ParametrosVale(int codigo, const QString &conta, QStringList &nomes, QStringList &valores);
// False when there is nothing to print (the caller says so).
bool ImprimirVale(int codigo, const QString &conta);
