#pragma once
// Registers the report parameter windows under their menu keys (start-up).
void RegistrarJanelasRelatorios();
