/*
 * Prices, checks and stores the lines of a sales order. ContextoItemPedido reads the order's data
 * once, CarregarProdutoPedido prices a product and packaging for that context, ValidarItemPedido
 * judges what was typed and answers whether a discount request is needed, and
 * GravarLinhaItemPedido writes the line with that answer. The functions that change lines lock the
 * order's pv row first and call f_pv_totais at the end. Context and product are snapshots, so
 * after a change of customer, representative, plan or charge type both have to be loaded again.
 */
#include "sales/orders/ItemPedido.h"
#include "framework/business/ExpressoesEstoque.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/Sessao.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <utility>

namespace {

// The placeholders begin at :0, so this condition fits only a statement that binds order, company
// and sequence before anything else. Statements with earlier values write the condition out with
// their own numbers.
const QString kLinhaPedido = QStringLiteral("pvipvcod = :0 and pvipvempparcod = :1 and pviseq = :2");

// Only a capital S counts as yes, with or without blanks around it; any other text is no.
bool Sim(const QString &v) { return v.trimmed() == QLatin1String("S"); }

QVariant Numero(const Decimal &d) { return QVariant::fromValue(d); }

QString Texto2(const Decimal &d) { return d.paraTextoBR(2); }

} // namespace

// Value and quantity have to belong together: a repriced line passes its total with its whole
// quantity, while the product load asks the same server function for the price of one packaging
// with quantity 1.
Decimal STItemPedido(const TContextoItemPedido &ctx, int produto, const Decimal &valor, const Decimal &quantidade)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select frrstvlst from f_retornar_st(:0, :1, :2, cast(:3 as numeric), cast(:4 as numeric))"),
                                        {ctx.empresa, ctx.livro, produto, Numero(valor), Numero(quantidade)}));
}

