#pragma once
// The landed-cost rules of an import proposal, without its window: customs value, import
// duty, IPI, PIS, COFINS, merchant marine, ICMS inside its own base, Siscomex, insurance,
// the chargeable weight and the freight band of the supplier's zone, storage and the
// automatic values of the expense kinds, and the adjustments a save makes to the items.
// Every "rounded" value is rounded to 2 decimals with halves to the even neighbour.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QList>
#include <QString>
#include <optional>

// A rule refused for want of a figure; `campo` is the column of the field to fix ("" when
// the figure lives outside the proposal).
class ErroCampoProposta : public Excecao {
public:
    ErroCampoProposta(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

Decimal ArredondarProposta(const Decimal &valor);

// Share of the header's origin fee for an item: rounded(value / products × fee); 0 without products.
Decimal ParcelaTaxaOrigem(const Decimal &valorItem, const Decimal &valorProdutos, const Decimal &taxaOrigem);
// Vl. Total = rounded(quantity × unit value).
Decimal ValorTotalItem(const Decimal &quantidade, const Decimal &valorUnitario);

// Chargeable weight: the greater of quantity × gross weight and quantity × cubage / 5000.
Decimal PesoTaxado(const Decimal &quantidade, const Decimal &pesoBruto, const Decimal &cubagem);

struct FaixaFrete {
    int zona = 0;
    int codigo = 0;
    Decimal pesoInicial, pesoFinal, valor;
};
// Value of the band of the zone containing the weight (ends included) with a value above 0
// and the highest code; 0 when none.
Decimal ValorFaixaFrete(const QList<FaixaFrete> &faixas, int zona, const Decimal &peso);
// Band value plus the fuel surcharge percentage.
Decimal FreteZona(const Decimal &valorFaixa, const Decimal &taxaFuel);
// Freight exchange rate plus the PTAX percentage.
Decimal CambioFreteAjustado(const Decimal &ptax, const Decimal &cambioFrete);
// Freight in the supplier's currency worked out from a local-currency value.
Decimal DividirPeloCambioFrete(const Decimal &valor, const Decimal &cambioAjustado);

Decimal MarinhaMercante(const Decimal &aliquota, const Decimal &frete);
Decimal ValorAduaneiroItem(const Decimal &frete, const Decimal &valorItem, const Decimal &taxaFornecedor,
                           const Decimal &parcelaTaxaOrigem);
// rounded(rate × base / 100): II, PIS, COFINS, IPI.
Decimal ImpostoSobreBase(const Decimal &aliquota, const Decimal &base);
Decimal BaseIPI(const Decimal &taxaFornecedor, const Decimal &valorItem, const Decimal &frete, const Decimal &ii);

struct ParcelasICMS {
    Decimal siscomex, valorAduaneiro, ii, ipi, pis, cofins, marinhaMercante;
};
struct ResultadoICMS {
    Decimal base, icms, outros;
};
// The ICMS is part of its own base: base = rounded(sum / (1 − rate / 100)); outros = item
// value − base, 0 when negative. A rate of 100 or more is refused.
ResultadoICMS CalcularICMS(const Decimal &aliquota, const ParcelasICMS &p, const Decimal &valorItem);

// Siscomex fee of the declaration given to the item: rounded(fee / adjusted freight exchange).
Decimal SiscomexItem(const Decimal &valorTabela, const Decimal &cambioAjustado);

struct TipoDespesaProposta {
    QString tipo; // pitoptipo
    Decimal percentual, percentualPeso, valorMinimo;
};

// Weight part of the item storage: weight × quantity × value per kg; when the minimum is
// greater, minimum / FOB exchange.
Decimal ParteArmazenagemPeso(const Decimal &pesoBruto, const Decimal &quantidade, const Decimal &valorPorKg,
                             const Decimal &valorMinimo, const Decimal &cambioFOB);
struct DadosArmazenagemItem {
    Decimal pesoBruto, quantidade, valorItem, frete, taxaFornecedor, parcelaTaxaOrigem, cambioFOB, cambioAjustado;
};
// ((f + t) × 1,6) × adjusted freight exchange; refuses a packaging without gross weight.
Decimal ArmazenagemItem(const TipoDespesaProposta &armazenagem, const DadosArmazenagemItem &d);

// Insurance of an item of a foreign supplier (unrounded); 0 for a Brazilian supplier.
// A = value + supplier fee, F = freight, T = ICMS + II + IPI + PIS + COFINS.
Decimal SeguroItem(bool fornecedorEstrangeiro, const Decimal &a, const Decimal &f, const Decimal &t);

struct DadosPropostaDespesa {
    Decimal pesoBruto, cambioFOB, valorAduaneiroTotal, valorProdutos, ptax, cambioFrete, valorProposta;
};
struct DadosEmpresaDespesa {
    Decimal nimb, nimbMaximo, estimativaProximoTrimestre, custoFixoMensal, vendasUltimoMes;
};
// Automatic value of an expense by its kind; nothing when the kind has none (the typed value stays).
std::optional<Decimal> ValorAutomaticoDespesa(const TipoDespesaProposta &tipo, const DadosPropostaDespesa &p,
                                              const DadosEmpresaDespesa &e);

// Save-time adjustments.
Decimal DolarComPtax(const Decimal &cambioFOB, const Decimal &ptax);
// An item without freight takes rounded(header freight × quantity).
Decimal FreteItemNaGravacao(const Decimal &freteItem, const Decimal &freteCabecalho, const Decimal &quantidade);
// rounded(Σ expenses + header other expenses), the same for every item.
Decimal OutrasDespesasItem(const Decimal &somaDespesas, const Decimal &outrasDespesasCabecalho);
// Unit value stored with the item: value / quantity; nothing for a quantity of 0.
std::optional<Decimal> ValorUnitarioGravado(const Decimal &valorItem, const Decimal &quantidade);
