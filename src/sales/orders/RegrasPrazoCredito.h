#pragma once
// Term and credit rules an order must pass before it is approved: available credit, average
// term of the plan against the system's and the customer's maximum, the minimum boleto
// instalment, the share of invoicing to private persons (CPF), whether an operation sells
// to a CPF and whether the rep's commission is set for a charge type.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QString>

// Reasons of the term rules, one line each ending in "\r\n"; the caller clears it before a
// validation and shows it when a rule fails.
inline QString MotivosValidacaoPrazo;

// The share of invoicing to CPF buyers is over the company's limit; the message is the
// warning to show (the caller shows nothing more).
class ErroFaturamentoCPF : public Excecao {
public:
    using Excecao::Excecao;
};

// Available credit of the customer (rca <= 0) or of the rep (rca > 0) in the current
// company; 0 when the party is not a customer (or the rep is not one).
Decimal CreditoDisponivel(int parceiro, int rca);
// Average term of the plan (older plan table pp), days.
int PrazoMedioPlano(int plano);
// The plan's average term is 0 or less (cash) or the credit available is above 0.
bool ValidarCreditoPrazo(int plano, int cliente, int rca);
// The plan's term within the system's maximum for credit and within the customer's.
bool ValidarPrazoMaximoCredito(int plano, int cliente);
// The plan's term within the customer's maximum (by average or by maximum term, conf.confclipz).
bool ValidarPrazoPagamento(int plano, int cliente);
// Boleto instalments at least the customer's minimum and the served value enough for the
// boleto charges; otherwise raises the reason. plano is a plpg plan.
bool ValidarValorMinimoBoleto(bool geraReceber, int cobranca, int cliente, const Decimal &atendido, const Decimal &total, int plano);
// The CPF share of the company's invoicing with valor added within conf_perc_fat_cpf;
// otherwise raises ErroFaturamentoCPF. Only operations of status 'GC' and 'C' are checked.
bool ValidarFaturamentoCPF(const QString &statusOperacao, int parceiro, int empresa, const Decimal &valor);
// A CNPJ buys under any operation; a CPF only under one with eol_vende_cpf 'S'.
bool OperacaoVendeCPF(const QString &documento, int operacao);
// A rep paid by charge type ('C') needs a crtc row for the charge type in the current company.
bool ComissaoCobrancaConfigurada(int rca, int cobranca);
