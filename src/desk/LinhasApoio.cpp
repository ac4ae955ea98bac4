/*
 * Works on the order lines in memory: prices, totals, the spread of an order discount, repricing
 * and the checks of a typed line. Both discount entries turn what was typed into an amount and a
 * rate, hand them to one spreading routine that rewrites the sale values, and return totals
 * recomputed from the changed lines. Table prices stay fixed during a discount, and only a plan
 * change replaces them. A refusal is thrown as ErroLinhaApoio before any line is touched. The
 * database is read for the discount limits and for the last two checks of a typed line.
 */
#include "desk/LinhasApoio.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/text/TextoParaValor.h"

namespace {

Decimal Cem() { return Decimal(100); }

} // namespace

Decimal TLinhaApoio::valorUnitario() const
{
    // A multiplier of zero or less gives 0 instead of a division. Otherwise a packaging of 12 sold
    // at 25.00 gives 2.08 per unit.
    if (multiplicador <= Decimal(0)) return Decimal();
    return (venda / multiplicador).arredondado(2);
}

Decimal TLinhaApoio::descontoPercentual() const
{
    // The rate is taken over the table price, so 100.00 sold at 80.00 gives 20. A line without a
    // table price has no base and reports 0.
    if (tabela <= Decimal(0)) return Decimal();
    return ((tabela - venda) / tabela * Cem()).arredondado(2);
}

TotaisApoio CalcularTotaisApoio(const std::vector<TLinhaApoio> &linhas)
{
    TotaisApoio t;
    for (const TLinhaApoio &l : linhas) {
        // Each line is rounded to cents before it is added, so the totals equal the sum of the
        // line values at two decimals. DistribuirDescontoApoio rounds in the same way, which keeps
        // its target comparable with these totals.
        t.tabela += (l.quantidade * l.tabela).arredondado(2);
        t.pedido += (l.quantidade * l.venda).arredondado(2);
    }
    // The percentage here is over the sale total, unlike the line's own rate: table 100.00 and
    // sale 90.00 give a discount of 10.00 and 11.11 %. With a sale total of zero both discount
    // fields stay 0, whatever the table total is.
    if (!t.pedido.ehZero()) {
        t.desconto = t.tabela - t.pedido;
        t.percentual = (t.desconto / t.pedido * Cem()).arredondado(2);
    }
    return t;
}

void DistribuirDescontoApoio(std::vector<TLinhaApoio> &linhas, const Decimal &desconto, const Decimal &percentual)
{
    if (linhas.empty()) return;
    Decimal tabela;
    for (const TLinhaApoio &l : linhas) tabela += (l.quantidade * l.tabela).arredondado(2);
    const Decimal alvo = tabela - desconto;
    Decimal soma;
    for (TLinhaApoio &l : linhas) {
        // The sale value restarts from the table price, so applying a second discount replaces the
        // first and does not compound with it.
        l.venda = (l.tabela - l.tabela * percentual / Cem()).arredondado(2);
        soma += (l.quantidade * l.venda).arredondado(2);
    }
    TLinhaApoio &primeira = linhas.front();
    // Two lines of quantity 1 at 3.33 with 10 % become 3.00 each, 6.00 together, while the target
    // is 6.66 - 0.67 = 5.99; the first line drops to 2.99. The difference is divided by the
    // quantity because it corrects a unit value, hence the test for a quantity above zero.
    if (soma != alvo && primeira.quantidade > Decimal(0)) primeira.venda = (primeira.venda + (alvo - soma) / primeira.quantidade).arredondado(2);
}

TotaisApoio AplicarPercentualDescontoApoio(std::vector<TLinhaApoio> &linhas, const Decimal &percentual)
{
    if (percentual >= Cem()) throw ErroLinhaApoio(QStringLiteral("Só é possível conceder um desconto menor que 100%"), QStringLiteral("percentual"));
    // An order without lines gives zero totals here, whereas a typed amount on an empty order is
    // refused by AplicarValorDescontoApoio.
    if (linhas.empty()) return {};
    const Decimal tabela = CalcularTotaisApoio(linhas).tabela;
    DistribuirDescontoApoio(linhas, (percentual * tabela / Cem()).arredondado(2), percentual);
    return CalcularTotaisApoio(linhas);
}

TotaisApoio AplicarValorDescontoApoio(std::vector<TLinhaApoio> &linhas, const Decimal &desconto)
{
    if (linhas.empty()) throw ErroLinhaApoio(QStringLiteral("Não há nenhum valor a ser descontado"), QStringLiteral("desconto"));
    const Decimal tabela = CalcularTotaisApoio(linhas).tabela;
    // A discount equal to the table value is refused too. For a discount of zero or more this also
    // keeps the divisor of the rate below above zero.
    if (!(tabela > desconto))
        throw ErroLinhaApoio(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), QStringLiteral("desconto"));
    DistribuirDescontoApoio(linhas, desconto, desconto / tabela * Cem());
    return CalcularTotaisApoio(linhas);
}

