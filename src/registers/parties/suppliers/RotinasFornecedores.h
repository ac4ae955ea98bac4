#pragma once
// The supplier register's routines by menu key ("formforn").
void RegistrarRotinasFornecedores();