// The field livro is worked out by the server from representative, customer and company together,
// so it goes out of date when any of the three changes. It then steers the price, the tax and the
// quantity discount searches.
TContextoItemPedido ContextoItemPedido(int pedido, int empresa)
{
    TContextoItemPedido c;
    auto q = AbrirConsulta(QStringLiteral("select pvcod, pvempparcod, coalesce(pvcliparcod, 0) as cli, coalesce(pvrcaparcod, 0) as rca, "
                                          "coalesce(pvplpgcod, 0) as plano, coalesce(pvtccod, 0) as tc, coalesce(pvcanal, '') as canal, "
                                          "coalesce(pvsta, '') as sta, coalesce(opnfsta, '') as opsta, coalesce(pvvldesc, 0) as vldesc, "
                                          "coalesce(f_retorna_livro(pvrcaparcod, pvcliparcod, pvempparcod), 0) as livro "
                                          "from pv left join opnf on opnfcod = pvopnfcod where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    // An unknown order raises nothing: the context comes back as constructed, without even the
    // number asked for, and it is for the caller to notice.
    if (q->vazia()) return c;
    c.empresa = empresa;
    c.pedido = pedido;
    c.cliente = q->inteiro(QStringLiteral("cli"));
    c.rca = q->inteiro(QStringLiteral("rca"));
    c.plano = q->inteiro(QStringLiteral("plano"));
    c.cobranca = q->inteiro(QStringLiteral("tc"));
    c.canal = q->texto(QStringLiteral("canal"));
    c.statusPedido = q->texto(QStringLiteral("sta"));
    // Trimmed because VerificarEstoqueLojas compares it exactly with "G", "C" and "GC"; a padded
    // value would match none of them and skip the store checks.
    c.statusOperacao = q->texto(QStringLiteral("opsta")).trimmed();
    c.descontoCabecalho = q->decimal(QStringLiteral("vldesc"));
    c.livro = q->inteiro(QStringLiteral("livro"));
    return c;
}

// A company without a conf row keeps the defaults of TConfItemPedido.
TConfItemPedido LerConfItemPedido(int empresa)
{
    TConfItemPedido c;
    auto q = AbrirConsulta(QStringLiteral("select confpvpermiteuverepetida, confusasolicitautorizdesc, conftravaprodutosemestoque, "
                                          "conftravaprodutosemestoquecont, conf_usa_cortes from conf where confempparcod = :0"),
                           empresa);
    if (!q->vazia()) {
        c.uveRepetida = Sim(q->texto(QStringLiteral("confpvpermiteuverepetida")));
        c.usaSolicitacao = Sim(q->texto(QStringLiteral("confusasolicitautorizdesc")));
        c.travaLoja1 = Sim(q->texto(QStringLiteral("conftravaprodutosemestoque")));
        c.travaLoja2 = Sim(q->texto(QStringLiteral("conftravaprodutosemestoquecont")));
        c.usaCortes = Sim(q->texto(QStringLiteral("conf_usa_cortes")));
    }
    // Unlike the other fields this is an action permission of the user, not a setting of the
    // company. ValidarItemPedido lets it override both the increase limit and the ordinary
    // discount limit.
    c.descontoMaximo = ModeloPrivAcaoUsuario::PermiteDescontoPvMax();
    return c;
}

// The product, its stock row in the company and its packaging come through inner joins. A product
// with no stock row there, or a packaging whose uvedispven is not 'S', is therefore reported just
// like one without a price: encontrado stays false.
TProdutoPedido CarregarProdutoPedido(const TContextoItemPedido &ctx, int produto, int embalagem)
{
    TProdutoPedido p;
    p.produto = produto;
    p.embalagem = embalagem;
    // one statement: the price row, its stock, tax and packaging data and the ST of one
    // packaging at the proposed value; values bind in the order they appear in the text
    auto q = AbrirConsulta(
        QStringLiteral(
            "select round(f.fprvltab, 2) as tab, f.fprpercdesctab, round(f.fprvlven, 2) as ven, f.fprpercdesc, f.fprpercaumtab, "
            "f.fprpromcod, f.fprmens, f.fprindicest, f.fprindiceipi, "
            "coalesce((select s.frrstvlst from f_retornar_st(:0, :1, f.fprprocod, round(f.fprvlven, 2), 1) s), 0) as st, "
            "round(") + ExpressaoEstoqueVendaSemNulos(QStringLiteral("e"), QStringLiteral("u")) + QStringLiteral(", 3) as disp, "
            "coalesce(u.uvedivunit, 1) as divisor, coalesce(nullif(u.uvemult, 0), 1) as mult, coalesce(e.estcustocompra, 0) as custocompra, "
            "coalesce(e.estcustoreal, 0) as custoreal, coalesce(f_gt_produto(:2, pr.procod, (select lpuf from lp where lpcod = :3)), 0) as gt, "
            "e.estcstpiscofinscod is not null as fed, pr.proncm, coalesce(e.estqtdecont, 0) as loja2, pr.proref, pr.prodes, m.marcasdes, "
            "coalesce(u.uvealtura, 0) * coalesce(u.uvelargura, 0) * coalesce(u.uveprofundidade, 0) as m3, coalesce(u.uvepesobruto, 0) as peso, "
            "coalesce(u.uvepermitirvendafracionada, 'N') as frac, coalesce(e.estcalcdebcred, 'S') as debcred, u.uvedes, u.uveun, pr.proembmaster, "
            "(select coalesce(sum(i.pviqtdeate), 0) from pvi i where i.pvipvcod = :4 and i.pvipvempparcod = :5 and i.pviprocod = pr.procod) as atend, "
            "(select munufsigla from cli join mun on muncod = climuncodent where cliparcod = :6) as uf "
            "from f_preco(:7, :8, :9, :10, :11, :12, null) f "
            "join pro pr on pr.procod = f.fprprocod "
            "join est e on e.estprocod = f.fprprocod and e.estempparcod = :13 "
            "join uve u on u.uvecod = f.fprembcod and u.uvedispven = 'S' "
            "left join marcas m on m.marcascod = pr.promarcascod "
            "where f.fprprocod = :14 and f.fprembcod = :15"),
        {ctx.empresa, ctx.livro, ctx.empresa, ctx.livro, ctx.pedido, ctx.empresa, ctx.cliente, ctx.livro, ctx.rca, ctx.cliente, ctx.plano,
         ctx.cobranca, QString::number(produto), ctx.empresa, produto, embalagem});
    // Product and packaging are already filled in on this exit, and everything else has its
    // default. Test encontrado before relying on a price or a stock figure.
    if (q->vazia()) return p;
    p.encontrado = true;
    p.tabela = q->decimal(QStringLiteral("tab"));
    p.percDescTabela = q->decimal(QStringLiteral("fprpercdesctab"));
    p.venda = q->decimal(QStringLiteral("ven"));
    p.preco = p.venda;
    p.percDesc = q->decimal(QStringLiteral("fprpercdesc"));
    p.percAum = q->decimal(QStringLiteral("fprpercaumtab"));
    p.promocao = q->inteiro(QStringLiteral("fprpromcod"));
    p.mensagem = q->texto(QStringLiteral("fprmens"));
    p.indiceST = q->decimal(QStringLiteral("fprindicest"));
    p.indiceIPI = q->decimal(QStringLiteral("fprindiceipi"));
    // This is the tax of one packaging at the proposed price. GravarLinhaItemPedido does not
    // multiply it; it asks the server again with the line's total and quantity, since the price
    // may have been changed by then.
    p.st = q->decimal(QStringLiteral("st"));
    p.disponivel = q->decimal(QStringLiteral("disp"));
    p.divisor = q->decimal(QStringLiteral("divisor"));
    // Null and zero both arrive as 1, so the multiplier can be used as a divisor.
    p.multiplicador = q->decimal(QStringLiteral("mult"));
    p.custoCompra = q->decimal(QStringLiteral("custocompra"));
    p.custoReal = q->decimal(QStringLiteral("custoreal"));
    p.tribEstadual = q->inteiro(QStringLiteral("gt")) > 0;
    p.tribFederal = q->valor(QStringLiteral("fed")).toBool();
    p.ncm = q->texto(QStringLiteral("proncm")).trimmed();
    // Looks at the raw value because an empty text would not tell whether the column was null.
    p.temNcm = !q->valor(QStringLiteral("proncm")).isNull();
    p.estoqueLoja2 = q->decimal(QStringLiteral("loja2"));
    p.referencia = q->texto(QStringLiteral("proref"));
    p.descricao = q->texto(QStringLiteral("prodes"));
    p.marca = q->texto(QStringLiteral("marcasdes"));
    p.metroCubico = q->decimal(QStringLiteral("m3"));
    p.pesoBruto = q->decimal(QStringLiteral("peso"));
    p.fracionada = Sim(q->texto(QStringLiteral("frac")));
    p.contaDebCred = Sim(q->texto(QStringLiteral("debcred")));
    p.embalagemDescricao = q->texto(QStringLiteral("uvedes"));
    p.unidade = q->texto(QStringLiteral("uveun"));
    p.master = q->texto(QStringLiteral("proembmaster"));
    // What this order already serves of the product, over all its lines and whatever their
    // packaging. The store stock check takes it off the need.
    p.atendidoPedido = q->decimal(QStringLiteral("atend"));
    p.ufCliente = q->texto(QStringLiteral("uf"));
    return p;
}

// Stops at the first thing lacking, in the order price, state tax, federal tax, NCM, so a product
// lacking several is reported one at a time. Each error names the field produto.
void VerificarProdutoPedido(const TProdutoPedido &p)
{
    if (!p.encontrado || p.venda.ehZero()) throw ErroItemPedido(QStringLiteral("Produto sem valor de venda."), QStringLiteral("produto"));
    if (!p.tribEstadual)
        throw ErroItemPedido(QStringLiteral("Produto sem Tributação ICMS.\r\nEstado :") + p.ufCliente + QStringLiteral("\r\nNCM:    ") + p.ncm,
                             QStringLiteral("produto"));
    if (!p.tribFederal) throw ErroItemPedido(QStringLiteral("Produto sem Tributação Federal."), QStringLiteral("produto"));
    if (!p.temNcm) throw ErroItemPedido(QStringLiteral("Produto sem NCM."), QStringLiteral("produto"));
}

// Returns a piece of SQL, not an answer. The query around it must call the product table pr, and
// parametro is the number of the placeholder that will carry the price list: 4 gives :4.
QString CondicaoProdutoDoLivro(int parametro)
{
    return QStringLiteral("exists (select 1 from preco pc where pc.precolpcod = :%1 and pc.precoprocod = pr.procod and pc.precovlvendaatual > 0)")
        .arg(parametro);
}

// An empty text, a code that is not a number and a search without result all return the default
// ProdutoLocalizado, so the caller sees one kind of "not found" and no exception.
ProdutoLocalizado LocalizarProdutoPedido(const TContextoItemPedido &ctx, BuscaProdutoPedido tipo, const QString &texto, bool soDoLivro)
{
    ProdutoLocalizado r;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return r;
    QString condicao;
    QVariant valor = t;
    switch (tipo) {
    case BuscaProdutoPedido::Codigo: {
        bool ok = false;
        // Fails for letters and also for a number too large for an int; neither reaches the
        // database.
        const int codigo = t.toInt(&ok);
        if (!ok) return r;
        condicao = QStringLiteral("pr.procod = :3");
        valor = codigo;
        break;
    }
    case BuscaProdutoPedido::Referencia: condicao = QStringLiteral("pr.proref = cast(:3 as varchar(254))"); break;
    // This condition falls on the packaging, so the count covers only packagings with that bar
    // code. A product sold by unit and by box gives n = 2 when searched by code, but 1 when only
    // the box carries the bar code read.
    case BuscaProdutoPedido::CodigoBarras: condicao = QStringLiteral("u.uvecodbar = cast(:3 as varchar(254))"); break;
    }
    // the representative's list of products, when it has one, limits the search
    const QString sql = QStringLiteral(
                            "select pr.procod, min(u.uvecod) as uvecod, count(*) as n from pro pr "
                            "join uve u on u.uveprocod = pr.procod and u.uvedispven = 'S' "
                            "join est e on e.estprocod = pr.procod and e.estempparcod = :0 and coalesce(e.estdispven, 'S') = 'S' "
                            "where (not exists (select 1 from rcapro where rcaprorcaparcod = :1) "
                            "       or exists (select 1 from rcapro where rcaprorcaparcod = :2 and rcaproprocod = pr.procod)) "
                            "and %1%2 group by pr.procod order by pr.procod limit 1")
                            .arg(condicao, soDoLivro ? QStringLiteral(" and ") + CondicaoProdutoDoLivro(4) : QString());
    // Positions matter: the representative is bound twice, for :1 and :2, the searched value is
    // :3, and the price list has to come fifth because CondicaoProdutoDoLivro was given 4.
    QVariantList valores{ctx.empresa, ctx.rca, ctx.rca, valor};
    if (soDoLivro) valores << ctx.livro;
    auto q = AbrirConsulta(sql, valores);
    if (q->vazia()) return r;
    // When several products share a reference, the query's order and limit leave the one with the
    // lowest code.
    r.produto = q->inteiro(QStringLiteral("procod"));
    r.embalagens = q->inteiro(QStringLiteral("n"));
    // The packaging is filled in only when there is no choice to make. With two or more,
    // embalagens tells the caller that one has to be picked.
    if (r.embalagens == 1) r.embalagem = q->inteiro(QStringLiteral("uvecod"));
    return r;
}

// In a rule, 0 for company, locality, plan, region or price list means it applies to all of them.
// The average term is a ceiling: a rule with 30 serves a plan of 28 days and not one of 45, and 0
// sets no ceiling. Both ends of the validity dates are included. For a customer without a cli row
// only rules open to every locality and region can match.
std::vector<FaixaDescontoQtde> FaixasDescontoQuantidade(const TContextoItemPedido &ctx, int produto, int embalagem)
{
    std::vector<FaixaDescontoQtde> faixas;
    auto q = AbrirConsulta(
        QStringLiteral("select dqcod, dqiqtde, dqiqtate, dqitaxa, dqivl from descqtde join descqtdei on dqcod = dqidqcod "
                       "left join cli on cliparcod = :0 left join loc on loccod = cli.cliloccod left join plpg on plpgcod = :1 "
                       "where dqprocod = :2 and dquvecod = :3 and dqsta = 'A' and current_date between dqdtini and dqdtfim "
                       "and (dqempparcod = 0 or dqempparcod = :4) and (dqloccod = 0 or dqloccod = cli.cliloccod) "
                       "and (dqplpgcod = 0 or dqplpgcod = :5) and (dqpraccod = 0 or dqpraccod = loc.locpraccod) "
                       "and (dqlpcod = 0 or dqlpcod = :6) and (dqatepzmedio = 0 or dqatepzmedio >= coalesce(plpg.plpgpzmedio, 0)) "
                       "order by dqiqtde, dqiqtate"),
        {ctx.cliente, ctx.plano, produto, embalagem, ctx.empresa, ctx.plano, ctx.livro});
    for (q->primeiro(); !q->eof(); q->proximo())
        faixas.push_back({q->inteiro(QStringLiteral("dqcod")), q->decimal(QStringLiteral("dqiqtde")), q->decimal(QStringLiteral("dqiqtate")),
                          q->decimal(QStringLiteral("dqitaxa")), q->decimal(QStringLiteral("dqivl"))});
    return faixas;
}

// The sign of percAplicado chooses the text. With a table price of 100.00, a permitted discount of
// 5 shows a minimum of 95.00, and a permitted increase of 10 shows a maximum of 110.00.
QString TextoLimitesDesconto(const TItemDigitado &item, const TProdutoPedido &p)
{
    const QString valores = QStringLiteral("Vl.Produto : ") + Texto2(item.tabela) + QStringLiteral("\r\nVl.Venda : ") + Texto2(item.venda);
    // An increase is held as a negative percentage and is shown without its sign.
    const Decimal aplicado = item.percAplicado < Decimal(0) ? -item.percAplicado : item.percAplicado;
    if (item.percAplicado >= Decimal(0))
        return QStringLiteral("\r\n%Desc.Permitido: ") + Texto2(p.percDesc) + QStringLiteral("\r\n%Desc.Aplicado : ") + Texto2(aplicado)
            + QStringLiteral("\r\n") + valores + QStringLiteral("\r\nVl.Mín : ")
            + Texto2(item.tabela * (Decimal(1) - p.percDesc / Decimal(100)));
    return QStringLiteral("\r\n%Aum.Permitido: ") + Texto2(p.percAum) + QStringLiteral("\r\n%Aum.Aplicado : ") + Texto2(aplicado)
        + QStringLiteral("\r\n") + valores + QStringLiteral("\r\nVl.Máx : ") + Texto2(item.tabela * (p.percAum / Decimal(100) + Decimal(1)));
}

namespace {

void VerificarEstoqueLojas(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const TProdutoPedido &p, const Decimal &qtde)
{
    // An order with status "AP" is not measured against stock, here or in ValidarQuantidade.
    if (ctx.statusPedido == QLatin1String("AP")) return;
    // What the order already serves is not needed a second time: with 4 served and 10 typed, only
    // 6 more have to be in stock.
    const Decimal necessidade = qtde - p.atendidoPedido;
    const QString op = ctx.statusOperacao;
    // The operation's status tells which stock counts: "G" the first, "C" the second, "GC" both,
    // and each only with its company setting on. Stock equal to the need passes.
    const bool loja1 = (op == QLatin1String("G") || op == QLatin1String("GC")) && conf.travaLoja1;
    const bool loja2 = (op == QLatin1String("C") || op == QLatin1String("GC")) && conf.travaLoja2;
    if (loja1 && p.disponivel < necessidade)
        throw ErroItemPedido(QStringLiteral("Estoque Loja I insuficiente \r\n(REGRA VERIFICAR ESTOQUE ATIVADA)."), QStringLiteral("quantidade"));
    if (loja2 && p.estoqueLoja2 < necessidade)
        throw ErroItemPedido(QStringLiteral("Estoque Loja II insuficiente \r\n(REGRA VERIFICAR ESTOQUE ATIVADA)."), QStringLiteral("quantidade"));
}

Decimal ValidarQuantidade(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const TItemDigitado &item, const TProdutoPedido &p)
{
    const QString texto = item.quantidadeTexto.trimmed();
    // The test is on the characters, not on the value: for a packaging not sold in fractions even
    // "3,0" is refused.
    if (!texto.isEmpty() && !p.fracionada && (texto.contains(QLatin1Char(',')) || texto.contains(QLatin1Char('.'))))
        throw ErroItemPedido(QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras nas vendas.\r\n"
                                            "Não é permitido inserir valores fracionados!\r\n"
                                            "Se você deseja trabalhar com quantidades fracionadas vá no cadastro de produtos e altere a opção: \r\n"
                                            "\"Vende quantidade fracionada.\" "),
                             QStringLiteral("quantidade"));
    // An empty text skips the reading and leaves the quantity at its initial zero, so it falls
    // into the same refusal as a typed zero.
    Decimal qtde;
    if (!texto.isEmpty() && !Decimal::tentarLer(QStringView(texto), qtde))
        throw ErroItemPedido(QStringLiteral("A quantidade deve ser maior que zero!"), QStringLiteral("quantidade"));
    if (qtde <= Decimal(0)) throw ErroItemPedido(QStringLiteral("A quantidade deve ser maior que zero!"), QStringLiteral("quantidade"));
    // With usaCortes on, a shortage does not refuse the item here. With it off, the stock has to
    // cover the whole quantity: 5 available accepts 5 and refuses 6.
    if (!conf.usaCortes && ctx.statusPedido != QLatin1String("AP")) {
        if (p.disponivel <= Decimal(0)) throw ErroItemPedido(QStringLiteral("Este produto precisa ter estoque!"), QStringLiteral("quantidade"));
        if (p.disponivel < qtde) throw ErroItemPedido(QStringLiteral("Estoque insuficiente!"), QStringLiteral("quantidade"));
    }
    return qtde;
}

// A plain read that holds nothing, so the figure is the balance of that moment and another session
// may move it afterwards.
Decimal SaldoFlexivelRCA(int rca)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select dc_saldo from f_calc_debcred(null, :0, null, null, null) where dc_rca_cod = :1"), {rca, rca}));
}

// Product, representative and customer all have to take part in the debit and credit account. The
// product's flag is tested first and spares the query when it is off. A null flag on the
// representative or the customer counts as no.
bool ContaDebCred(const TContextoItemPedido &ctx, const TProdutoPedido &p)
{
    return p.contaDebCred
        && ExisteRegistro(QStringLiteral("select 1 from rca join cli on cliparcod = :0 where rcaparcod = :1 "
                                         "and coalesce(rcausadebcred, 'N') = 'S' and coalesce(clicalcdebcred, 'N') = 'S'"),
                          {ctx.cliente, ctx.rca});
}

} // namespace

