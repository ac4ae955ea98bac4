/*
 * Finds which price column, book and promotion gave an order item its price, and explains it in
 * text for the user. The column lookups prefer what is agreed with the customer (clipp) over the
 * plan's own column, and GravarColunasPrecoPedido stores the outcome on the order.
 * JustificarPrecoItem queries the book's origin, the base price and f_preco in turn, and builds
 * its text from them. The remaining functions format quantities, test discounts against their
 * limits and read the available stock.
 */
#include "sales/orders/RegrasPrecoPedido.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/orders/ItemPedido.h"

namespace {
QString Valor(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }
} // namespace

int ColunaPrecoPlano(int cliente, int plano)
{
    // The customer's column for the plan comes first, then the plan's own, then 0. The nullif
    // makes a clipp column of 0 count as not set: clipp 7 over plan 4 gives 7, clipp 0 gives 4.
    // The plan is bound twice, once for each subselect.
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce((select nullif(clippclpcod, 0) from clipp where clippppcod = :0 "
                                                       "and clippcliparcod = :1), (select ppclpcod from pp where ppcod = :2), 0)"),
                                        {plano, cliente, plano}));
}

ColunaProrrogacao ColunaProrrogacaoPlano(int cliente, int plano, int livro)
{
    // Column and extension are chosen separately, so the column may come from clipp and the
    // extension from the book's lpclp row. That lpclp row is matched by the plan's own column, not
    // by a column taken from clipp. The select starts at pp, so a plan without a row there gives 0
    // for both.
    const QVariantList r = SelecionarValor(QStringLiteral("select coalesce(nullif(c.clippclpcod, 0), l.lpclpclpcod, pp.ppclpcod, 0), "
                                                          "coalesce(nullif(c.clippprorrog, 0), l.lpclpprorrog, 0) from pp "
                                                          "left join clipp c on c.clippppcod = pp.ppcod and c.clippcliparcod = :0 "
                                                          "left join lpclp l on l.lpclpclpcod = pp.ppclpcod and l.lpclplpcod = :1 "
                                                          "where pp.ppcod = :2"),
                                           {cliente, livro, plano})
                               .toList();
    ColunaProrrogacao c;
    c.coluna = ValorInteiro(r.value(0));
    c.prorrogacao = ValorInteiro(r.value(1));
    return c;
}

void GravarColunasPrecoPedido(int empresa, int pedido)
{
    const QVariantList pv = SelecionarValor(QStringLiteral("select coalesce(pvcliparcod, 0), coalesce(pvplpgcod, 0), "
                                                           "coalesce(f_retorna_livro(pvrcaparcod, pvcliparcod, pvempparcod), 0), "
                                                           "coalesce((select ppclpcod from pp where ppcod = pvplpgcod), 0) "
                                                           "from pv where pvcod = :0 and pvempparcod = :1"),
                                            {pedido, empresa})
                                .toList();
    if (pv.isEmpty()) return;
    // pvclpcod keeps the plan's own column, while pvclpcodate gets the one that takes effect for
    // this customer and book. They differ when clipp overrides the plan: plan 4 and clipp 7 store
    // 4 and 7.
    const int colunaPlano = ValorInteiro(pv.value(3));
    const ColunaProrrogacao c = ColunaProrrogacaoPlano(ValorInteiro(pv.value(0)), ValorInteiro(pv.value(1)), ValorInteiro(pv.value(2)));
    if (c.coluna != 0)
        ExecutarComando(QStringLiteral("update pv set pvclpcod = :0, pvclpcodate = :1, pvclippprorrog = :2 where pvcod = :3 and pvempparcod = :4"),
                        {colunaPlano, c.coluna, c.prorrogacao, pedido, empresa});
    else
        ExecutarComando(QStringLiteral("update pv set pvclpcod = :0, pvclpcodate = :1 where pvcod = :2 and pvempparcod = :3"),
                        {colunaPlano, colunaPlano, pedido, empresa});
}

