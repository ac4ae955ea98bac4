/*
 * Recomputes the tax boxes of an entry item from their texts. Each SairCaixa function parses its
 * boxes, hands the numbers to a Calcular function and writes the result back as text into the same
 * structure. The Calcular functions know nothing of boxes and round once, on the final amount,
 * through ArredondarEntrada.
 */
#include "purchasing/entry/TributosItemEntrada.h"

#include "framework/core/Excecao.h"
#include "framework/text/TextoParaValor.h"

namespace {
const Decimal kCemTributos(100);
}

// A half goes to the even cent: 2.345 becomes 2.34 and 2.355 becomes 2.36.
Decimal ArredondarEntrada(const Decimal &valor) { return valor.arredondadoPar(2); }

Decimal NumeroCaixa(const QString &texto)
{
    Decimal d;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return Decimal();
    // The plain decimal reading is tried first; only a text it refuses goes on to TextoParaValor.
    if (Decimal::tentarLer(t, d)) return d;
    return TextoParaValor(t);
}

Decimal NumeroEstrito(const QString &texto)
{
    Decimal d;
    if (!Decimal::tentarLer(texto.trimmed(), d))
        throw Excecao(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    return d;
}

QString TextoCaixa(const Decimal &valor) { return valor.paraTextoBR(2, false); }

Decimal CalcularValorICMSEntrada(const Decimal &quantidade, const Decimal &pauta, const Decimal &base, const Decimal &aliquota)
{
    // The pauta is divided by 100 like a rate: quantity 10 with pauta 50 gives 5.00, and the base
    // is ignored. With no pauta, a base of 200 at 18 gives 36.00.
    if (pauta > Decimal()) return ArredondarEntrada(quantidade * pauta / kCemTributos);
    return ArredondarEntrada(base * aliquota / kCemTributos);
}

Decimal CalcularValorOutrosEntrada(const Decimal &valor, const Decimal &desconto, const Decimal &base)
{
    // The test compares value and base without the discount. Value 100, discount 10 and base 60
    // give 30.00; a base of 120 gives 0.
    if ((valor - base).negativo()) return Decimal();
    return ArredondarEntrada(valor - desconto - base);
}

Decimal CalcularCreditoSNEntrada(const Decimal &valor, const Decimal &desconto, const Decimal &aliquota)
{
    return ArredondarEntrada((valor - desconto) * aliquota / kCemTributos);
}

Decimal CalcularValorICMSSTEntrada(const Decimal &quantidade, const Decimal &pauta, const Decimal &base, const Decimal &aliquota)
{
    return CalcularValorICMSEntrada(quantidade, pauta, base, aliquota);
}

Decimal CalcularValorPorValorEntrada(const Decimal &quantidade, const Decimal &pauta, const Decimal &valor, const Decimal &desconto,
                                     const Decimal &aliquota)
{
    // Value 100 less discount 10 at rate 5 gives 4.50; a pauta above 0 leaves value, discount and
    // rate unused.
    if (pauta > Decimal()) return ArredondarEntrada(pauta * quantidade / kCemTributos);
    return ArredondarEntrada((valor - desconto) * aliquota / kCemTributos);
}

void SairCaixaICMS(TCaixasTributoEntrada &c)
{
    const Decimal valor = NumeroCaixa(c.Valor), base = NumeroCaixa(c.BCICMS);
    c.VLICMS = TextoCaixa(CalcularValorICMSEntrada(NumeroCaixa(c.Qtde), NumeroCaixa(c.PautaICMS), base, NumeroCaixa(c.AliqICMS)));
    c.VlOutros = TextoCaixa(CalcularValorOutrosEntrada(valor, NumeroCaixa(c.Desconto), base));
}

void SairCaixaCreditoSN(TCaixasTributoEntrada &c)
{
    c.VlCredSN = CalcularCreditoSNEntrada(NumeroCaixa(c.Valor), NumeroCaixa(c.Desconto), NumeroCaixa(c.AliqCredSN)).paraTextoBR(2, true);
}

void SairCaixaICMSST(TCaixasTributoEntrada &c)
{
    c.VLICMSST = TextoCaixa(
        CalcularValorICMSSTEntrada(NumeroCaixa(c.Qtde), NumeroCaixa(c.PautaICMSST), NumeroCaixa(c.BCST), NumeroCaixa(c.AliqICMSST)));
}

void SairCaixaIPI(TCaixasTributoEntrada &c)
{
    const Decimal pauta = NumeroCaixa(c.PautaIPI);
    // The quantity only matters when there is a pauta, so only then is it read strictly. The
    // exception leaves before VLIPI is assigned, and the box keeps its old text.
    const Decimal qtde = pauta > Decimal() ? NumeroEstrito(c.Qtde) : NumeroCaixa(c.Qtde);
    c.VLIPI = TextoCaixa(CalcularValorPorValorEntrada(qtde, pauta, NumeroCaixa(c.Valor), NumeroCaixa(c.Desconto), NumeroCaixa(c.AliqIPI)));
}

void SairCaixaPis(TCaixasTributoEntrada &c)
{
    c.VlPis = TextoCaixa(CalcularValorPorValorEntrada(NumeroCaixa(c.Qtde), NumeroCaixa(c.PautaPis), NumeroCaixa(c.Valor),
                                                      NumeroCaixa(c.Desconto), NumeroCaixa(c.AliqPis)));
}

void SairCaixaCofins(TCaixasTributoEntrada &c)
{
    c.VlCofins = TextoCaixa(CalcularValorPorValorEntrada(NumeroCaixa(c.Qtde), NumeroCaixa(c.PautaCofins), NumeroCaixa(c.Valor),
                                                         NumeroCaixa(c.Desconto), NumeroCaixa(c.AliqCofins)));
}
