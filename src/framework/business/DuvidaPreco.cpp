/*
 * Keeps the dialog's factory in a single slot that each request reads; a later registration
 * replaces the earlier one.
 */
#include "framework/business/DuvidaPreco.h"

#include "framework/core/Excecao.h"

namespace {
CriadorFormDuvida &criadorFormDuvida()
{
    static CriadorFormDuvida c;
    return c;
}
} // namespace

void DefinirCriadorFormDuvida(CriadorFormDuvida criador) { criadorFormDuvida() = std::move(criador); }

std::unique_ptr<IFormDuvida> CriarFormDuvida(QWidget *pai)
{
    // Calling an empty std::function would throw std::bad_function_call; this check gives the user
    // a readable message instead.
    if (!criadorFormDuvida()) throw Excecao(QStringLiteral("A explicação de preços não está disponível."));
    return criadorFormDuvida()(pai);
}