JustificativaPreco JustificarPrecoItem(const TContextoItemPedido &ctx, int produto, int embalagem)
{
    JustificativaPreco j;
    // Without a book there is nothing to explain, and the texts stay empty.
    if (ctx.livro <= 0) return j;
    // where the book came from: the step of the rule that chose it (f_retorna_livro_origem,
    // f_livro_do_cliente_origem), so the book named is the book the order priced with
    auto origem = AbrirConsulta(QStringLiteral("select lp.lpcod, lp.lpdes, coalesce((select pardes from par where parcod = :0), '') as rcades, "
                                               "coalesce((select pardes from par where parcod = :1), '') as pardes, "
                                               "coalesce(c.cliloccod, 0) as loc, coalesce(l.locdes, '') as locdes, "
                                               "coalesce((select o.passo from f_retorna_livro_origem(:2, :3, :4) o where o.livro = lp.lpcod), "
                                               "(select o.passo from f_livro_do_cliente_origem(:5, :6) o where o.livro = lp.lpcod), 2) as passo "
                                               "from lp left join cli c on c.cliparcod = :7 left join loc l on l.loccod = c.cliloccod where lp.lpcod = :8"),
                                {ctx.rca, ctx.cliente, ctx.rca, ctx.cliente, ctx.empresa > 0 ? QVariant(ctx.empresa) : QVariant(), ctx.cliente,
                                 ctx.empresa > 0 ? QVariant(ctx.empresa) : QVariant(), ctx.cliente, ctx.livro});
    const QString livro = QString::number(ctx.livro) + QStringLiteral(" - ") + origem->texto(QStringLiteral("lpdes"));
    const int passo = origem->inteiro(QStringLiteral("passo"));
    // Step 0 names the rep, step 3 the locality, and any other step the customer.
    if (passo == 0)
        j.livro = QStringLiteral("Livro especial ") + livro + QStringLiteral(" obtido através do RCA ") + QString::number(ctx.rca) + QStringLiteral(" - ")
                  + origem->texto(QStringLiteral("rcades")) + QStringLiteral("\r\n");
    else
        j.livro = passo != 3
                      ? QStringLiteral("Livro ") + livro + QStringLiteral(" obtido através do Cliente ") + QString::number(ctx.cliente) + QStringLiteral(" - ")
                            + origem->texto(QStringLiteral("pardes")) + QStringLiteral("\r\n")
                      : QStringLiteral("Livro ") + livro + QStringLiteral(" obtido através da Localidade ") + QString::number(origem->inteiro(QStringLiteral("loc")))
                            + QStringLiteral(" - ") + origem->texto(QStringLiteral("locdes")) + QStringLiteral("\r\n");
    j.livro += ctx.canal == QLatin1String("TL")   ? QStringLiteral("Canal : Telemarketing. \r\n")
               : ctx.canal == QLatin1String("BL") ? QStringLiteral("Canal : Balcão. \r\n")
                                                  : QStringLiteral("Canal : Força de Vendas. \r\n");
    // The book holds the price of one unit, and the packaging multiplies it and applies its
    // percentage difference: 2,50 x 12 with a difference of -10 gives 27,00.
    auto base = AbrirConsulta(QStringLiteral("select round(pr.precovlvendaatual * u.uvemult * (1 + coalesce(u.uvepercdifpreco, 0) / 100), 2) as preco, "
                                             "u.uvemult, coalesce(u.uvepercdifpreco, 0) as dif from preco pr join uve u on u.uveprocod = pr.precoprocod and u.uvecod = :0 "
                                             "where pr.precolpcod = :1 and pr.precoprocod = :2"),
                              {embalagem, ctx.livro, produto});
    j.livro += QStringLiteral("Preço obtido no livro: ") + Valor(base->decimal(QStringLiteral("preco"))) + QStringLiteral("\r\n\r\n");
    // Built once because both the promotion text and the column text use it. The number is shown
    // unformatted, so its decimal point is turned into a comma here.
    const QString multiplicador = QStringLiteral("Multiplicador: ") + base->decimal(QStringLiteral("uvemult")).paraTexto().replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral("\r\n");

    // f_preco takes the product as text and is then filtered to this product and packaging. Its
    // promotion code decides which of the two explanations follows.
    auto preco = AbrirConsulta(QStringLiteral("select f.fprvltab, f.fprvlven, f.fprpromcod, coalesce(pm.promdes, '') as promdes "
                                              "from f_preco(:0, :1, :2, :3, :4, :5, null) f left join promocao pm on pm.promcod = f.fprpromcod "
                                              "where f.fprprocod = :6 and f.fprembcod = :7"),
                               {ctx.livro, ctx.rca, ctx.cliente, ctx.plano, ctx.cobranca, QString::number(produto), produto, embalagem});
    Decimal final;
    if (!preco->vazia() && preco->inteiro(QStringLiteral("fprpromcod")) > 0) {
        final = preco->decimal(QStringLiteral("fprvlven"));
        // the promotion's discount on the packaging's book price, as it was charged
        const Decimal livro = base->vazia() ? Decimal() : base->decimal(QStringLiteral("preco"));
        // Worked back from the two prices, so it matches what was charged: a book price of 27,00
        // and a promotion price of 24,30 give 10,00. Without a positive book price it is 0, which
        // avoids dividing by zero.
        const Decimal desconto = livro > Decimal() ? ((Decimal(1) - final / livro) * Decimal(100)).arredondado(2) : Decimal();
        j.promocao = QStringLiteral("Promoção encontrada: ") + QString::number(preco->inteiro(QStringLiteral("fprpromcod"))) + QStringLiteral(" - ")
                     + preco->texto(QStringLiteral("promdes")) + QStringLiteral("\r\n") + multiplicador + QStringLiteral("Perc. Dif. Embalagem: ")
                     + Valor(base->vazia() ? Decimal() : base->decimal(QStringLiteral("dif"))) + QStringLiteral("\r\n")
                     + QStringLiteral("Perc. Desc. Promoção: ") + Valor(desconto) + QStringLiteral("\r\n")
                     + QStringLiteral("Preço obtido na Promoção: ") + Valor(final) + QStringLiteral("\r\n");
    } else {
        // the column's price (table value); the final price is what the order charges
        final = preco->vazia() ? Decimal() : preco->decimal(QStringLiteral("fprvltab"));
        const Decimal cobrado = preco->vazia() ? Decimal() : preco->decimal(QStringLiteral("fprvlven"));
        const int coluna = ColunaPrecoPlano(ctx.cliente, ctx.plano);
        // With no column for the plan, the column text and the warning stay empty and only the
        // book and the final price are shown.
        if (coluna > 0) {
            auto c = AbrirConsulta(QStringLiteral("select coalesce((select clpdes from clp where clpcod = :0), '') as clpdes, "
                                                  "coalesce((select ppdes from pp where ppcod = :1), '') as ppdes, "
                                                  "exists (select 1 from clipp where clippcliparcod = :2 and clippppcod = :3 "
                                                  "and coalesce(clippclpcod, 0) > 0) as especial, "
                                                  "coalesce((select pardes from par where parcod = :4), '') as cliente, "
                                                  "exists (select 1 from lpclp where lpclplpcod = :5 and lpclpclpcod = :6) as mapeada"),
                                   {coluna, ctx.plano, ctx.cliente, ctx.plano, ctx.cliente, ctx.livro, coluna});
            const QString plano = QString::number(ctx.plano) + QStringLiteral(" - ") + c->texto(QStringLiteral("ppdes"));
            j.coluna = QStringLiteral("Coluna ") + QString::number(coluna) + QStringLiteral(" - ") + c->texto(QStringLiteral("clpdes"))
                       + (c->logico(QStringLiteral("especial")) ? QStringLiteral(" obtida através do Plano especial ") + plano + QStringLiteral(" do Cliente ")
                                                                      + QString::number(ctx.cliente) + QStringLiteral(" - ") + c->texto(QStringLiteral("cliente"))
                                                                : QStringLiteral(" obtida através do Plano ") + plano)
                       + QStringLiteral("\r\n") + multiplicador + QStringLiteral("Preço obtido na coluna: ") + Valor(final) + QStringLiteral("\r\n");
            // Only a notice that the book has no lpclp row for this column; the explanation is
            // still returned in full.
            if (!c->logico(QStringLiteral("mapeada")))
                j.informacao = QStringLiteral("A coluna ") + QString::number(coluna) + QStringLiteral(" utilizada pelo plano não foi encontrada no livro: ")
                               + QString::number(ctx.livro) + QStringLiteral("\r\nOs preços podem aparecer zerados.");
        }
        // Must come after the column text, which still needs the table value.
        final = cobrado;
    }
    j.preco = QStringLiteral("Preço Final: ") + Valor(final);
    return j;
}

