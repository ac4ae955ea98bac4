#pragma once
// The main data module: the program's one database connection and the exception display
// in force until the main window takes that role over.
#include "framework/db/BancoDados.h"

#include <QString>
#include <QStringList>
#include <exception>

class TDMComp {
public:
    // Connects "dbqim" through the service "zorvane"; with a non-empty first argument the
    // module then switches to "zorvane_ext" and reconnects (a failure there is shown and
    // the start goes on without a connection). Throws when the first connection fails.
    explicit TDMComp(const QString &primeiroArgumento = {});
    TBancoDados dbqim;
};

inline TDMComp *DMComp = nullptr;

struct MensagemExcecao {
    QString texto;
    int tipo;
};

// The exception display table: the message shown for an error text, and its kind.
MensagemExcecao TraduzirMensagemExcecao(const QString &mensagem);
// The main data module's exception display (shows the translated message).
void ExibirExcecaoDMComp(const std::exception &e);