// Three outcomes: false lets the line be written as it is, true lets it be written together with a
// discount request, and an exception refuses it. The result has to be handed to the function that
// writes the line, as nothing is stored here. The order of the tests decides which message the
// user sees when several would apply.
bool ValidarItemPedido(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const TItemDigitado &item, const TProdutoPedido &p,
                       const std::vector<FaixaDescontoQtde> &faixas, const std::function<bool(const QString &)> &confirmar)
{
    if (item.produto <= 0) throw ErroItemPedido(QStringLiteral("Informe o produto."), QStringLiteral("produto"));
    if (item.embalagem <= 0) throw ErroItemPedido(QStringLiteral("Informe a embalagem de venda."), QStringLiteral("produto"));
    if (item.venda <= Decimal(0)) throw ErroItemPedido(QStringLiteral("Este produto está sem valor."), QStringLiteral("venda"));
    const Decimal qtdeLida = LerNumeroDigitado(item.quantidadeTexto);
    // flexible balance: what this item gives away within its limits, plus the header discount
    if (ContaDebCred(ctx, p) && item.faixa <= 0 && p.promocao <= 0 && item.percAplicado > Decimal(0)) {
        // Only a discount outside quantity tiers and promotions gets here. With a table price of
        // 10.00, a sale at 9.00, 20 units and a header discount of 5.00 the need is 1.00 * 20 +
        // 5.00 = 25.00; a balance of exactly 25.00 is enough.
        const Decimal necessidade = (item.tabela - item.venda) * qtdeLida + ctx.descontoCabecalho;
        if (necessidade > Decimal(0) && necessidade - SaldoFlexivelRCA(ctx.rca) > Decimal(0))
            throw ErroItemPedido(QStringLiteral("Saldo flexível insuficiente para incluir o item."), QStringLiteral("desconto"));
    }
    VerificarEstoqueLojas(ctx, conf, p, qtdeLida);
    const Decimal qtde = ValidarQuantidade(ctx, conf, item, p);
    // With a permitted increase of 5, an applied -5 passes and -8 is refused, unless the user
    // holds the maximum discount permission.
    if (!conf.descontoMaximo && item.percAplicado < Decimal(0) && -item.percAplicado > p.percAum)
        throw ErroItemPedido(QStringLiteral("Aumento não permitido.\r\n") + TextoLimitesDesconto(item, p), QStringLiteral("desconto"));
    // An item under a quantity tier is settled inside this block and never meets the product's own
    // discount limit below.
    if (item.faixa > 0) {
        // The tier is looked up again by the quantity, not by the one stored in item.faixa,
        // because the quantity may have changed since the tier was chosen.
        const FaixaDescontoQtde *f = FaixaDaQuantidade(faixas, qtde);
        if (!f) throw ErroItemPedido(QStringLiteral("Promoção Desconto por Quantidade informado, mas dados não foram encontrados."));
        // For a tier of 10 percent, 10 passes and 12 goes further: refused, or turned into a
        // request when the company uses them, without asking the user. A tier that has a fixed
        // value is not compared by percentage.
        if (f->valor <= Decimal(0) && f->taxa < item.percAplicado) {
            if (!conf.usaSolicitacao)
                throw ErroItemPedido(QStringLiteral("Promoção Desconto por Quantidade.\r\nDesconto informado maior que o desconto da promoção para essa quatidade.\r\n"
                                                    "Desconto informado   : ")
                                         + Texto2(item.percAplicado) + QStringLiteral("\r\nQuantidade informada : ") + qtde.paraTextoBR(0)
                                         + QStringLiteral("\r\nDesc/Qtde : de ") + f->de.paraTextoBR(0) + QStringLiteral(" à ") + f->ate.paraTextoBR(0)
                                         + QStringLiteral(" ") + Texto2(f->taxa) + QStringLiteral("% de desconto."),
                                     QStringLiteral("desconto"));
            return true;
        }
        return false;
    }
    // A discount equal to the permitted one is still within the limit. Increases, being negative,
    // leave here as well, since their limit was tested above.
    if (conf.descontoMaximo || item.percAplicado <= p.percDesc) return false;
    const TServicoAutorizacaoDesconto servico;
    // With no open request on the order, the user may ask for one for this item. The question is
    // put only when the company uses requests; otherwise, or when the answer is no, the item is
    // refused with its limits.
    if (servico.SolicitacaoPedidoEmAberto(ctx.pedido) <= 0) {
        if (conf.usaSolicitacao
            && confirmar(QStringLiteral("Não é possível inserir este item com o desconto informado.\r\n"
                                        "Gostaria de solicitar uma autorização de desconto para esse produto?")))
            return true;
        throw ErroItemPedido(QStringLiteral("Desconto não permitido.\r\n") + TextoLimitesDesconto(item, p), QStringLiteral("desconto"));
    }
    // With a request already open on the order, an item may go past its limit only if it is
    // already stored and its discount does not grow. Stored at 8.00, a typed 8.50 passes and 7.90
    // is refused. When the product and packaging have several lines, the first one sets the
    // measure.
    const Decimal armazenado = ValorDecimal(SelecionarValor(
        QStringLiteral("select pvivlven from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviprocod = :2 and pviuvecod = :3 order by pviseq limit 1"),
        {ctx.pedido, ctx.empresa, item.produto, item.embalagem}));
    // An item not yet on the order finds no stored price, reads as zero and is refused here.
    if (armazenado <= Decimal(0))
        throw ErroItemPedido(QStringLiteral("Não é permitido dar um desconto no item maior que o permtido se o pedido já possui requisição de desconto para o cabeçalho"),
                             QStringLiteral("desconto"));
    if (armazenado > item.venda)
        throw ErroItemPedido(QStringLiteral("Não é permitido dar um desconto maior que o existente para esse item se o pedido já possui requisição de desconto para o cabeçalho"),
                             QStringLiteral("desconto"));
    return false;
}

