/*
 * Ties two print keys to their text map routines, the order key also fixing the layout name; it
 * must run before either key is looked up.
 */
#include "printing/ImpressaoMapaSeparacao.h"

#include "printing/LayoutsTextoGerenciador.h"
#include "printing/RegistroImpressao.h"

void RegistrarImpressaoMapasSeparacao()
{
    RegistrarImpressao(QStringLiteral("MAPA_SEP_CAR"), RotinaImpressao([](const ParametrosImpressao &p) { return ImprimirMapaCarregamentoTexto(p); }));
    RegistrarImpressao(QStringLiteral("MAPA_SEP_PED"), RotinaImpressao([](const ParametrosImpressao &p) {
                           return ImprimirMapaPedidoTexto(QStringLiteral("zb_mapa_sep_ped_lay01"), p);
                       }));
}
