#pragma once
// Closing a window while something typed is not saved: "Deseja salvar alterações antes de
// sair?". Cancel keeps the window open; Yes saves first and keeps it open when the save did not
// succeed; No discards. True when the window may close.
#include <functional>

[[nodiscard]] bool PodeFecharComEdicao(const std::function<bool()> &gravar);
