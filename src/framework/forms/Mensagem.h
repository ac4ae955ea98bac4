#pragma once
// The standard message dialog: every question, warning and notice of the system.
#include <QString>

// Kinds (one per call).
enum TipoMensagem : int {
    tmExclusao = 1,        // delete confirmation: Sim / Não, Não focused
    tmGravacao = 2,        // save confirmation: Sim / Não / Cancelar, Cancelar focused
    tmAdvertencia = 4,     // warning: OK
    tmInformacao = 8,      // information: OK
    tmConfirmacao = 0x10,  // confirmation: Sim / Não, Não focused
    tmAlterarCancelar = 0x20,          // Alterar (6) / Cancelar
    tmAlterarExcluirCancelar = 0x40,   // Alterar (6) / Excluir (7) / Cancelar
};

// Modal results.
enum ResultadoMensagem : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Shows TFormMens modally with the logged login upper-cased on the first line; returns the modal result.
int MostrarMensagem(const QString &texto, int tipo);
