#pragma once
// A statement typed by a user (the SQL console) run so that it can only read: in a
// READ ONLY transaction of its own with a statement time-out, rolled back at the end, so
// whatever it tries to write is refused by the database and any setting it changes is undone.
#include <QString>

class TDataSet;

inline constexpr int TempoLimiteConsultaMs = 60000;

// Closes the dataset (on the main database), gives it the text as its statement and opens it under those rules.
// A statement that returns no rows, an empty text or any database error raises (the dataset
// is left closed). Refused while another transaction is open on the connection: it would be
// rolled back with the statement.
void AbrirSelecaoSomenteLeitura(TDataSet &ds, const QString &sql, int limiteMs = TempoLimiteConsultaMs);
