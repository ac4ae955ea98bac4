/*
 * Works out the landed cost of an import proposal item as pure functions: figures come in as
 * arguments, and nothing is stored or read elsewhere. The results feed one another in order: the
 * customs value comes first, then the import duty, then the IPI base that contains that duty, and
 * last the ICMS, whose base takes in the other taxes and fees. A figure needed as a divisor is
 * checked beforehand, giving either a zero or empty result or an ErroCampoProposta that can name
 * the column to fix. Some results are left unrounded for further arithmetic, so rounding belongs
 * to the function that does it and is not to be assumed.
 */
#include "purchasing/orders/importacao/CustoImportacao.h"

namespace {

// Percentages are held as whole figures (18 means 18 %), hence the divisions by this constant.
const Decimal cem(100);

// Built from text so that factors such as 0.0015 are not first bent to the nearest binary double.
Decimal literal(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Guards the divisions and products that use the adjusted freight exchange. The error carries
// pivldolarfrete, so the window can lead the user to that field.
void exigirCambioFrete(const Decimal &cambioAjustado)
{
    if (cambioAjustado.ehZero())
        throw ErroCampoProposta(QStringLiteral("O câmbio do frete está zerado: informe o Cambio Frete no cabeçalho "
                                               "e entre no frete do item antes."),
                                QStringLiteral("pivldolarfrete"));
}

} // namespace

// Halves go to the even neighbour: 2.345 becomes 2.34 and 2.355 becomes 2.36.
Decimal ArredondarProposta(const Decimal &valor) { return valor.arredondadoPar(2); }

// An item of 250 in products of 1000 takes a quarter of a fee of 80, that is 20. Rounding comes
// only after the product, so the ratio keeps its decimals.
Decimal ParcelaTaxaOrigem(const Decimal &valorItem, const Decimal &valorProdutos, const Decimal &taxaOrigem)
{
    if (valorProdutos.ehZero()) return {};
    return ArredondarProposta(valorItem / valorProdutos * taxaOrigem);
}

Decimal ValorTotalItem(const Decimal &quantidade, const Decimal &valorUnitario)
{
    return ArredondarProposta(quantidade * valorUnitario);
}

// With 10 units of 2 gross weight and 15000 cubage, the weight is 20 and the volume figure 30, so
// 30 is charged.
Decimal PesoTaxado(const Decimal &quantidade, const Decimal &pesoBruto, const Decimal &cubagem)
{
    const Decimal peso = quantidade * pesoBruto;
    const Decimal volume = quantidade * cubagem / Decimal(5000);
    return peso > volume ? peso : volume;
}

Decimal ValorFaixaFrete(const QList<FaixaFrete> &faixas, int zona, const Decimal &peso)
{
    const FaixaFrete *melhor = nullptr;
    for (const FaixaFrete &f : faixas) {
        // A band without a positive value is skipped even when it fits, so it cannot hide a priced
        // one. Both ends count: a weight of 10 fits 5 to 10 and also 10 to 20, and the higher code
        // then decides.
        if (f.zona != zona || f.valor <= Decimal() || peso < f.pesoInicial || peso > f.pesoFinal) continue;
        if (!melhor || f.codigo > melhor->codigo) melhor = &f;
    }
    return melhor ? melhor->valor : Decimal();
}

Decimal FreteZona(const Decimal &valorFaixa, const Decimal &taxaFuel)
{
    return valorFaixa + taxaFuel * valorFaixa / cem;
}

// The ptax argument is a percentage, not a rate: 2 on an exchange of 5.00 gives 5.10.
Decimal CambioFreteAjustado(const Decimal &ptax, const Decimal &cambioFrete)
{
    return ptax * cambioFrete / cem + cambioFrete;
}

// Left unrounded; SiscomexItem divides through here too, so it shares the refusal of a zero
// exchange and rounds afterwards.
Decimal DividirPeloCambioFrete(const Decimal &valor, const Decimal &cambioAjustado)
{
    exigirCambioFrete(cambioAjustado);
    return valor / cambioAjustado;
}

Decimal MarinhaMercante(const Decimal &aliquota, const Decimal &frete)
{
    return ArredondarProposta(aliquota * frete / cem);
}

Decimal ValorAduaneiroItem(const Decimal &frete, const Decimal &valorItem, const Decimal &taxaFornecedor,
                           const Decimal &parcelaTaxaOrigem)
{
    return ArredondarProposta(frete + valorItem + taxaFornecedor + parcelaTaxaOrigem);
}

Decimal ImpostoSobreBase(const Decimal &aliquota, const Decimal &base)
{
    return ArredondarProposta(aliquota * base / cem);
}

Decimal BaseIPI(const Decimal &taxaFornecedor, const Decimal &valorItem, const Decimal &frete, const Decimal &ii)
{
    return ArredondarProposta(taxaFornecedor + valorItem + frete + ii);
}

ResultadoICMS CalcularICMS(const Decimal &aliquota, const ParcelasICMS &p, const Decimal &valorItem)
{
    // At 100 the divisor below would be 0, and above it the base would turn negative, so both are
    // refused before any arithmetic.
    if (aliquota >= cem || aliquota.negativo())
        throw ErroCampoProposta(QStringLiteral("A alíquota de ICMS deve estar entre 0 e 100."),
                                QStringLiteral("piialiqicms"));
    const Decimal soma = p.siscomex + p.valorAduaneiro + p.ii + p.ipi + p.pis + p.cofins + p.marinhaMercante;
    ResultadoICMS r;
    // Parts adding up to 820 at 18 % give a base of 820 / 0.82 = 1000 and an ICMS of 180, so base
    // less tax is 820 again. An item value of 1200 then leaves 200 in outros.
    r.base = ArredondarProposta(soma / (Decimal(1) - aliquota / cem));
    r.icms = ArredondarProposta(aliquota * r.base / cem);
    const Decimal outros = valorItem - r.base;
    r.outros = outros.negativo() ? Decimal() : outros;
    return r;
}

Decimal SiscomexItem(const Decimal &valorTabela, const Decimal &cambioAjustado)
{
    return ArredondarProposta(DividirPeloCambioFrete(valorTabela, cambioAjustado));
}

Decimal ParteArmazenagemPeso(const Decimal &pesoBruto, const Decimal &quantidade, const Decimal &valorPorKg,
                             const Decimal &valorMinimo, const Decimal &cambioFOB)
{
    const Decimal t = pesoBruto * quantidade * valorPorKg;
    // The FOB exchange is needed only when the minimum wins, so a zero is refused only here. With
    // 2 × 5 × 0.3 = 3 against a minimum of 50 and an exchange of 5, the result is 10.
    if (valorMinimo > t) {
        if (cambioFOB.ehZero())
            throw ErroCampoProposta(QStringLiteral("Informe o Cambio FOB."), QStringLiteral("pivldolar"));
        return valorMinimo / cambioFOB;
    }
    return t;
}

Decimal ArmazenagemItem(const TipoDespesaProposta &armazenagem, const DadosArmazenagemItem &d)
{
    if (d.pesoBruto.ehZero())
        throw ErroCampoProposta(QStringLiteral("Informe o Peso Bruto no cadastro do produto."));
    const Decimal f = armazenagem.percentual / cem * (d.valorItem + d.frete + d.taxaFornecedor + d.parcelaTaxaOrigem);
    const Decimal t = ParteArmazenagemPeso(d.pesoBruto, d.quantidade, armazenagem.percentualPeso,
                                           armazenagem.valorMinimo, d.cambioFOB);
    exigirCambioFrete(d.cambioAjustado);
    const Decimal soma = f + t;
    // With f = 10, t = 10 and an exchange of 5 the result is (20 + 12) × 5 = 160, unrounded.
    return (soma + soma * literal("0.6")) * d.cambioAjustado;
}

Decimal SeguroItem(bool fornecedorEstrangeiro, const Decimal &a, const Decimal &f, const Decimal &t)
{
    if (!fornecedorEstrangeiro) return {};
    const Decimal s1 = (a + f) * literal("0.1");
    // The second tenth is taken over the first as well: a + f = 1000 gives s1 = 100 and s2 = 110,
    // and with t = 0 the insurance is 1210 × 0.0015 = 1.815.
    const Decimal s2 = (a + f + s1) * literal("0.1");
    return (a + f + s1 + s2 + t) * literal("0.0015");
}

// The kind is matched after trimming and upper-casing. An empty result means there is no automatic
// value, while a known kind that lacks a figure raises instead, so callers must handle both.
// Values come back unrounded.
std::optional<Decimal> ValorAutomaticoDespesa(const TipoDespesaProposta &tipo, const DadosPropostaDespesa &p,
                                              const DadosEmpresaDespesa &e)
{
    const QString k = tipo.tipo.trimmed().toUpper();
    const auto exigirValorProposta = [&] {
        if (p.valorProposta.ehZero())
            throw ErroCampoProposta(QStringLiteral("Informe o valor total da proposta."), QStringLiteral("pivl"));
    };
    if (k == QLatin1String("ARMAZENAGEM")) {
        if (tipo.percentual <= Decimal()) return std::nullopt;
        if (p.pesoBruto.ehZero())
            throw ErroCampoProposta(QStringLiteral("Informe o Peso Bruto da proposta."), QStringLiteral("pipesobruto"));
        const Decimal porPeso = p.pesoBruto * tipo.percentualPeso;
        // The minimum is compared and used as it stands, without the exchange division of
        // ParteArmazenagemPeso. Weight 100 × 0.2 = 20 against a minimum of 50 gives t = 50; 1 % of
        // 5 × 2000 adds 100, and 150 with its 60 % makes 240.
        const Decimal t = porPeso > tipo.valorMinimo ? porPeso : tipo.valorMinimo;
        const Decimal f = tipo.percentual / cem * (p.cambioFOB * p.valorAduaneiroTotal) + t;
        return f + f * literal("0.6");
    }
    if (k == QLatin1String("TAXA_NIMB_MEN")) {
        if (p.valorProdutos.ehZero())
            throw ErroCampoProposta(QStringLiteral("Informe o valor total dos produtos."), QStringLiteral("pivlpro"));
        return p.valorProdutos * CambioFreteAjustado(p.ptax, p.cambioFrete) * literal("0.02096241");
    }
    if (k == QLatin1String("TAXA_NIMB_TRI")) {
        exigirValorProposta();
        if (e.estimativaProximoTrimestre.ehZero())
            throw ErroCampoProposta(QStringLiteral("Informe a estimativa de faturamento do próximo trimestre no "
                                                   "cadastro da empresa."));
        return p.cambioFOB * p.valorProposta * (e.nimbMaximo - e.nimb) / e.estimativaProximoTrimestre /
               literal("0.8875");
    }
    if (k == QLatin1String("CUSTO_FIXO")) {
        exigirValorProposta();
        if (e.vendasUltimoMes.ehZero())
            throw ErroCampoProposta(QStringLiteral("Não há vendas da empresa no último mês para ratear o custo fixo."));
        return p.valorProposta * (e.custoFixoMensal / e.vendasUltimoMes) / cem;
    }
    return std::nullopt;
}

Decimal DolarComPtax(const Decimal &cambioFOB, const Decimal &ptax) { return cambioFOB + cambioFOB * ptax / cem; }

Decimal FreteItemNaGravacao(const Decimal &freteItem, const Decimal &freteCabecalho, const Decimal &quantidade)
{
    // A freight of zero counts as not informed. Any other value is kept, so the header's freight
    // does not overwrite what the item already has.
    if (!freteItem.ehZero()) return freteItem;
    return ArredondarProposta(freteCabecalho * quantidade);
}

Decimal OutrasDespesasItem(const Decimal &somaDespesas, const Decimal &outrasDespesasCabecalho)
{
    return ArredondarProposta(somaDespesas + outrasDespesasCabecalho);
}

std::optional<Decimal> ValorUnitarioGravado(const Decimal &valorItem, const Decimal &quantidade)
{
    if (quantidade.ehZero()) return std::nullopt;
    return valorItem / quantidade;
}
