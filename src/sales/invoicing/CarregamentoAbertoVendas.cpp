/*
 * Keeps one process-wide pair of callbacks, created on first use and replaced whole by each
 * installation; while a callback is empty, the query answers false and the close does nothing.
 */
#include "sales/invoicing/CarregamentoAbertoVendas.h"

namespace {

TCarregamentoAbertoVendas &carregamentoInstalado()
{
    static TCarregamentoAbertoVendas carregamento;
    return carregamento;
}

} // namespace

void DefinirCarregamentoAbertoVendas(TCarregamentoAbertoVendas carregamento) { carregamentoInstalado() = std::move(carregamento); }

bool CarregamentoAbertoVendasMostrado()
{
    const TCarregamentoAbertoVendas &c = carregamentoInstalado();
    return c.mostraCarregamento && c.mostraCarregamento();
}

void FecharCarregamentoAbertoVendas()
{
    const TCarregamentoAbertoVendas &c = carregamentoInstalado();
    if (c.fechar) c.fechar();
}
