#pragma once
// The product classification filters of a report window (department, section, category and
// sub-category, parameters P_DEPP, P_SECP, P_CAT, P_SCAT) declared without their own lookups,
// and the cascade that binds them: each level lists only the children of the level above and
// choosing a lower level fills the levels above it.
#include "reports/windows/FiltrosRelatorio.h"

class TFormRelatorioParametros;
class TCriadorLookUpDepartamentalizacao;

// The four filters, in that order, with these captions.
QList<TFiltroRelatorio> FiltrosClassificacao(const QString &departamento, const QString &secao, const QString &categoria,
                                             const QString &subCategoria);
// The cascade over the window's four filters (it belongs to the window).
TCriadorLookUpDepartamentalizacao *VincularClassificacao(TFormRelatorioParametros *janela);
