#pragma once
// A reading done on a connection of its own (a worker thread's): connected with the given
// parameters, the reading runs inside a transaction that is rolled back at the end, since it
// writes nothing; on an error the transaction is rolled back and the connection closed before
// the error goes on to the caller.
#include <QString>
#include <functional>

class TBancoDados;

// nome: the connection's name; semSessao: a helper of the caller's run, which takes no session
// number of its own (TBancoDados::dispensarSessao).
void LerEmConexaoPropria(const QString &nome, const QString &parametros, bool semSessao, const std::function<void(TBancoDados &)> &leitura);
