/*
 * Loads in one query what a purchase needs to know of a product, and simulates sale prices from
 * the pricing inputs found there. CarregarDadosProduto fills TDadosProdutoCompra, whose politica
 * part is the input PercentualSTPCompra and SimularPreco work on, the latter with another real
 * cost in place of the stored one. CarregarCreditoPisCofins stands apart and answers with a single
 * percentage. Both queries take the company from EmpresaAtual.
 */
#include "purchasing/orders/DadosProdutoCompra.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

// The one-row x names the two parameters so that each is bound once though used in several places.
// Of the company's price books the lowest lpcod is taken, and the state falls back from lpuf to
// the company's municipality when the book has none or there is no book. That state goes to
// f_gt_produto, which picks the tax group.
TDadosProdutoCompra CarregarDadosProduto(int produto)
{
    TDadosProdutoCompra d;
    // the company's price book: the first one of the company
    auto c = AbrirConsulta(QStringLiteral(
        "with x as (select :0::integer as emp, :1::integer as pro), "
        "l as (select lpcod, lpdes, coalesce(nullif(lpuf, ''), m.munufsigla) uf from x join emp em on em.empparcod = x.emp "
        "             join par pe on pe.parcod = em.empparcod left join mun m on m.muncod = pe.parmuncod "
        "             left join lp on lp.lpempparcod = em.empparcod order by lpcod limit 1) "
        "select coalesce(p.proncm, '') proncm, e.estcustoreal, e.estcustocompra, "
        "       coalesce(g.gtcod, 0) gtcod, coalesce(g.gtdes, '') gtdes, coalesce(g.gtaliqefet, 0) gtaliqefet, "
        "       coalesce(g.gtcstcod, '') gtcstcod, coalesce(g.gtpercredbc, 0) gtpercredbc, "
        "       coalesce(c.cstpiscofins_aliq_pis, 0) aliqpis, coalesce(c.cstpiscofins_aliq_cofins, 0) aliqcofins, "
        "       coalesce(em.emppercirpj, 0) irpj, coalesce(em.empperccsll, 0) csll, coalesce(em.emppercdespfixa, 0) despfixa, "
        "       l.lpcod, coalesce(l.lpdes, '') lpdes, coalesce(l2.lppercfrete, 0) lppercfrete, pr.precoprocod, "
        "       coalesce(pr.precoperccom, 0) precoperccom, coalesce(pr.precoperccomercial, 0) precoperccomercial, "
        "       coalesce(pr.precomargideal, 0) precomargideal, coalesce(pr.precovlvendafuturo, 0) precovlvendafuturo, "
        "       coalesce(pr.precovlvendaatual, 0) precovlvendaatual "
        "  from x join pro p on p.procod = x.pro join est e on e.estprocod = p.procod and e.estempparcod = x.emp "
        "  join emp em on em.empparcod = e.estempparcod "
        "  left join l on true left join lp l2 on l2.lpcod = l.lpcod "
        "  left join preco pr on pr.precoprocod = p.procod and pr.precolpcod = l.lpcod "
        "  left join cstpiscofins c on c.cstpiscofins_cod = e.estcstpiscofinscod and c.cstpiscofins_regtribcod = em.empregtribcod "
        "  left join gt g on g.gtcod = f_gt_produto(e.estempparcod, p.procod, l.uf)"),
                           {EmpresaAtual, produto});
    // The stock table is an inner join, so a product without a row there gives no line and
    // encontrado stays false.
    if (c->vazia()) return d;
    d.encontrado = true;
    d.ncm = c->texto(QStringLiteral("proncm"));
    if (c->inteiro(QStringLiteral("gtcod")) > 0)
        d.tributacao = QStringLiteral("%1 - %2").arg(c->inteiro(QStringLiteral("gtcod"))).arg(c->texto(QStringLiteral("gtdes")));
    d.aliquota = c->decimal(QStringLiteral("gtaliqefet"));
    d.cst = c->texto(QStringLiteral("gtcstcod"));
    d.reducao = c->decimal(QStringLiteral("gtpercredbc"));
    d.custoReal = c->decimal(QStringLiteral("estcustoreal"));
    d.custoCompra = c->decimal(QStringLiteral("estcustocompra"));
    // lpcod comes without coalesce so that null can mean no price book.
    if (!c->nulo(QStringLiteral("lpcod")))
        d.livro = QStringLiteral("%1 - %2").arg(c->inteiro(QStringLiteral("lpcod"))).arg(c->texto(QStringLiteral("lpdes")));
    // The price columns read 0 both for a missing price row and for stored zeros; a null key tells
    // the two apart.
    d.temPreco = !c->nulo(QStringLiteral("precoprocod"));
    // A reference into d, so the assignments below fill the result itself.
    TEntradaPoliticaPreco &e = d.politica;
    e.CustoContabil = d.custoReal;
    e.PercComissao = c->decimal(QStringLiteral("precoperccom"));
    e.PercFrete = c->decimal(QStringLiteral("lppercfrete"));
    e.PercComercial = c->decimal(QStringLiteral("precoperccomercial"));
    e.AliqICMS = d.aliquota;
    e.AliqPIS = c->decimal(QStringLiteral("aliqpis"));
    e.AliqCOFINS = c->decimal(QStringLiteral("aliqcofins"));
    e.PercIRPJ = c->decimal(QStringLiteral("irpj"));
    e.PercCSLL = c->decimal(QStringLiteral("csll"));
    e.PercDespesaFixa = c->decimal(QStringLiteral("despfixa"));
    e.MargemIdeal = c->decimal(QStringLiteral("precomargideal"));
    e.PrecoFuturo = c->decimal(QStringLiteral("precovlvendafuturo"));
    e.PrecoAtual = c->decimal(QStringLiteral("precovlvendaatual"));
    return d;
}