namespace {

// The sequence of the line of this product and packaging (0: a new line) and the next free
// sequence of the order, in one statement: with repetition on, only the given sequence counts.
std::pair<int, int> SequenciasLinhaPedido(const TContextoItemPedido &ctx, const TConfItemPedido &conf, int produto, int embalagem, int sequencia)
{
    QVariantList valores;
    QString existente;
    // Without repetition, product and packaging identify the line and the given sequence is
    // ignored, so typing a product again rewrites its line.
    if (!conf.uveRepetida) {
        existente = QStringLiteral("min(pviseq) filter (where pviprocod = :0 and pviuvecod = :1)");
        valores = {produto, embalagem};
    } else if (sequencia > 0) {
        existente = QStringLiteral("min(pviseq) filter (where pviprocod = :0 and pviuvecod = :1 and pviseq = :2)");
        valores = {produto, embalagem, sequencia};
    } else {
        // With repetition on and no sequence given there is nothing to look for: the null becomes
        // 0 and the line is new.
        existente = QStringLiteral("cast(null as integer)");
    }
    // The branches above bind two, three or no values, so the order and the company take the next
    // numbers: after three values they are :3 and :4.
    const int n = int(valores.size());
    valores << ctx.pedido << ctx.empresa;
    auto q = AbrirConsulta(QStringLiteral("select coalesce(") + existente + QStringLiteral(", 0) as existente, coalesce(max(pviseq), 0) + 1 as proxima "
                                                                                         "from pvi where pvipvcod = :%1 and pvipvempparcod = :%2")
                               .arg(n)
                               .arg(n + 1),
                           valores);
    // Aggregates without a group by return one row even for an order without lines, here 0 and 1,
    // so no test for an empty result is needed. The next sequence follows the highest one and
    // leaves gaps alone: 1, 2 and 5 give 6.
    return {q->inteiro(QStringLiteral("existente")), q->inteiro(QStringLiteral("proxima"))};
}

} // namespace

