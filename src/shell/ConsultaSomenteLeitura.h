#pragma once
// A statement typed by a user (the SQL console) run so that it can only read. It runs on a
// connection of its own, opened for the run and closed after it, as the console's login
// (UsuarioConsole: no superuser, no server-file or server-program rights, no advisory locks,
// SELECT on the program's tables only, the secret columns excepted (ColunasSecretas.h),
// read-only transactions), inside a READ ONLY transaction that is rolled back at the end. So
// whatever it tries to write, run on the server, read from its files or do to other
// connections is refused by the database, and no lock or setting it takes outlives the run.
// The time limit is the server's statement time-out, set again before each step of the run,
// and the workstation's own: when the run's time is up it cancels the statement (PQcancel),
// whatever the statement did to the server's setting.
#include <QString>

#include <memory>

class TBancoDados;
class TDataSet;

inline constexpr int TempoLimiteConsultaMs = 60000;
// The console's database login (created with the cluster, see docs/decisoes.md).
inline const QString UsuarioConsole = QStringLiteral("zorvane_consulta");
// The per-user setting capping the rows a run brings, and its default.
inline const QString ChaveLimiteLinhasConsulta = QStringLiteral("console/limiteLinhas");
inline constexpr int LimiteLinhasConsultaPadrao = 10000;

// The setting, or the default when it is not a positive number.
int LimiteLinhasConsulta();
// "A consulta foi cancelada por passar do tempo limite (N s)."
QString MensagemTempoLimiteConsulta(int limiteMs);
// "O resultado foi limitado às primeiras N linhas."
QString MensagemResultadoLimitado(int linhas);

// Closes the dataset, runs the text under those rules and opens the dataset with its rows, at
// most limiteLinhas of them (0: the setting). Returns whether the result was cut there. A
// statement that returns no rows, an empty text or any database error raises (the dataset is
// left closed); a run cancelled at the limit raises MensagemTempoLimiteConsulta (SQLSTATE
// 57014). Refused while another transaction is open on the main connection.
bool AbrirSelecaoSomenteLeitura(TDataSet &ds, const QString &sql, int limiteMs = TempoLimiteConsultaMs, int limiteLinhas = 0);

// A connection of the console's login kept open while a window needs it (the lookups of a
// custom report's filters): every statement runs in a read-only transaction of its own under
// the time-out, both set for the connection, with the console's rights. A failure to connect
// raises with the database's message.
std::unique_ptr<TBancoDados> AbrirConexaoSomenteLeitura(int limiteMs = TempoLimiteConsultaMs);