QString FormatoQuantidadeGrade(int empresa)
{
    const bool fracionada =
        ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_qtde_frac from conf where confempparcod = :0"), empresa)) == QLatin1String("S");
    // TextoQuantidadeEdit compares this exact string to tell whole from fractional quantities, so
    // the two functions must change together.
    return fracionada ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
}

QString TextoQuantidadeEdit(int empresa, const Decimal &quantidade)
{
    const QString formato = FormatoQuantidadeGrade(empresa);
    // A negative quantity is shown as zero, with or without decimals to suit the company's
    // setting.
    if (quantidade < Decimal()) return formato == QLatin1String("#,##0") ? QStringLiteral("0") : QStringLiteral("0,00");
    // Whole quantities drop the thousands separator in the edit, so 1234 appears as "1234";
    // fractional ones keep the grid's format.
    return FormatarNumero(formato == QLatin1String("#,##0") ? QStringLiteral("#0") : formato, quantidade);
}

// A discount equal to the limit passes, and with aplica false any discount does.
bool DescontoPermitido(bool aplica, const Decimal &desconto, const Decimal &limite) { return !(aplica && desconto > limite); }

bool DescontoDentroLimite(int cliente, int plano, int livro, int produto, const Decimal &desconto, const Decimal &limitePlanoEspecial,
                          const Decimal &limite1, const Decimal &limite2, const Decimal &limiteCliente, bool usaLimiteCliente)
{
    // A clipp row for this customer and plan settles the matter alone: the product's, the general
    // and the customer's limits are then not looked at, even if they are higher.
    if (ExisteRegistro(QStringLiteral("select 1 from clipp where clippcliparcod = :0 and clippppcod = :1"), {cliente, plano}))
        return desconto <= limitePlanoEspecial;
    Decimal maximo = ValorDecimal(
        SelecionarValor(QStringLiteral("select coalesce(max(precopercdesc), 0) from preco where precolpcod = :0 and precoprocod = :1"), {livro, produto}));
    // The highest limit wins, not the strictest. With 5 on the product, 8 and 3 in the two limits
    // and 10 for the customer, the maximum is 10 when usaLimiteCliente is set and 8 otherwise, so
    // a discount of 9 passes only in the first case.
    for (const Decimal &l : {limite1, limite2})
        if (l > maximo) maximo = l;
    if (usaLimiteCliente && limiteCliente > maximo) maximo = limiteCliente;
    return desconto <= maximo;
}

Decimal QuantidadeDisponivelProduto(const QString &statusOperacao, const QString &tipoOperacao, int produto, int embalagem, int empresa)
{
    // f_qtdedisp takes its arguments in another order than this function: product, packaging and
    // company first, then the operation's status and type. A null result is read as 0.
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(f_qtdedisp(:0, :1, :2, :3, :4), 0)"),
                                        {produto, embalagem, empresa, statusOperacao, tipoOperacao}));
}

// There is no where clause, so the flag is set on the conf row of every company, not just the
// current one.
void MarcarPrecisaRefazer() { ExecutarComando(QStringLiteral("update conf set conf_precisa_refazer = 'S'")); }