// Takes no lock, so the answer may be overtaken by another writer. GravarLinhaItemPedido does not
// rely on it and searches again while holding the order.
int SequenciaItemExistente(const TContextoItemPedido &ctx, const TConfItemPedido &conf, int produto, int embalagem, int sequencia)
{
    return SequenciasLinhaPedido(ctx, conf, produto, embalagem, sequencia).first;
}

// Has to run inside a transaction of the caller, since the row lock it takes lasts only until that
// transaction ends. It repeats none of the checks: the item must have passed ValidarItemPedido,
// whose answer is solicitarAutorizacao. Returns the sequence written, new or existing.
int GravarLinhaItemPedido(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const TItemDigitado &item, const TProdutoPedido &p,
                          bool solicitarAutorizacao)
{
    const Decimal qtde = LerNumeroDigitado(item.quantidadeTexto);
    // Rounded once here, and this figure serves both as the stored total and as the base of the
    // line's ST: 1.25 at 3.33 makes 4.1625 and is kept as 4.16.
    const Decimal total = (qtde * item.venda).arredondado(2);
    // the order is held while its lines change: two writers never pick the same sequence (the
    // lock is a statement of its own, so the next one reads the lines the other writer left)
    ExecutarComando(QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 for update"), {ctx.pedido, ctx.empresa});
    const auto [existente, proxima] = SequenciasLinhaPedido(ctx, conf, item.produto, item.embalagem, item.sequencia);
    const bool nova = existente <= 0;
    const int seq = nova ? proxima : existente;
    const Decimal ipi = ValorIPIItem(qtde, item.venda, p.indiceIPI);
    // the debit/credit base is the table price unless the line holds a tier and a promotion
    const Decimal base = p.contaDebCred && !(item.faixa != 0 && p.promocao != 0) ? item.tabela : item.venda;
    // A customer order number that is not a whole number, or is left empty, does not stop the
    // save; the line gets 0.
    bool ok = false;
    const int pedidoCliente = item.pedidoCliente.trimmed().toInt(&ok);
    // the line whole in one statement, its ST from the server on the line's value and quantity
    const QVariantList dados{p.embalagemDescricao, p.unidade, item.infAdicional.left(254), Numero(p.multiplicador), Numero(p.metroCubico * qtde),
                             ok ? pedidoCliente : 0, Numero(qtde), Numero(qtde), Numero(qtde), Numero(item.tabela), Numero(item.venda),
                             Numero(total), ctx.empresa, ctx.livro, item.produto, Numero(total), Numero(qtde), Numero(ipi), Numero(p.custoCompra),
                             Numero(p.custoReal), item.faixa, p.promocao, Numero(p.percDesc), Numero(base), ctx.canal};
    // These expressions have to follow both the order of dados and that of the columns below. The
    // counts differ: :12 to :16 are all arguments of the one ST expression, so 25 values fill 21
    // columns, and whatever a statement adds starts at :25.
    const QString valoresLinha = QStringLiteral(
        "cast(:0 as text), cast(:1 as text), cast(:2 as text), cast(:3 as numeric), cast(:4 as numeric), cast(:5 as integer), cast(:6 as numeric), "
        "cast(:7 as numeric), cast(:8 as numeric), cast(:9 as numeric), cast(:10 as numeric), cast(:11 as numeric), "
        "(select frrstvlst from f_retornar_st(:12, :13, :14, cast(:15 as numeric), cast(:16 as numeric))), cast(:17 as numeric), cast(:18 as numeric), "
        "cast(:19 as numeric), cast(:20 as integer), cast(:21 as integer), cast(:22 as numeric), cast(:23 as numeric), cast(:24 as text)");
    // The typed quantity goes into pviqtde, pviqtdeate and pviqtdeatecar alike, so rewriting a
    // line also sets its served quantities back to the full amount.
    const QString colunasLinha = QStringLiteral("pviuvedes, pviuveun, pviinfadprod, pviuvemult, pvimetrocubico, pvipedcli, pviqtde, pviqtdeate, "
                                                "pviqtdeatecar, pvivltab, pvivlven, pvivltotal, pvivlst, pvivlipi, pvicustocompra, pvicustoreal, "
                                                "pvidescqtdecod, pvipromcod, pvidescflex, pvibasedebcred, pvicanal");
    QVariantList valores = dados;
    if (nova) {
        // The order here is that of :25 to :30 in the insert, which differs from the order used by
        // the update.
        valores << ctx.empresa << ctx.pedido << item.produto << item.embalagem << seq << ParceiroUsuarioLogado;
        ExecutarComando(QStringLiteral("insert into pvi (") + colunasLinha
                            + QStringLiteral(", pvipvempparcod, pvipvcod, pviprocod, pviuvecod, pviseq, pvicadusuparcod, pvicadhorario) "
                                             "select ")
                            + valoresLinha
                            + QStringLiteral(", cast(:25 as integer), cast(:26 as integer), cast(:27 as integer), cast(:28 as integer), "
                                             "cast(:29 as integer), cast(:30 as integer), now()"),
                        valores);
    } else {
        // Bound as :25 to :28, with the user first. An update leaves the line's key and its
        // creation user and time as they were and sets only the change fields.
        valores << ParceiroUsuarioLogado << ctx.pedido << ctx.empresa << seq;
        ExecutarComando(QStringLiteral("update pvi set (") + colunasLinha + QStringLiteral(", pvialtusuparcod, pvialthorario) = (select ") + valoresLinha
                            + QStringLiteral(", cast(:25 as integer), now()) where pvipvcod = :26 and pvipvempparcod = :27 and pviseq = :28"),
                        valores);
    }
    // the product's financial and book costs of the moment
    ExecutarComando(QStringLiteral("update pvi set pvivcfi = round(coalesce(e.estcfi, 0), 2), pvivccb = round(coalesce(e.estccb, 0), 2) "
                                   "from est e where e.estprocod = pvi.pviprocod and e.estempparcod = pvi.pvipvempparcod "
                                   "and pvi.pvipvcod = :0 and pvi.pvipvempparcod = :1 and pvi.pviseq = :2"),
                    {ctx.pedido, ctx.empresa, seq});
    const TServicoAutorizacaoDesconto servico;
    // a rewritten line drops the request it had; a new one is filed when the user asked
    if (solicitarAutorizacao) {
        servico.SolicitarAutorizacaoItem(ctx.pedido, item.produto, seq, p.percDesc, item.percAplicado);
    } else {
        ExecutarComando(QStringLiteral("delete from descpv where descpvpvcod = :0 and descpvtipo = 'I' and descpvpviprocod = :1 and descpvpviseq = :2"),
                        {ctx.pedido, item.produto, seq});
    }
    // Comes after all changes to the line, when its values, tax and costs are final. The deletion
    // and the repricing of lines end with the same call.
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), ctx.pedido);
    return seq;
}

