#pragma once
// The exclusion dialog's handlers of the loading windows ("formcar", "formcarpv"): the
// loading shown, excluded with the reason (tme kind "C") and the note by TServicoCarregamento.
void RegistrarExclusoesCarregamento();

// Whether an exclusion dialog is already open ("Apenas uma exclusão com motivo pode ser
// efetuada por vez!" for the loading windows).
bool ExclusaoComMotivoAberta();
