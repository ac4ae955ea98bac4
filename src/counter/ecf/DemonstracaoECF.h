#pragma once
// The station's simulated fiscal printer for the demo: a month of coupons, each day closed by
// its Z reduction, so the utility's readings, CAT-52, SPED and Sintegra imports and the
// last-coupon cancellation have something to work on; and the printer's serial accepted for
// the company.
class TConexaoServico;
class TImpressoraFiscalSimulada;

// Prints the month (the 30 days before today, Sundays closed; three coupons a day, every
// second one to a consumer's CPF) when the printer has printed nothing yet, and accepts its
// serial for the company (table ecf). Answers the coupons printed; 0 when the printer had
// its history already, or while another demo load prepares it. Raises with the printer's
// message when it refuses.
int PrepararImpressoraDemonstracao(TImpressoraFiscalSimulada &ecf, const TConexaoServico &conexao, int empresa);
