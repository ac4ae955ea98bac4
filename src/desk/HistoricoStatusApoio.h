#pragma once
// The status history (pvs) of a telesales order of the support desk: the rows a new status
// closes and opens, with their texts; an order saved directly in a later status gets the rows
// of the steps it skipped (left open). Runs inside the caller's transaction.
#include <QString>

struct TDadosHistoricoApoio {
    int empresa = 0;
    int pedido = 0;
    int autor = 0;       // the logged user's party
    int cobranca = 0;
    int plano = 0;
};

// Writes the rows of the new status ("NC", "AP", "CA" or "AA"); any other status writes none.
void GravarHistoricoStatusApoio(const TDadosHistoricoApoio &d, const QString &status);
