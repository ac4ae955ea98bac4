#pragma once
// The session settings of the logged company, read once when the main window is created.

// Reads the company's conf row (through DMConf, loaded first when it is missing or holds
// another company) into NivelMaximoCentroCusto, FaturarEnderecoCadastro, ParcelaDiaSemana,
// ParcelaFeriado, EfetivarAutomatico and FaturarDataSaida, and allows automatic settlement
// (EfetivacaoAutomaticaPermitida). A company without a row reads 0 and False.
void CarregarParametrosSessao(int empresa);
