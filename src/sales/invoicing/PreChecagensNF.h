#pragma once
// The invoice pre-checks other windows call before they alter, cancel or delete an issued
// invoice. The ones that refuse show their warning themselves and return false.
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Decimal.h"

#include <QDateTime>

// The company's NF-e setting (conf_usa_nfe), for OperacaoEmiteNFe (framework/documents/
// RotinasNFe.h), the one rule of whether an operation issues NF-e.
QString EmpresaUsaNFe(int empresa);

// True when the invoice may be altered: its operation issues no NF-e, or its NF-e has no
// protocol at all (authorisation, cancellation, inutilisation, denial).
bool PermiteAlterarNotaFiscal(int nfcod);

// True when the return credit of the invoice covers the value (equal passes).
bool CreditoDevolucaoDisponivel(int nfcod, const Decimal &valor);

// The limit is 24 hours; the elapsed hours run from the moment sent to the server's now.
// True while elapsed <= limit.
bool DentroPrazoCancelamento(double &limite, double &horasDecorridas, const QDateTime &enviadoEm);
