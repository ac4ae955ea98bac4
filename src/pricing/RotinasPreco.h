#pragma once
// Plugs the pricing module's cost policy and price dialog into the earlier modules (start-up).
void RegistrarRotinasPreco();
