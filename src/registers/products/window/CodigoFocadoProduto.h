#pragma once
// The save's first check in both product windows: a code typed in the focused code edit
// (one with a lookup) must exist in its register.
class QWidget;

// Raises "Código "<label>" inexistente!" (focus kept on the edit) when the focused control
// of the window is a code edit with a lookup, is not empty and its code does not exist.
void ValidarCodigoFocadoProduto(QWidget *janela);
