#pragma once
// The routines of the classic main menu that the shell owns, registered under their menu
// keys at start-up: the sibling programs and small jobs of the menu (bank slips, accounting
// export, movements, sales-force export, Sispag, the web module, the tax worksheet), the
// divergences entry, the shell's own windows, and the conditions of the menu's keys (the
// entry chosen, the windows that wait for a closed stock count or for the order windows).
//
// Windows of the other modules are registered by their own modules under the keys of the
// menu's entries (shell/MenuClassico.cpp); the classic menu never links them.
#include <QString>
#include <QStringList>

void RegistrarRotinasMenuClassico();

// The routine of the divergences entry: the order divergences ("formdivpedido") when the
// company maps its orders (conf.confmappv = "S"), the loading divergences
// ("formdivcarregamento") otherwise.
QString ChaveDivergencias();

// Arguments of the classic menu's sibling programs. The database password is never on a
// command line: its place is an empty argument (siblings read it from the libpq service).
QStringList ArgumentosUsuarioBanco(const QString &usuarioBanco);
// The web module's address as the browser opens it after "http://": the database server,
// ":" + the company's web port when it has one (conf.confwebporta > 0), and "/zorvane/".
QString EnderecoModuloWeb(const QString &servidor, int porta);
