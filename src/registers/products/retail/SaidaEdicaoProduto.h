#pragma once
// Closing a window over a TDMProduto while its product is being edited asks "Deseja salvar
// alterações antes de sair?": "Sim" saves through the window's own save (a refused or failed
// save keeps the window open with what was typed), "Não" gives the edit up, "Cancelar" stays.
#include <functional>

class TServicoProdutoBase;
class TDMProduto;

// Answers whether the window may close.
[[nodiscard]] bool ConfirmarSaidaProduto(TDMProduto &dm, TServicoProdutoBase &servico, const std::function<void()> &gravar);
