#pragma once
// The service NF-e window belongs to the electronic documents, a later module: it installs
// its opener at start-up and the service invoice window opens it through this.
#include <functional>

class QWidget;

using AberturaNFeServico = std::function<void(int servcod, QWidget *pai)>;
void DefinirAberturaNFeServico(AberturaNFeServico abertura);
// Opens the NF-e window of that service invoice (modal); false when none is installed.
bool AbrirNFeServico(int servcod, QWidget *pai);