// GravarLinhaItemPedido in a transaction of its own, for a caller that saves a single item. A
// caller that already holds a transaction and the checks can use the line function directly.
int GravarItemPedido(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const TItemDigitado &item, const TProdutoPedido &p,
                     bool solicitarAutorizacao)
{
    TTransacaoAtomica transacao;
    const int seq = GravarLinhaItemPedido(ctx, conf, item, p, solicitarAutorizacao);
    transacao.confirmar();
    return seq;
}

void ExcluirItemPedido(const TContextoItemPedido &ctx, int sequencia)
{
    TTransacaoAtomica transacao;
    ExecutarComando(QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 for update"), {ctx.pedido, ctx.empresa});
    // The product is read first because the discount request is found by product and sequence
    // together, and after the delete the line could no longer tell it.
    const int produto = ValorInteiro(SelecionarValor(QStringLiteral("select pviprocod from pvi where ") + kLinhaPedido, {ctx.pedido, ctx.empresa, sequencia}));
    // A sequence that is not on the order ends here without an error; nothing has been changed,
    // only the row lock was taken. The remaining lines of an order keep their sequences after a
    // deletion.
    if (produto <= 0) return;
    ExecutarComando(QStringLiteral("delete from descpv where descpvpvcod = :0 and descpvtipo = 'I' and descpvpviprocod = :1 and descpvpviseq = :2"),
                    {ctx.pedido, produto, sequencia});
    ExecutarComando(QStringLiteral("delete from pvi where ") + kLinhaPedido, {ctx.pedido, ctx.empresa, sequencia});
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), ctx.pedido);
    transacao.confirmar();
}

