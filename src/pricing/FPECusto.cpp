/*
 * Works out what freight, taxes and other expenses add to one unit of a purchased item. The
 * constructor settles, per component, whether the invoice amount or the supplier's rule counts;
 * the caller then fills in the item's amounts, and the unit methods divide them on request. Flags,
 * rule columns and rule members share one fixed order: freight, IPI, ST, other expenses,
 * supplier's expenses.
 */
#include "pricing/FPECusto.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/RegrasFPELidas.h"

namespace {
bool Sim(const QVariant &v) { return ValorTexto(v) == QLatin1String("S"); }
} // namespace

const QString TFPECusto::ColunasRegras = QStringLiteral(
    "fpefrete, fpeipi, fpest, fpeoutrasdesp, fpeoutrasdespforn, fpefretetipovalor, fpeipitipovalor, fpesttipovalor, "
    "fpeoutrasdesptipovalor, fpeoutrasdespforntipovalor");

TFPECusto::Usos TFPECusto::LerUsos(int empresa)
{
    const QVariantList conf = SelecionarValor(QStringLiteral(
        "select confusafretecustoentr, confusaipicustoentr, confusastcustoentr, confusaoutrasdespcustoentr, "
        "confusaoutrasdespforncustoentr from conf where confempparcod = :0"), empresa).toList();
    Usos usos{};
    // A missing conf row turns all five flags off, which sends those components to the supplier's
    // rules.
    for (int i = 0; i < 5; ++i) usos[size_t(i)] = conf.size() > i && Sim(conf[i]);
    return usos;
}

TFPECusto::Regras TFPECusto::LerRegras(const QVariantList &valores)
{
    Regras regras;
    for (int i = 0; i < 5; ++i) {
        regras[size_t(i)].valor = ValorDecimal(valores.value(i));
        // Values sit at positions 0 to 4 and their types at 5 to 9, so the freight type is at 5.
        regras[size_t(i)].tipo = ValorTexto(valores.value(5 + i)).trimmed();
    }
    return regras;
}

void TFPECusto::usar(const Usos &usos)
{
    UsaFreteNF = usos[0];
    UsaIPINF = usos[1];
    UsaSTNF = usos[2];
    UsaOutrasDespesasNF = usos[3];
    UsaOutrasDespesasFornecedorNF = usos[4];
}

void TFPECusto::aplicar(const Regras &regras)
{
    // This order must match ColunasRegras and usar, or a rule would land on another component.
    TRegraFPE *destino[] = {&RegraFrete, &RegraIPI, &RegraST, &RegraOutrasDespesas, &RegraOutrasDespesasFornecedor};
    for (size_t i = 0; i < 5; ++i) *destino[i] = regras[i];
}

TFPECusto::TFPECusto(int produto, int fornecedor) : Produto(produto)
{
    if (produto <= 0 || fornecedor <= 0) return;
    // When this returns true the queries below are skipped.
    if (TRegrasFPELidas::Aplicar(*this, produto, fornecedor)) return;
    usar(LerUsos(EmpresaAtual));
    const QVariantList fpe = SelecionarValor(QStringLiteral("select fpeforparcod, ") + ColunasRegras +
                                                 QStringLiteral(" from fpe where fpeforparcod = :0 and fpeempparcod = :1 and fpeprocod = :2"),
                                             {fornecedor, EmpresaAtual, produto})
                                 .toList();
    // A full row has 11 columns, the supplier plus ten rule columns. Without one the rules stay
    // empty, and a component whose flag is off adds 0.
    if (fpe.size() < 11 || ValorInteiro(fpe[0]) <= 0) return;
    aplicar(LerRegras(fpe.mid(1)));
}

Decimal TFPECusto::porUnidade(bool usaNF, const Decimal &valorNF, const TRegraFPE &regra) const
{
    if (usaNF) return valorNF / unidades();
    // With an item of 1200 and 10 x 12 = 120 units, the unit value is 10: a "P" rule of 5 gives
    // 0.50 per unit, any other type gives 5.
    if (regra.tipo == QLatin1String("P")) return ValorItem / unidades() * regra.valor / Decimal(100);
    return regra.valor;
}

Decimal TFPECusto::FreteUnitario() const { return porUnidade(UsaFreteNF, ValorFrete, RegraFrete); }
Decimal TFPECusto::IPIUnitario() const { return porUnidade(UsaIPINF, ValorIPI, RegraIPI); }
Decimal TFPECusto::STUnitario() const { return porUnidade(UsaSTNF, ValorST, RegraST); }

Decimal TFPECusto::OutrasDespesasUnitario() const
{
    // Three invoice amounts make up this component; when the rule applies instead, it replaces all
    // three.
    if (UsaOutrasDespesasNF)
        return ValorOutrasDespesas / unidades() + ValorDespesasNaoRateadas / unidades() + ValorSeguro / unidades();
    return porUnidade(false, {}, RegraOutrasDespesas);
}

Decimal TFPECusto::OutrasDespesasFornecedorUnitario() const
{
    return porUnidade(UsaOutrasDespesasFornecedorNF, ValorOutrasDespesasFornecedor, RegraOutrasDespesasFornecedor);
}

// An index outside 0 to 13 raises std::out_of_range.
Decimal TFPECusto::ComponenteUnitario(int indice) const { return Componentes.at(size_t(indice)) / unidades(); }
