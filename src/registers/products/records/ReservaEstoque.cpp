#include "registers/products/records/ReservaEstoque.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/PassoAposConfirmar.h"

void RecalcularReservaEmpresaAposGravar(int empresa)
{
    ExecutarAposConfirmar(QStringLiteral("Reserva de estoque da empresa %1").arg(empresa),
                          [empresa] { ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa); });
}