// Reprices the stored lines for the conditions in ctx. Plan, charge type, customer and price list
// are taken from it and not read from the order, so the caller has to pass a context that already
// holds the new ones. Quantities stay; only table price, sale price, total, ST and IPI are
// rewritten.
void RecalcularPrecosItens(const TContextoItemPedido &ctx)
{
    TTransacaoAtomica transacao;
    ExecutarComando(QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 for update"), {ctx.pedido, ctx.empresa});
    auto q = AbrirConsulta(QStringLiteral("select pviseq, pviprocod, pviuvecod, pviqtde, coalesce(pvivltab, 0) as tab, pvivlven from pvi "
                                          "where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq"),
                           {ctx.pedido, ctx.empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int produto = q->inteiro(QStringLiteral("pviprocod"));
        const int embalagem = q->inteiro(QStringLiteral("pviuvecod"));
        const Decimal qtde = q->decimal(QStringLiteral("pviqtde"));
        const Decimal t0 = q->decimal(QStringLiteral("tab"));
        const Decimal v0 = q->decimal(QStringLiteral("pvivlven"));
        auto preco = AbrirConsulta(QStringLiteral("select round(fprvltab, 2) as tab, fprindiceipi from f_preco(:0, :1, :2, :3, :4, :5, null) "
                                                  "where fprprocod = :6 and fprembcod = :7"),
                                   {ctx.livro, ctx.rca, ctx.cliente, ctx.plano, ctx.cobranca, QString::number(produto), produto, embalagem});
        if (preco->vazia()) continue;   // no price under the new plan: the line keeps its own
        // Example: a line stored with a table price of 50.00 and sold at 45.00 carries a discount
        // of 5 / 50 = 0.1. With a new table price of 60.00 it goes to 54.00, and a line sold above
        // the table keeps its increase in the same way.
        const Decimal tab = preco->decimal(QStringLiteral("tab"));
        // the line keeps its discount percentage; without a stored table price it keeps its value
        const Decimal venda = t0 > Decimal(0) ? (tab * (Decimal(1) - (t0 - v0) / t0)).arredondado(2) : v0;
        // Computed from the rounded price, so that quantity times the stored price agrees with the
        // stored total.
        const Decimal total = (qtde * venda).arredondado(2);
        ExecutarComando(QStringLiteral("update pvi set pvivltab = cast(:0 as numeric), pvivlven = cast(:1 as numeric), pvivltotal = cast(:2 as numeric), "
                                       "pvivlst = cast(:3 as numeric), pvivlipi = cast(:4 as numeric) where ")
                            + QStringLiteral("pvipvcod = :5 and pvipvempparcod = :6 and pviseq = :7"),
                        {Numero(tab), Numero(venda), Numero(total), Numero(STItemPedido(ctx, produto, total, qtde)),
                         Numero(ValorIPIItem(qtde, venda, preco->decimal(QStringLiteral("fprindiceipi")))), ctx.pedido, ctx.empresa,
                         q->inteiro(QStringLiteral("pviseq"))});
    }
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), ctx.pedido);
    transacao.confirmar();
}

