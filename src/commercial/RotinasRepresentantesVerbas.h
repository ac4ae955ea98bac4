#pragma once
// Registers the representatives' movements and allowed products, the sales restrictions, the
// category managers and the verba contracts with the routine dispatcher (start-up).
void RegistrarRotinasRepresentantesVerbas();
