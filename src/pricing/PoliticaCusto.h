#pragma once
// Cost policy of one purchased item: the purchase cost (item value plus freight, IPI,
// ICMS-ST, other expenses, supplier's expenses and further costs, less the discount; each
// component per unit through TFPECusto and multiplied back by the units, rounded to 4 places)
// and the real cost (the purchase cost less the credits the company uses). All in Decimal.
#include "framework/business/CustoProduto.h"
#include "pricing/FPECusto.h"
#include "pricing/PoliticaCustoContabil.h"

class TPoliticaCusto : public IPoliticaCusto {
public:
    static constexpr int QuantidadeReservas = 8;

    // product and supplier of the entry; both 0 (the product windows): every component
    // comes from the values given
    explicit TPoliticaCusto(int produto = 0, int fornecedor = 0);

    TPoliticaCustoContabil Contabil;
    TFPECusto FPE;
    int Produto = 0;
    Decimal ValorFrete, ValorIPI, ValorST, ValorOutrasDespesas, ValorOutrasDespesasFornecedor;
    std::array<Decimal, QuantidadeReservas> Reservas{}; // spare cost amounts, counted like the import costs
    Decimal ValorSiscomex, ValorMarinhaMercante, ValorImpostoImportacao, ValorPISImportacao,
        ValorCOFINSImportacao, ValorICMSImportacao;
    Decimal ValorItem;
    Decimal ValorDespesasNaoRateadas, ValorFreteConhecimento, ValorSeguro, ValorDesconto;
    Decimal Quantidade, Multiplicador; // not above 0: counts as 1

    void DefinirCreditoICMS(const Decimal &v) { Contabil.CreditoICMS = v; }
    void DefinirCreditoICMSEfetivo(const Decimal &v) { Contabil.CreditoICMSEfetivo = v; }
    void DefinirCreditoPISCOFINS(const Decimal &v) { Contabil.CreditoPISCOFINS = v; }
    void DefinirCreditoIPI(const Decimal &v) { Contabil.CreditoIPI = v; }
    void DefinirAproveitaCreditoICMS(bool a) { Contabil.AproveitaCreditoICMS = a; }
    void DefinirAproveitaCreditoPISCOFINS(bool a) { Contabil.AproveitaCreditoPISCOFINS = a; }
    void DefinirAproveitaCreditoIPI(bool a) { Contabil.AproveitaCreditoIPI = a; }

    // Quantidade x Multiplicador, each replaced by 1 in the policy when not above 0
    Decimal QuantidadeUnidades();
    Decimal CustoCompra();
    Decimal CustoReal();

    // what the earlier modules reach
    void definirValorItem(const Decimal &v) override { ValorItem = v; }
    void definirIPI(const Decimal &v) override { ValorIPI = v; }
    void definirFrete(const Decimal &v) override { ValorFrete = v; }
    void definirOutrasDespesas(const Decimal &v) override { ValorOutrasDespesas = v; }
    void definirOutrasDespesasFornecedor(const Decimal &v) override { ValorOutrasDespesasFornecedor = v; }
    void definirDesconto(const Decimal &v) override { ValorDesconto = v; }
    void definirST(const Decimal &v) override { ValorST = v; }
    void definirQuantidade(const Decimal &q, const Decimal &m) override { Quantidade = q; Multiplicador = m; }
    void definirSeguro(const Decimal &v) override { ValorSeguro = v; }
    void definirDespesasNaoRateadas(const Decimal &v) override { ValorDespesasNaoRateadas = v; }
    void definirFreteConhecimento(const Decimal &v) override { ValorFreteConhecimento = v; }
    void definirCreditoICMS(const Decimal &v) override { DefinirCreditoICMS(v); }
    void definirCreditoPISCOFINS(const Decimal &v) override { DefinirCreditoPISCOFINS(v); }
    void definirAproveitaCreditoICMS(bool a) override { DefinirAproveitaCreditoICMS(a); }
    void definirAproveitaCreditoPISCOFINS(bool a) override { DefinirAproveitaCreditoPISCOFINS(a); }
    Decimal custoCompra() const override;
    Decimal custoReal() const override;
};
