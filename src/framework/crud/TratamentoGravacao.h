#pragma once
// The save handler of the register windows: the save runs inside a protected block; a field
// error focuses its field, an input error its control, and the message is shown as a warning
// (a quiet abort shows nothing). The dataset stays as the failed step left it, so the user
// corrects and saves again.
#include <exception>
#include <functional>

void MostrarErroGravacao(const std::exception &e);
// True when the save went through.
bool ExecutarGravacao(const std::function<void()> &gravar);
