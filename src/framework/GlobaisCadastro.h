#pragma once
// Program-wide values shared by the register windows and their routines.
#include <QString>

// Rights of the window that loaded them last, for windows that keep their rights
// program-wide instead of in their own fields (AjustarPermissoesGlobais).
inline bool PodeIncluirGlobal = false;
inline bool PodeAlterarGlobal = false;
inline bool PodeExcluirGlobal = false;

// The code-edit memory: whether the next code entered may be remembered, and the code.
inline bool PodeMemorizar = false;
inline QString CodigoMemorizado;

// Set while Ctrl is held down in a register window (TratarTeclasForm / SoltarTeclaCtrl).
inline bool CtrlPressionado = false;