TotaisApoio RecalcularPlanoApoio(std::vector<TLinhaApoio> &linhas, const std::vector<Decimal> &precos)
{
    // Prices are matched to lines by position. Lines beyond the end of precos keep the prices they
    // had.
    for (std::size_t i = 0; i < linhas.size() && i < precos.size(); ++i) {
        TLinhaApoio &l = linhas[i];
        // The old rate must be taken before the table price is overwritten. A line at 100.00 sold
        // at 90.00 carries 10 %, so a new price of 120.00 sells at 108.00; a line without a table
        // price gets rate 0 and sells at the new price.
        const Decimal taxa = l.tabela > Decimal(0) ? (l.tabela - l.venda) / l.tabela * Cem() : Decimal();
        l.tabela = precos[i];
        l.venda = (precos[i] - precos[i] * taxa / Cem()).arredondado(2);
    }
    return CalcularTotaisApoio(linhas);
}

int IndiceLinhaApoio(const std::vector<TLinhaApoio> &linhas, int produto, int embalagem)
{
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].produto == produto && linhas[i].embalagem == embalagem) return static_cast<int>(i);
    return -1;
}

void GuardarLinhaApoio(std::vector<TLinhaApoio> &linhas, const TLinhaApoio &linha)
{
    const int i = IndiceLinhaApoio(linhas, linha.produto, linha.embalagem);
    // The whole line is replaced, quantity included, and nothing is added to the old one. It keeps
    // its position, which matters because the first line absorbs the discount's rounding.
    if (i >= 0) linhas[static_cast<std::size_t>(i)] = linha;
    else linhas.push_back(linha);
}

TLimitesDescontoApoio LerLimitesDescontoApoio(int usuario, int rcaPedido, const Decimal &percProduto)
{
    TLimitesDescontoApoio l;
    l.produto = percProduto;
    // One SELECT brings the three rates as a list, read back by position. The operator's code is
    // bound twice: once to find the user, once to find the same person as representative. A
    // missing or null rate counts as 0.
    const QVariantList v = SelecionarValor(QStringLiteral("select coalesce((select usu_desconto from usu where usufunparcod = :0 limit 1), 0), "
                                                          "coalesce((select crdesc from cr join rca on crcod = rcacrcod where rcaparcod = :1), 0), "
                                                          "coalesce((select crdesc from cr join rca on crcod = rcacrcod where rcaparcod = :2), 0)"),
                                           {usuario, rcaPedido, usuario})
                               .toList();
    l.usuario = ValorDecimal(v.value(0));
    l.rcaPedido = ValorDecimal(v.value(1));
    l.rcaLogado = ValorDecimal(v.value(2));
    return l;
}

bool DescontoPermitidoApoio(const Decimal &desconto, const TLimitesDescontoApoio &l)
{
    // The operator's own limit, when above zero, decides alone, even if it is the lowest: with 5
    // for the operator and 10 for the product, 7 is refused. Otherwise the highest of the other
    // three limits applies.
    if (l.usuario > Decimal(0)) return desconto <= l.usuario;
    Decimal teto = l.produto;
    if (l.rcaPedido > teto) teto = l.rcaPedido;
    if (l.rcaLogado > teto) teto = l.rcaLogado;
    return desconto <= teto;
}

void ValidarLinhaApoio(int empresa, int rca, const TLinhaDigitadaApoio &d, const TLimitesDescontoApoio &limites)
{
    if (d.produto <= 0) throw ErroLinhaApoio(QStringLiteral("Informe o produto."), QStringLiteral("produto"));
    if (d.embalagem <= 0) throw ErroLinhaApoio(QStringLiteral("Informe a embalagem de venda."), QStringLiteral("produto"));
    if (!(d.valorUnitario > Decimal(0)))
        throw ErroLinhaApoio(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."), QStringLiteral("produto"));
    if (d.vendaTexto.trimmed().isEmpty() && d.descontoTexto.trimmed().isEmpty())
        throw ErroLinhaApoio(QStringLiteral("Informe o valor ou o desconto do produto."), QStringLiteral("venda"));
    if (!(TextoParaValor(d.quantidadeTexto) > Decimal(0)))
        throw ErroLinhaApoio(QStringLiteral("A quantidade deve ser maior que zero!"), QStringLiteral("quantidade"));
    if (!DescontoPermitidoApoio(TextoParaValor(d.descontoTexto), limites))
        throw ErroLinhaApoio(QStringLiteral("Desconto não permitido."), QStringLiteral("desconto"));
    // The commission row links the representative's category with the product's category in this
    // company. Only its existence is tested, so a configured commission of zero passes.
    if (!ExisteRegistro(QStringLiteral("select crceperccom from rca join crce on rcaparcod = :0 and crcecrcod = rcacrcod "
                                       "join est on estprocod = :1 and crcececod = estcecod and crceempparcod = :2 and estempparcod = :3"),
                        {rca, d.produto, empresa, empresa}))
        throw ErroLinhaApoio(QStringLiteral("Este produto não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste produto!"),
                             QStringLiteral("produto"));
    // Both tax groups must be filled; null counts as zero, and one missing group is enough to
    // refuse the product.
    if (!ExisteRegistro(QStringLiteral("select 1 from est where estprocod = :0 and estempparcod = :1 "
                                       "and coalesce(estgtcode, 0) <> 0 and coalesce(estgtcodi, 0) <> 0"),
                        {d.produto, empresa}))
        throw ErroLinhaApoio(QStringLiteral("Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!"), QStringLiteral("produto"));
}

