#pragma once
// The loading the sales windows share (the one the dispatch and map-reprint windows show),
// as far as order invoicing needs it: whether it shows a loading, and closing it. The dataset
// belongs to the delivery module, which installs both at start-up; until then no loading is
// shown.
#include <functional>

struct TCarregamentoAbertoVendas {
    std::function<bool()> mostraCarregamento;
    std::function<void()> fechar;
};
void DefinirCarregamentoAbertoVendas(TCarregamentoAbertoVendas carregamento);

bool CarregamentoAbertoVendasMostrado();
void FecharCarregamentoAbertoVendas();
