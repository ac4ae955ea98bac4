#pragma once
// The edit lock of a customer (cli.cliusuparcodalterando): the employee party code of the
// user altering it, 0 when nobody, with the program run holding it (clisessaoalterando,
// TBancoDados::sessao). Taking it is one statement, so of any number of users racing for one
// customer exactly one gets it; any live lock, the user's own included, refuses. Only the
// holder's release clears it, or the end of the holder's connection (a crashed workstation).
#include <QString>

class TBancoDados;

// 0 when the lock is now the user's; otherwise the code of the user holding it (-1 when the
// customer does not exist). banco: another connection (default: the program's).
int TravarEdicaoCliente(int cliente, int usuario, TBancoDados *banco = nullptr);
// Clears the lock when this user holds it; true when it was cleared.
bool LiberarEdicaoCliente(int cliente, int usuario);
// "Este cliente não pode ser alterado pois já está sendo pelo usuário :<name>!"
QString MensagemClienteEmEdicao(int usuario);
// The name of a party, for the lock messages.
QString NomeParceiro(int parcod);
