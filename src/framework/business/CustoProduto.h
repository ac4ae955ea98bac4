#pragma once
// The real cost of a product's entry, as the product windows show it: the pricing module
// provides the cost policy (TPoliticaCusto) through CriarPoliticaCusto, set at start-up.
#include "framework/core/Decimal.h"

#include <functional>
#include <memory>

class IPoliticaCusto {
public:
    virtual ~IPoliticaCusto() = default;
    // unit values of the entry
    virtual void definirValorItem(const Decimal &v) = 0;
    virtual void definirIPI(const Decimal &v) = 0;
    virtual void definirFrete(const Decimal &v) = 0;
    virtual void definirOutrasDespesas(const Decimal &v) = 0;
    virtual void definirOutrasDespesasFornecedor(const Decimal &v) = 0;
    virtual void definirDesconto(const Decimal &v) = 0;
    virtual void definirST(const Decimal &v) = 0;
    // an entry item's line: quantity and packaging multiplier, insurance, expenses typed by
    // hand on the item and the freight bill's share (the entry windows)
    virtual void definirQuantidade(const Decimal &quantidade, const Decimal &multiplicador) = 0;
    virtual void definirSeguro(const Decimal &v) = 0;
    virtual void definirDespesasNaoRateadas(const Decimal &v) = 0;
    virtual void definirFreteConhecimento(const Decimal &v) = 0;
    // credits and whether the company uses them
    virtual void definirCreditoICMS(const Decimal &v) = 0;
    virtual void definirCreditoPISCOFINS(const Decimal &v) = 0;
    virtual void definirAproveitaCreditoICMS(bool aproveita) = 0;
    virtual void definirAproveitaCreditoPISCOFINS(bool aproveita) = 0;
    virtual Decimal custoCompra() const = 0;
    virtual Decimal custoReal() const = 0;
};

using CriadorPoliticaCusto = std::function<std::unique_ptr<IPoliticaCusto>(int produto, int fornecedor)>;
void DefinirCriadorPoliticaCusto(CriadorPoliticaCusto criador);
// The cost policy of a product and supplier (0 and 0 in the product windows); raises when
// the pricing module did not register one.
std::unique_ptr<IPoliticaCusto> CriarPoliticaCusto(int produto = 0, int fornecedor = 0);