// The parts are percentage points and are simply added: 1.65 + 7.60 + 3 + 2 + 0 + 18 + 10 = 42.25.
// IRPJ, CSLL and the ideal margin are left out.
Decimal PercentualSTPCompra(const TEntradaPoliticaPreco &e)
{
    return e.AliqPIS + e.AliqCOFINS + e.PercComissao + e.PercFrete + e.PercComercial + e.AliqICMS + e.PercDespesaFixa;
}

TSimulacaoPreco SimularPreco(const TEntradaPoliticaPreco &e, const Decimal &custoReal)
{
    // Works on a copy, so the caller's inputs keep their own cost. A load of 42.25 with an ideal
    // margin of 57.75 reaches 100 and returns the default result without calling the price model.
    TEntradaPoliticaPreco x = e;
    x.CustoContabil = custoReal;
    TSimulacaoPreco s;
    // STP + ideal margin of 100 % or more: no price carries them
    if (PercentualSTPCompra(x) + x.MargemIdeal >= Decimal(100)) return s;
    const TResultadoPoliticaPreco r = CalcularPoliticaPrecoRegistrada(x);
    s.pmz = r.ValorPMZ;
    s.margem = r.MargemAtual;
    s.precoIdeal = r.PrecoIdeal;
    return s;
}

// The operation's own rates count when its flag is "S", for example 1.65 + 7.60 = 9.25. Otherwise
// the product's CST is followed through cstpiscofins_cstcompra to a second row of the same regime;
// a missing link or a null rate on that row makes the credit 0.
Decimal CarregarCreditoPisCofins(int operacao, int produto)
{
    return ValorDecimal(SelecionarValor(
        // each value once, in the order bound
        QStringLiteral("select case when o.opnfpiscofins = 'S' then coalesce(o.opnfpis, 0) + coalesce(o.opnfcofins, 0) "
                       "            else coalesce((select c2.cstpiscofins_aliq_pis + c2.cstpiscofins_aliq_cofins "
                       "                             from est e join emp em on em.empparcod = e.estempparcod "
                       "                             join cstpiscofins c on c.cstpiscofins_cod = e.estcstpiscofinscod "
                       "                                                and c.cstpiscofins_regtribcod = em.empregtribcod "
                       "                             join cstpiscofins c2 on c2.cstpiscofins_cod = c.cstpiscofins_cstcompra "
                       "                                                 and c2.cstpiscofins_regtribcod = em.empregtribcod "
                       "                            where e.estprocod = x.pro and e.estempparcod = x.emp), 0) end "
                       "  from (select :0::integer as op, :1::integer as pro, :2::integer as emp) x join opnf o on o.opnfcod = x.op"),
        {operacao, produto, EmpresaAtual}));
}
