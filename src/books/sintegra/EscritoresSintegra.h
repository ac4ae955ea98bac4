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
// Record 60 (the fiscal printers' imported records: 60M, then its 60A, 60D and 60I), only for
// outputs of the whole of the informant's operations; the company's printers only.
void EscreverRegistros60(TContextoSintegra &ctx);
// Record 70 (freight bills of the period).
void EscreverRegistros70(TContextoSintegra &ctx);
// Record 74 (the inventory, when sent).
void EscreverRegistros74(TContextoSintegra &ctx);
// Record 75 (every product code the file names).
void EscreverRegistros75(TContextoSintegra &ctx);
// Record 90 (totals of the file).
void EscreverRegistro90(TContextoSintegra &ctx);
