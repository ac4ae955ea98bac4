/*
 * Reads what a basket order needs to know about its customer and about the price of one product,
 * and returns both as plain structs. Each function resolves the price book with f_livro_do_cliente
 * from the same customer and company pair, so the book shown in the header and the one used for
 * pricing agree. Nothing is written or kept between calls. When the main query finds no row the
 * struct comes back with its defaults, and codigo 0 or encontrado false is how a caller tells.
 */
#include "desk/ClienteCesta.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "sales/orders/RegrasPrazoCredito.h"

TClienteCesta LerClienteCesta(int cliente, int empresa)
{
    TClienteCesta c;
    // The clitcseq = 1 test sits in the join and not in a where, so a customer without charge
    // types still returns a row, with cobranca 0. The same goes for a missing plan.
    auto q = AbrirConsulta(QStringLiteral("select pardes, coalesce(clibloq, 'N') as clibloq, coalesce(parcnpjcpf, '') as parcnpjcpf, "
                                          "coalesce(parfan, '') as parfan, coalesce(clitctccod, 0) as clitctccod, coalesce(tcdes, '') as tcdes, "
                                          "coalesce(cli_plano_pagamento, 0) as plano, coalesce(plpgdes, '') as plpgdes, coalesce(clilim, 0) as clilim "
                                          "from par join cli on cliparcod = :0 and cliparcod = parcod "
                                          "left join clitc on clitcseq = 1 and clitccliparcod = cliparcod "
                                          "left join tc on clitctccod = tccod "
                                          "left join plpg on cli_plano_pagamento = plpgcod"),
                           cliente);
    // par and cli are joined inner, so a party that has no customer row ends here too, with codigo
    // still 0.
    if (q->vazia()) return c;
    c.codigo = cliente;
    c.nome = q->texto(QStringLiteral("pardes"));
    c.bloqueado = q->texto(QStringLiteral("clibloq")).trimmed() == QLatin1String("S");
    c.documento = FormatarCPFCNPJ(q->texto(QStringLiteral("parcnpjcpf")));
    c.fantasia = q->texto(QStringLiteral("parfan"));
    c.cobranca = q->inteiro(QStringLiteral("clitctccod"));
    c.cobrancaDes = q->texto(QStringLiteral("tcdes"));
    c.plano = q->inteiro(QStringLiteral("plano"));
    c.planoDes = q->texto(QStringLiteral("plpgdes"));
    c.limite = q->decimal(QStringLiteral("clilim"));
    c.disponivel = CreditoDisponivel(cliente, 0);
    c.livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(cast(:0 as integer), cast(:1 as integer))"), {cliente, empresa}));
    c.livroDes = ValorTexto(SelecionarValor(QStringLiteral("select lpdes from lp where lpcod = :0"), c.livro));
    return c;
}

TPrecoCesta PrecoProdutoCesta(int empresa, int rca, int cliente, int plano, int cobranca, int produto, int embalagem)
{
    TPrecoCesta p;
    // The book comes first because f_preco takes it as its first argument.
    const int livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(cast(:0 as integer), cast(:1 as integer))"), {cliente, empresa}));
    // The available stock is counted in packages: 130 in estqtde with 10 blocked and uvemult 12
    // gives (130 - 10) / 12 = 10. A product without a stock row in the company, or a packaging
    // whose uvedispven is not 'S', yields no row at all. produto is bound twice, as text for
    // f_preco and again for the filter.
    auto q = AbrirConsulta(
        QStringLiteral("select round(fprvltab,2) as vltab2, fprpercdesctab, round(fprvlven,2) as vlven, fprpercdesc, fprpercaumtab, fprpromcod, fprmens, "
                       "coalesce((estqtde-coalesce(estqtdebloq,0)-coalesce(estqtderes,0)-coalesce(estqtdediverg,0)-coalesce(estqtdepend,0)),0)/uvemult as estqtdedisp, "
                       "uvedivunit, uvemult, coalesce(estcustocompra, 0) as estcustocompra, coalesce(estcustoreal, 0) as estcustoreal, fprvltab, "
                       "coalesce(appsigla, '') as appsigla, uvedes, uveun, coalesce(uvepesobruto, 0) as uvepesobruto "
                       "from pro join est on procod = estprocod and estempparcod = :0 "
                       "join uve on procod = uveprocod and uvedispven = 'S' "
                       "left join app on estappcod = appcod "
                       "join f_preco(:1, :2, :3, :4, :5, cast(:6 as text), null) as preco on procod = fprprocod and uvecod = fprembcod "
                       "where fprprocod = :7 and fprembcod = :8"),
        {empresa, livro, rca, cliente, plano, cobranca, produto, produto, embalagem});
    if (q->vazia()) return p;
    p.encontrado = true;
    // The table price is read unrounded while the sale price is the column rounded to two places:
    // 3.456 stays 3.456 here but arrives as 3.46 in valorVenda.
    p.valorTabela = q->decimal(QStringLiteral("fprvltab"));
    p.valorVenda = q->decimal(QStringLiteral("vlven"));
    p.percDesc = q->decimal(QStringLiteral("fprpercdesc"));
    p.percAum = q->decimal(QStringLiteral("fprpercaumtab"));
    p.promocao = q->inteiro(QStringLiteral("fprpromcod"));
    p.mensagem = q->texto(QStringLiteral("fprmens"));
    p.estoque = q->decimal(QStringLiteral("estqtdedisp"));
    p.divisor = q->decimal(QStringLiteral("uvedivunit"));
    p.multiplicador = q->decimal(QStringLiteral("uvemult"));
    p.custoCompra = q->decimal(QStringLiteral("estcustocompra"));
    p.custoReal = q->decimal(QStringLiteral("estcustoreal"));
    p.sigla = q->texto(QStringLiteral("appsigla")).trimmed();
    p.embalagemDes = q->texto(QStringLiteral("uvedes"));
    p.unidade = q->texto(QStringLiteral("uveun"));
    p.pesoBruto = q->decimal(QStringLiteral("uvepesobruto"));
    return p;
}
