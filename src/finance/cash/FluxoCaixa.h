#pragma once
// The cash flow without its window: the rows of sd.vw_fluxo_caixa of the month of a day (one
// column a day) or of its year (one column a month) pivoted on the server, with the opening
// balance (f_retornar_saldo_anterior of the first day), inflows and outflows by description
// and their totals, the operating and accumulated balances and the defaulted inflows, which
// never enter a balance. Columns: ordem, tipo, descricao, vl_01 .. vl_31 (or vl_12).
#include "framework/db/FiltroSQL.h"

#include <QDate>

class TFluxoCaixa {
public:
    static TFiltroSQL SQLDiario(const QDate &hoje);
    static TFiltroSQL SQLMensal(const QDate &hoje);
};
