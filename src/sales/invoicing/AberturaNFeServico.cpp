/*
 * Keeps one opener in a function-local static, built on first use, so it exists whichever module
 * calls first; a later installation replaces it.
 */
#include "sales/invoicing/AberturaNFeServico.h"

namespace {

AberturaNFeServico &aberturaNFeServico()
{
    static AberturaNFeServico a;
    return a;
}

} // namespace

void DefinirAberturaNFeServico(AberturaNFeServico abertura) { aberturaNFeServico() = std::move(abertura); }

bool AbrirNFeServico(int servcod, QWidget *pai)
{
    if (!aberturaNFeServico()) return false;
    aberturaNFeServico()(servcod, pai);
    return true;
}