// Reaches only promotions that a line of this order uses, that carry exactly this description and
// that begin and end on the same day; other promotions on the lines are left as they are. It opens
// no transaction of its own.
int AtualizarPromocoesDescontoEspecial(int pedido, int empresa, int plano, int cobranca)
{
    // A plan or charge type of 0 is written as null, through an empty QVariant that still has the
    // type int, so the column never receives the code 0.
    return ExecutarComando(QStringLiteral("update promocao set promplpgcod = :0, promtccod = :1 where trim(promdes) = '(DESCONTO ESPECIAL)' "
                                          "and promdtini::date = promdtfim::date and promcod in (select pvipromcod from pvi "
                                          "where pvipvcod = :2 and pvipvempparcod = :3 and coalesce(pvipromcod, 0) > 0)"),
                           {plano > 0 ? QVariant(plano) : QVariant(QMetaType(QMetaType::Int)),
                            cobranca > 0 ? QVariant(cobranca) : QVariant(QMetaType(QMetaType::Int)), pedido, empresa});
}

// Weighs the ordered quantity, not the served one: 10 packagings of 2.5 and 4 of 1 give 29. A line
// whose packaging or weight is missing adds nothing, and an order without lines weighs 0.
Decimal PesoPedido(int pedido, int empresa)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(coalesce(u.uvepesobruto, 0) * i.pviqtde), 0) from pvi i "
                                                       "left join uve u on u.uvecod = i.pviuvecod where i.pvipvcod = :0 and i.pvipvempparcod = :1"),
                                        {pedido, empresa}));
}

// The captions are compared exactly, dot included. Any other text, "Pro." among them, means a
// search by code.
BuscaProdutoPedido ModoBuscaProduto(const QString &legenda)
{
    return legenda == QLatin1String("Ref.")    ? BuscaProdutoPedido::Referencia
           : legenda == QLatin1String("C.B.") ? BuscaProdutoPedido::CodigoBarras
                                               : BuscaProdutoPedido::Codigo;
}

// Goes round "Pro.", "Ref.", "C.B." and back to "Pro."; an unknown caption also returns to the
// start. The texts must stay equal to those ModoBuscaProduto compares.
QString ProximaLegendaBuscaProduto(const QString &legenda)
{
    return legenda == QLatin1String("Pro.") ? QStringLiteral("Ref.") : legenda == QLatin1String("Ref.") ? QStringLiteral("C.B.") : QStringLiteral("Pro.");
}

// Tests the conditions of a price one after another and names the first one missing; errors about
// product and packaging also carry the field produto. The text returned is the message f_preco
// gave when the product was loaded.
QString TextoOrigemPreco(const TContextoItemPedido &ctx, const TProdutoPedido &p)
{
    if (ctx.rca <= 0) throw ErroItemPedido(QStringLiteral("Selecione o RCA."));
    if (ctx.cliente <= 0) throw ErroItemPedido(QStringLiteral("Selecione o Cliente."));
    if (ctx.plano <= 0) throw ErroItemPedido(QStringLiteral("Selecione o plano de pagamento."));
    if (!p.encontrado || p.produto <= 0) throw ErroItemPedido(QStringLiteral("Selecione o Produto."), QStringLiteral("produto"));
    if (p.embalagem <= 0) throw ErroItemPedido(QStringLiteral("Selecione a Embalagem."), QStringLiteral("produto"));
    return p.mensagem;
}

QString TextoFaixasDescontoQtde(const std::vector<FaixaDescontoQtde> &faixas)
{
    if (faixas.empty()) return QStringLiteral("Nenhum desconto por quantidade encontrado para esse produto.");
    // a quantity as a plain number: no thousands mark, no trailing zeros
    const auto numero = [](const Decimal &d) {
        // Four fixed places put a comma in the text, and that comma stops the removal of zeros:
        // 100 becomes "100,0000", then "100," and at last "100", while 2.5 ends as "2,5".
        QString t = d.paraTextoBR(4, false);
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char(','))) t.chop(1);
        return t;
    };
    QString texto;
    // Every tier starts with its own line break, so the text can be put straight after a heading.
    // The tiers appear in the order received, which FaixasDescontoQuantidade sorts by starting
    // quantity.
    for (const FaixaDescontoQtde &f : faixas)
        texto += QStringLiteral("\r\n de ") + numero(f.de) + QStringLiteral(" à ") + numero(f.ate)
                 + QStringLiteral(" quantidades => ") + FormatarNumero(QStringLiteral("#,##0.00"), f.taxa) + QStringLiteral("% de desconto ");
    return texto;
}
