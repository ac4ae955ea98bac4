#pragma once
// The access history of a user edited in the user-maintenance window.
// Empties the history of the employee's user: his own always, another user's only with the
// right to alter users.
void EsvaziarHistoricoUsuario(int funparcod);
