#pragma once
// A statement typed by a user (the SQL console) run so that it can only read. It runs on a
// connection of its own, opened for the run and closed after it, as the console's login
// (UsuarioConsole: no superuser, no server-file or server-program rights, SELECT on the
// program's tables only, the stored passwords excepted, read-only transactions), inside a
// READ ONLY transaction with a statement time-out that is rolled back at the end. So whatever
// it tries to write, run on the server, read from its files or do to other connections is
// refused by the database, and no lock or setting it takes outlives the run.
#include <QString>

class TDataSet;

inline constexpr int TempoLimiteConsultaMs = 60000;
// The console's database login (created with the cluster, see docs/decisoes.md).
inline const QString UsuarioConsole = QStringLiteral("zorvane_consulta");
// The per-user setting capping the rows a run brings, and its default.
inline const QString ChaveLimiteLinhasConsulta = QStringLiteral("console/limiteLinhas");
inline constexpr int LimiteLinhasConsultaPadrao = 10000;

// The setting, or the default when it is not a positive number.
int LimiteLinhasConsulta();
// "O resultado foi limitado às primeiras N linhas."
QString MensagemResultadoLimitado(int linhas);

// Closes the dataset, runs the text under those rules and opens the dataset with its rows, at
// most limiteLinhas of them (0: the setting). Returns whether the result was cut there. A
// statement that returns no rows, an empty text or any database error raises (the dataset is
// left closed). Refused while another transaction is open on the main connection.
bool AbrirSelecaoSomenteLeitura(TDataSet &ds, const QString &sql, int limiteMs = TempoLimiteConsultaMs, int limiteLinhas = 0);
