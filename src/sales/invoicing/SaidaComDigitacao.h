#pragma once
// Closing a window that holds typing not yet saved: "Deseja salvar alterações antes de sair?"
// (Sim / Não / Cancelar). Yes saves and closes only when the save went through; No closes
// and drops the typing; Cancel keeps the window as it is.
#include <functional>

// Whether the window may close; without typing it always may.
bool ConfirmarSaidaComDigitacao(bool digitando, const std::function<bool()> &gravar);
