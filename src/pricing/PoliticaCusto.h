#pragma once
// Cost policy: the purchase cost of an entry's unit values and its real cost, less the
// credits the company uses. All in Decimal.
#include "framework/business/CustoProduto.h"

class TPoliticaCusto : public IPoliticaCusto {
public:
    // supplier and product of the entry; both 0 in the product windows
    TPoliticaCusto(int fornecedor = 0, int produto = 0) : m_fornecedor(fornecedor), m_produto(produto) {}

    int fornecedor() const { return m_fornecedor; }
    int produto() const { return m_produto; }

    void definirValorItem(const Decimal &v) override { m_valorItem = v; }
    void definirIPI(const Decimal &v) override { m_ipi = v; }
    void definirFrete(const Decimal &v) override { m_frete = v; }
    void definirOutrasDespesas(const Decimal &v) override { m_outras = v; }
    void definirOutrasDespesasFornecedor(const Decimal &v) override { m_outrasFornecedor = v; }
    void definirDesconto(const Decimal &v) override { m_desconto = v; }
    void definirST(const Decimal &v) override { m_st = v; }
    void definirCreditoICMS(const Decimal &v) override { m_creditoICMS = v; }
    void definirCreditoPISCOFINS(const Decimal &v) override { m_creditoPISCOFINS = v; }
    void definirAproveitaCreditoICMS(bool a) override { m_aproveitaICMS = a; }
    void definirAproveitaCreditoPISCOFINS(bool a) override { m_aproveitaPISCOFINS = a; }

    // item + IPI + freight + other expenses + supplier's other expenses - discount + ST
    Decimal custoCompra() const override;
    // purchase cost less each used credit, the credits rounded to 4 decimals
    Decimal custoReal() const override;

private:
    int m_fornecedor;
    int m_produto;
    Decimal m_valorItem, m_ipi, m_frete, m_outras, m_outrasFornecedor, m_desconto, m_st;
    Decimal m_creditoICMS, m_creditoPISCOFINS;
    bool m_aproveitaICMS = false;
    bool m_aproveitaPISCOFINS = false;
};
