#pragma once
// One writer per record type of the Sintegra file; each writes its lines through the
// generation context and counts them.
class TContextoSintegra;

// Record 10 (informant); keeps the company's CNPJ and state in the context.
void EscreverRegistro10(TContextoSintegra &ctx);
// Record 11 (informant's address).
void EscreverRegistro11(TContextoSintegra &ctx);
// Records 50 (totals by CFOP and rate), 53 (tax substitution by CFOP) and 54 (items), entries
// first, then outputs.
void EscreverRegistros50(TContextoSintegra &ctx);
void EscreverRegistros53(TContextoSintegra &ctx);
void EscreverRegistros54(TContextoSintegra &ctx);
// Record 90 (totals of the file).
void EscreverRegistro90(TContextoSintegra &ctx);
