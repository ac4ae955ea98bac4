#pragma once
// The arithmetic of one purchase order item, apart from any window: the purchase value per
// stock unit and per supplier package ("Mult" stock units), eight cost components each held
// as a percent, a per-unit value and a package value, the quantity in packages and in units,
// and the purchase and real costs through the cost policy (CriarPoliticaCusto). Every value
// is kept at the precision of the field that shows it: percents 2 decimals, component
// values 4, the package purchase value 2, the per-unit purchase value and costs 4.
#include "framework/core/Decimal.h"

#include <array>

enum class TComponenteCusto { ST, Frete, IPI, OutrasDesp, DespForn, Desconto, CredICMS, CredPisCofins };
inline constexpr int kQtdeComponentesCusto = 8;

struct TValoresComponente {
    Decimal percentual;      // "#,##0.00"
    Decimal valorUnitario;   // per stock unit, "#,##0.0000"
    Decimal valorEmbalagem;  // per supplier package, "#,##0.0000"
};

// The difference of a new value against a reference, in percent of the larger one:
// Maior when the new value is higher, Menor when lower, Igual (percent 0) otherwise.
struct TComparacaoValores {
    enum Sentido { Igual, Maior, Menor } sentido = Igual;
    Decimal percentual;      // "#,##0.00"
};
TComparacaoValores CompararValores(const Decimal &novo, const Decimal &referencia);

class TItemPedidoCompra {
public:
    Decimal multiplicador;          // "Mult": stock units per supplier package
    Decimal valorUnitario;          // per stock unit, 4 decimals
    Decimal valorEmbalagem;         // per package, 2 decimals
    Decimal quantidade;             // in supplier packages
    bool aproveitaCreditoICMS = true;

    // A multiplier not greater than 0 counts as 1.
    Decimal multiplicadorEfetivo() const;

    // Typed per-unit value: package value := unit x Mult (2 decimals); rows and costs recomputed.
    void DefinirValorUnitario(const Decimal &u);
    // Typed package value: unit := package / Mult (4 decimals); rows and costs recomputed.
    void DefinirValorEmbalagem(const Decimal &v);

    // A row's percent, per-unit or package value typed: the other two follow.
    void DefinirPercentual(TComponenteCusto c, const Decimal &p);
    void DefinirValorUnitarioComponente(TComponenteCusto c, const Decimal &u);
    void DefinirValorEmbalagemComponente(TComponenteCusto c, const Decimal &v);
    const TValoresComponente &componente(TComponenteCusto c) const { return m_componentes[static_cast<int>(c)]; }
    // A row as stored (no other row recomputed); the costs follow at RecalcularCustos.
    void CarregarComponente(TComponenteCusto c, const TValoresComponente &v) { m_componentes[static_cast<int>(c)] = v; }

    // Every row from its percent, then the costs.
    void Recalcular();
    void RecalcularComponentes();
    void RecalcularCustos();

    // "Qtde. Unit.": quantity x Mult, a whole number, halves to the even one.
    Decimal quantidadeUnidades() const;

    Decimal custoCompra() const { return m_custoCompra; }          // per unit, 4 decimals
    Decimal custoReal() const { return m_custoReal; }              // per unit, 4 decimals
    Decimal custoCompraEmbalagem() const;                          // x Mult, 2 decimals
    Decimal custoRealEmbalagem() const;

private:
    void calcularDoPercentual(TValoresComponente &linha) const;
    std::array<TValoresComponente, kQtdeComponentesCusto> m_componentes{};
    Decimal m_custoCompra, m_custoReal;
};
