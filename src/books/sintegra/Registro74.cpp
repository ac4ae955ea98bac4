// Record 74: the inventory of the chosen date, one record per product whose (possibly
// adjusted) quantity is above 0, with the item's total value.
#include "books/sintegra/ContextoSintegra.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/InventarioSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"

void EscreverRegistros74(TContextoSintegra &ctx)
{
    if (!ctx.p.enviarInventario || !ctx.inventario) return;
    const TLeiauteFixo &l = LeiauteSintegra74();
    const QString uf = ctx.ufEmpresa;
    for (const TItemInventarioSintegra *i : ctx.inventario->itensRegistro74()) {
        ctx.escreverLinha(l, MontarLinhaFixa(l, {"74", DataFixa(ctx.inventario->data), QString::number(i->procod), QuantidadeFixa3(i->qtde),
                                                 ValorFixo2(i->vlItem()), "1", "00000000000000", BrancosFixos(),
                                                 i->munufsigla.trimmed().isEmpty() ? uf : i->munufsigla.trimmed(), BrancosFixos()}));
        ++ctx.contadores.r74;
    }
}
