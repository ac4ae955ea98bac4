#pragma once
// The production windows reached by a menu key, registered with the dispatcher at start-up.
void RegistrarJanelasProducao();
