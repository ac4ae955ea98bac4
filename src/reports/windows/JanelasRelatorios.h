#pragma once
// Registers the report parameter windows under their menu keys (start-up).
struct TDefinicaoJanelaRelatorio;

// One window of the engine under its menu key, as the single instance of its class name.
void RegistrarJanelaRelatorio(const TDefinicaoJanelaRelatorio &definicao);
void RegistrarJanelasRelatorios();
