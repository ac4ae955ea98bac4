#pragma once
// Per-unit cost components of a purchased item: each from the invoice's amount spread over
// its units, or, when the company's settings (`conf`) say so, from the supplier's standing
// rule for the product (`fpe`: "P" a percentage of the unit value, otherwise an amount per
// unit). Further components are always spread from the item.
#include "framework/core/Decimal.h"

#include <QString>
#include <QVariantList>
#include <array>

struct TRegraFPE {
    Decimal valor;
    QString tipo; // "P" percentage of the unit value; anything else an amount per unit
};

class TFPECusto {
public:
    static constexpr int QuantidadeComponentes = 14;

    // product and supplier both above 0: reads the current company's use flags and the
    // supplier's rules for the product; otherwise every component comes from the item
    explicit TFPECusto(int produto = 0, int fornecedor = 0);

    int Produto = 0;
    Decimal ValorItem, ValorFrete;
    Decimal Quantidade = Decimal(1), Multiplicador = Decimal(1);
    Decimal ValorIPI, ValorST, ValorOutrasDespesas, ValorDespesasNaoRateadas, ValorSeguro,
        ValorOutrasDespesasFornecedor;
    std::array<Decimal, QuantidadeComponentes> Componentes{};

    bool UsaFreteNF = true, UsaIPINF = true, UsaSTNF = true, UsaOutrasDespesasNF = true,
         UsaOutrasDespesasFornecedorNF = true;
    TRegraFPE RegraFrete, RegraIPI, RegraST, RegraOutrasDespesas, RegraOutrasDespesasFornecedor;

    // The company's five use flags (`conf`), in the order of the components above.
    using Usos = std::array<bool, 5>;
    static Usos LerUsos(int empresa);
    // The supplier's rule columns of `fpe` (five values, then their five types) and the rules
    // read from those columns' values, in the order of the components above.
    using Regras = std::array<TRegraFPE, 5>;
    static const QString ColunasRegras;
    static Regras LerRegras(const QVariantList &valores);
    void usar(const Usos &usos);
    void aplicar(const Regras &regras);

    // raise std::domain_error when Quantidade x Multiplicador is 0
    Decimal FreteUnitario() const;
    Decimal IPIUnitario() const;
    Decimal STUnitario() const;
    Decimal OutrasDespesasUnitario() const;
    Decimal OutrasDespesasFornecedorUnitario() const;
    Decimal ComponenteUnitario(int indice) const;

private:
    Decimal unidades() const { return Quantidade * Multiplicador; }
    Decimal porUnidade(bool usaNF, const Decimal &valorNF, const TRegraFPE &regra) const;
};
