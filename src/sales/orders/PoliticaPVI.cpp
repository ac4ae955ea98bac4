/*
 * Computes the money figures of one order item and reads the numbers typed into its fields. The
 * free functions hold most of the rounding and zero guards, and the item struct works on its own
 * fields. The edit-coupling class stores the value seen on entry, so an AoEntrar call must come
 * before the matching Alterado question. AplicarDescontoQuantidade finds a tier through
 * FaixaDaQuantidade and keeps its state between calls in ValoresVendaItem.
 */
#include "sales/orders/PoliticaPVI.h"

Decimal TPoliticaPVI::ValorUnitario() const
{
    return divisor > Decimal(0) ? venda / divisor : venda;
}

Decimal TPoliticaPVI::PercentualDesconto() const
{
    return PercentualAplicado(tabela, venda);
}

Decimal TPoliticaPVI::ValorST() const
{
    return quantidade > Decimal(0) ? st : Decimal();
}

Decimal TPoliticaPVI::ValorIPI() const
{
    return quantidade > Decimal(0) ? ipi : Decimal();
}

Decimal TPoliticaPVI::ValorFinalItem() const
{
    return venda * quantidade + ValorST() + ValorIPI();
}

Decimal TPoliticaPVI::ValorFinalUnitario() const
{
    // Guards the division below. With quantity 10, venda 5,00 and 2,00 of ST and IPI together, the
    // result is 5,20.
    if (quantidade <= Decimal(0)) return venda;
    return venda + (ValorST() + ValorIPI()) / quantidade;
}

Decimal ValorIPIItem(const Decimal &quantidade, const Decimal &venda, const Decimal &indice)
{
    // Only the final product is rounded: 1 x 2,70 x 0,05 = 0,135 gives 0,14, while 1 x 2,50 x 0,05
    // = 0,125 gives 0,12.
    return (quantidade * venda * indice).arredondadoPar(2);
}

Decimal PercentualAplicado(const Decimal &tabela, const Decimal &venda)
{
    if (tabela <= Decimal(0)) return Decimal();
    return ((tabela - venda) * Decimal(100) / tabela).arredondado(2);
}

Decimal VendaComDesconto(const Decimal &tabela, const Decimal &percentual)
{
    return (tabela - tabela * percentual / Decimal(100)).arredondado(2);
}

Decimal LerNumeroDigitado(const QString &texto)
{
    Decimal d;
    if (!Decimal::tentarLer(QStringView(texto).trimmed(), d)) return Decimal();
    return d;
}

bool LerValorDigitado(const QString &texto, int casas, long long limite, Decimal &valor)
{
    // Cleared first, so a refused text leaves 0 here and not the earlier value.
    valor = Decimal();
    if (texto.trimmed().isEmpty()) return true;
    Decimal lido;
    if (!Decimal::tentarLer(texto, lido) || lido.negativo()) return false;
    // Rounded before the limit test: with 2 places and a limit of 1000, 999,999 becomes 1000,00
    // and is refused.
    lido = lido.arredondado(casas);
    if (lido >= Decimal(limite)) return false;
    valor = lido;
    return true;
}

void TPoliticaCalculoEditValorDesc::AoEntrarValor(const QString &texto)
{
    m_valor = LerNumeroDigitado(texto);
}

void TPoliticaCalculoEditValorDesc::AoEntrarPercentual(const QString &texto)
{
    m_percentual = LerNumeroDigitado(texto);
}

bool TPoliticaCalculoEditValorDesc::ValorAlterado(const Decimal &base, const QString &texto) const
{
    // Compares numbers, not text, so "5" and "5,00" count as unchanged.
    return base > Decimal(0) && LerNumeroDigitado(texto) != m_valor;
}

bool TPoliticaCalculoEditValorDesc::PercentualAlterado(const Decimal &base, const QString &texto) const
{
    return base > Decimal(0) && LerNumeroDigitado(texto) != m_percentual;
}

const FaixaDescontoQtde *FaixaDaQuantidade(const std::vector<FaixaDescontoQtde> &faixas, const Decimal &quantidade)
{
    // the quantity cut to a whole number: 9,8 takes the tier that ends at 9
    const Decimal inteira = quantidade.truncado(0);
    for (const FaixaDescontoQtde &f : faixas)
        if (f.de <= inteira && f.ate >= inteira) return &f;
    return nullptr;
}

void AplicarDescontoQuantidade(const std::vector<FaixaDescontoQtde> &faixas, const Decimal &quantidade, const Decimal &precoProduto,
                               ValoresVendaItem &valores)
{
    // Rounds, then steps back if that went up: 9,8 gives 10, then 9.
    Decimal inteira = quantidade.arredondado(0);
    if (inteira > quantidade) inteira = inteira - Decimal(1);
    if (const FaixaDescontoQtde *f = FaixaDaQuantidade(faixas, inteira)) {
        if (f->valor > Decimal(0)) {
            valores.venda = f->valor.arredondado(2);
            valores.percAplicado = PercentualAplicado(precoProduto, valores.venda);
        } else {
            valores.percAplicado = f->taxa.arredondado(2);
            valores.venda = VendaComDesconto(precoProduto, f->taxa);
        }
        valores.faixa = f->codigo;
        valores.faixaAplicada = true;
        return;
    }
    // Only a price set by a tier is undone; without a tier before it, the current sale value
    // stays.
    if (valores.faixaAplicada) {
        valores.percAplicado = Decimal();
        valores.venda = precoProduto;
    }
    valores.faixaAplicada = false;
    valores.faixa = 0;
}
