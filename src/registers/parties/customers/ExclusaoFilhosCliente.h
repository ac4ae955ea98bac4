#pragma once
// Deletes the rows that only describe a customer (references, bank references, protections,
// partners, charge types, alternative sellers, special plans, price books, other addresses),
// before its customer row goes; inside the caller's transaction.
void ExcluirFilhosCliente(int cliente);
