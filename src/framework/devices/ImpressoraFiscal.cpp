/*
 * Owns the station's single printer and creates the simulated one if none was set before the first
 * use.
 */
#include "framework/devices/ImpressoraFiscal.h"

#include "framework/devices/ImpressoraFiscalSimulada.h"

namespace {
std::unique_ptr<IImpressoraFiscal> &ImpressoraFiscalEstacao()
{
    static std::unique_ptr<IImpressoraFiscal> impressora;
    return impressora;
}
} // namespace

IImpressoraFiscal &ImpressoraFiscalAtual()
{
    auto &i = ImpressoraFiscalEstacao();
    if (!i) i = std::make_unique<TImpressoraFiscalSimulada>(TImpressoraFiscalSimulada::PastaPadrao());
    return *i;
}

// Replacing destroys the previous printer, so references from ImpressoraFiscalAtual must not be
// kept.
void DefinirImpressoraFiscal(std::unique_ptr<IImpressoraFiscal> impressora) { ImpressoraFiscalEstacao() = std::move(impressora); }
