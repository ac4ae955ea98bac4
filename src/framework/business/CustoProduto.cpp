/*
 * Holds one cost-policy factory for the whole program; it must be set before the first policy is
 * requested, or the request raises.
 */
#include "framework/business/CustoProduto.h"

#include "framework/core/Excecao.h"

namespace {
CriadorPoliticaCusto &criadorPoliticaCusto()
{
    // Built on first use, so a registration made during another file's static initialisation still
    // finds it constructed.
    static CriadorPoliticaCusto c;
    return c;
}
} // namespace

void DefinirCriadorPoliticaCusto(CriadorPoliticaCusto criador) { criadorPoliticaCusto() = std::move(criador); }

std::unique_ptr<IPoliticaCusto> CriarPoliticaCusto(int produto, int fornecedor)
{
    if (!criadorPoliticaCusto()) throw Excecao(QStringLiteral("O cálculo de custo não está disponível."));
    return criadorPoliticaCusto()(produto, fornecedor);
}
