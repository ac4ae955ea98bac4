#pragma once
// Program-wide values shared by the register windows and their routines.
#include <QString>

// The code-edit memory (PodeMemorizar, CodigoMemorizado) and the Ctrl state live beside
// their routines.
#include "framework/search/MemoriaCodigo.h"
#include "framework/crud/Teclado.h"

// Rights of the window that loaded them last, for windows that keep their rights
// program-wide instead of in their own fields (AjustarPermissoesGlobais).
inline bool PodeIncluirGlobal = false;
inline bool PodeAlterarGlobal = false;
inline bool PodeExcluirGlobal = false;


