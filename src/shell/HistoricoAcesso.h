#pragma once
// The logged user's access history of menu routines (`hist_acesso`, one row per user and
// menu key with the time of the last access) and the recent routines drawn from it.
#include <QDateTime>
#include <QString>
#include <vector>

// Routines kept per user when the main window closes.
inline constexpr int RotinasMantidasHistorico = 10;
// Rows of the recent-routines panel when its count box is empty.
inline constexpr int LimitePadraoRotinasRecentes = 5;

struct RotinaRecente {
    QString atalho;      // menuatalho
    QString descricao;   // menudes
    QString chave;       // menuform
    QString caminho;     // "GROUP => description" ("RELATÓRIOS PERSONALIZADOS => ..." for custom reports)
    QDateTime data;      // last access
};

// Records an access of the logged user (ParceiroUsuarioLogado) to the key at the server's
// time: one row per user and key, its time renewed.
void RegistrarAcessoRotina(const QString &chave);

// The user's most recently used routines, newest first, one per key, at most `limite`:
// active menu items and active custom reports the logged user may still use.
std::vector<RotinaRecente> UltimasRotinas(int limite);
// The limit typed in the count box: digits; empty or unreadable gives the default.
int LimiteRotinasRecentes(const QString &texto);

// Keeps the logged user's ten newest history rows and deletes the older ones.
void LimparHistoricoAcesso();
// Deletes the logged user's whole history.
void EsvaziarHistoricoAcesso();
