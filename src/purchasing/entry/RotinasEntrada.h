#pragma once
// The goods-entry routines under their menu keys, registered once at start-up.
void RegistrarRotinasEntrada();
