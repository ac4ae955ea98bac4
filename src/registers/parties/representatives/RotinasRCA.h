#pragma once
// Registers the sales representatives' windows under their menu keys: the representative
// register (formrca) and the bulk administration of representatives (formadmrca).
void RegistrarRotinasRCA();
