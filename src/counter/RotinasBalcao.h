#pragma once
// Start-up registration of the counter sales windows.
void RegistrarRotinasBalcao();
