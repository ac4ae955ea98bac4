#pragma once
// The visits a service call of the support desk reads before it is saved: the customer's open
// visit, the interval to the next visit (crit_agendamento by the operator's classification and
// the customer's sales total) and the proposed date, and the dialog that asks the next visit,
// declared here and installed at start-up by the visits module ("AGENDAMENTO DA PRÓXIMA VISITA").
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

struct TProximaVisita {
    QDateTime data;
    QString obs;
    QString tipo = QStringLiteral("N");   // "N" normal, "R" return, "P" after-sale
};

// Shows the dialog with the proposal and gives back what it holds when confirmed; none when the
// operator closed it without confirming (nothing is scheduled then).
using TPerguntaProximaVisita = std::function<std::optional<TProximaVisita>(const TProximaVisita &proposta)>;
void DefinirPerguntaProximaVisita(TPerguntaProximaVisita pergunta);
// The installed dialog; without one the proposal stands.
std::optional<TProximaVisita> PerguntarProximaVisita(const TProximaVisita &proposta);

// Code of an open visit (not realised) of the customer other than the one given; 0 none.
int VisitaAbertaCliente(int cliente, int exceto = 0);
// rca.rca_cva_id of the operator (0 when the operator is no representative).
int CriterioVisitaOperador(int operador);
// Sum of nf.nfvc of the customer's sales invoices of the company (not excluded).
Decimal VendasCliente(int cliente, int empresa);
// Days to the next visit: crit_agendamento's term for the classification and the sales total;
// no row or 0 gives 1.
int PrazoProximaVisita(int criterio, const Decimal &vendas);
// The server's time plus the term, moved to the first business day that is not a holiday.
QDateTime DataProximaVisita(int criterio, const Decimal &vendas);
