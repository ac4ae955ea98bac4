#pragma once
// What leaving a cell of a payment document typed at the counter cashier does, without the
// window: the charge type described (and its change column), the value and credit checks of
// the settlement model, and the cheque number read through the cheque rules (a CMC-7 line
// fills bank, agency and account; a cheque number must have six digits).
class TCampo;
class TDataSet;
class TDesdobramentoEfetivacao;

// For a charge type of kind "CH" the document's change (doctroco) is cleared; returns whether
// the "Troco" column shows (kind "CH").
bool AjustarTrocoCheque(TDataSet &documentos);

// The cell just left, by the clerk (a new document's defaults are not checked). Refusals raise (Abortar after the cheque number's own message); the
// caller shows them.
void SairCampoDocumentoCaixa(TDesdobramentoEfetivacao &desdobramento, TCampo &campo);
