/*
 * Builds, prices and checks a cash-and-carry order held in memory in a TPedidoVarejo, reading its
 * rules and defaults from the database. NovoPedidoVarejo fills the header from the configuration;
 * AdicionarItemVarejo then prices a product in the context of that header, checks it and stores it
 * through GuardarItemVarejo. The header discounts rewrite the sale prices of the items, and each
 * change of items or prices ends by recomputing p.desconto as subtotal less total. Company,
 * customer and price book have to be set before items are priced, since the price context is taken
 * from them. Refusals are raised as ErroPVVarejo, in most cases naming the field concerned.
 */
#include "counter/varejo/PedidoVarejo.h"

#include "framework/calendar/PrazosParcelas.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PoliticaPVI.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/RegrasPrecoPedido.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The value is trimmed so that a padded column still matches; anything but a capital "S" counts as
// no.
bool SimVarejo(const QString &t) { return t.trimmed() == QLatin1String("S"); }

// Confirms that a configured code still exists by reading it back. A code of 0 or less means none
// is configured and costs no query; callers take a result of 0 or less as the signal to try their
// next default.
int CodigoExistenteVarejo(const QString &sql, int codigo)
{
    if (codigo <= 0) return 0;
    return ValorInteiro(SelecionarValor(sql, codigo));
}

// every sale price from its list price less the percentage; the first item takes the cents
// the rounding missed, so that the items add up to subtotal - valor
void RatearDescontoVarejo(TPedidoVarejo &p, const Decimal &valor, const Decimal &percentual)
{
    Decimal soma;
    for (TItemVarejo &i : p.itens) {
        i.venda = (i.tabela - i.tabela * percentual / Decimal(100)).arredondado(4);
        soma += (i.venda * i.quantidade).arredondado(2);
    }
    const Decimal alvo = p.subtotal() - valor;
    // The missing cents belong to the whole line, so they are divided by the quantity before being
    // added to the unit price; an item with quantity zero is left alone because of that division.
    if (!p.itens.empty() && soma != alvo && !p.itens.front().quantidade.ehZero())
        p.itens.front().venda = ((alvo - soma) / p.itens.front().quantidade + p.itens.front().venda).arredondado(4);
    // Taken from the rounded lines and not from the amount asked for, so the header discount
    // agrees with what the items really add up to.
    p.desconto = p.subtotal() - p.total();
}

} // namespace

// Each column is coalesced in the query, so a null flag reads as "N" and a null code as 0, which
// the order's defaults treat as not configured.
TConfVarejo LerConfVarejo(int empresa)
{
    TConfVarejo c;
    c.empresa = empresa;
    auto q = AbrirConsulta(
        QStringLiteral("select coalesce(conf_ecf_usa_gaveta, 'N') as gaveta, coalesce(conftravaprodutosemestoque, 'N') as trava, "
                       "coalesce(conf_efetiva_pvvarejo, 'N') as efetiva, coalesce(conf_usa_qtde_frac, 'N') as frac, "
                       "coalesce(confsubpvap, 'N') as orc, coalesce(conf_pv_altera_rca, 'N') as altrca, "
                       "coalesce(conf_apel_obrig_pvvarejo, 'N') as apelido, coalesce(conf_critica_deb_cred, 'N') as debcred, "
                       "coalesce(confimprascauto, 'N') as rasc, coalesce(confimpmapauto, 'N') as mapa, coalesce(confimpbolauto, 'N') as bol, "
                       "coalesce(conf_cli_pvvarejo, 0) as cli, coalesce(conf_rca_pvvarejo, 0) as rca, coalesce(conf_opnf_pvvarejo, 0) as opnf, "
                       "coalesce(conf_tc_pvvarejo, 0) as tc, coalesce(conf_pp_pvvarejo, 0) as pp, coalesce(conf_cx_pvvarejo, 0) as cx, "
                       "coalesce(conf_cestabasica, 'N') as cesta, coalesce(conf_pv_permite_alterar_caixa, 'N') as altcx, coalesce(conf_pvvarejo_tc_disp, 0) as tcdisp, "
                       "coalesce(conf_sug_desc_pvi, 'N') as sugere, coalesce(conf_lay_col_disp_pvi, 0) as layout "
                       "from conf where confempparcod = :0"),
        empresa);
    // A company with no conf row gets the defaults of TConfVarejo, with only its own code filled
    // in.
    if (q->vazia()) return c;
    c.gaveta = SimVarejo(q->texto(QStringLiteral("gaveta")));
    c.travaEstoque = SimVarejo(q->texto(QStringLiteral("trava")));
    c.efetivaNoLocal = SimVarejo(q->texto(QStringLiteral("efetiva")));
    c.qtdeFracionada = SimVarejo(q->texto(QStringLiteral("frac")));
    c.orcamentoPadrao = SimVarejo(q->texto(QStringLiteral("orc")));
    c.alteraRCA = SimVarejo(q->texto(QStringLiteral("altrca")));
    c.apelidoObrigatorio = SimVarejo(q->texto(QStringLiteral("apelido")));
    c.criticaDebCred = SimVarejo(q->texto(QStringLiteral("debcred")));
    c.rascunhoAutomatico = SimVarejo(q->texto(QStringLiteral("rasc")));
    c.mapaAutomatico = SimVarejo(q->texto(QStringLiteral("mapa")));
    c.boletoAutomatico = SimVarejo(q->texto(QStringLiteral("bol")));
    c.clientePadrao = q->inteiro(QStringLiteral("cli"));
    c.rcaPadrao = q->inteiro(QStringLiteral("rca"));
    c.operacaoPadrao = q->inteiro(QStringLiteral("opnf"));
    c.sugereDesconto = SimVarejo(q->texto(QStringLiteral("sugere")));
    c.layoutListaProdutos = q->inteiro(QStringLiteral("layout"));
    c.cobrancaPadrao = q->inteiro(QStringLiteral("tc"));
    c.planoPadrao = q->inteiro(QStringLiteral("pp"));
    c.caixaPadrao = q->inteiro(QStringLiteral("cx"));
    c.cestaBasica = SimVarejo(q->texto(QStringLiteral("cesta")));
    c.permiteAlterarCaixa = SimVarejo(q->texto(QStringLiteral("altcx")));
    c.cobrancasCliente = q->inteiro(QStringLiteral("tcdisp"));
    return c;
}

// The cash box is locked only when the employee has one of his own and the company doesn't allow
// changing it. With funcxcod 3 and the permission off the result is false; with funcxcod null,
// read as 0, it is true, since the user must be able to enter one.
bool CaixaAlteravelVarejo(const TConfVarejo &conf)
{
    const int caixa = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(funcxcod, 0) from fun where funparcod = :0"), ParceiroUsuarioLogado));
    return caixa <= 0 || conf.permiteAlterarCaixa;
}

namespace {
// the sum over the items of a value of each, rounded per line as the order's lines are
template <typename F>
Decimal SomaItensVarejo(const std::vector<TItemVarejo> &itens, F &&valor)
{
    // An empty list adds up to zero. The rounding is done by the function passed in, not here, so
    // each caller decides whether its lines are rounded.
    Decimal s;
    for (const TItemVarejo &i : itens) s += valor(i);
    return s;
}
} // namespace

// Adds the lines at list price, before any discount. Rounding each line matters: two lines of
// 0.335 x 9.99 are 3.35 each and give 6.70, while rounding only their sum of 6.6933 would give
// 6.69. Total and atendido round the same way, so the three amounts can be compared to the cent.
Decimal TPedidoVarejo::subtotal() const
{
    return SomaItensVarejo(itens, [](const TItemVarejo &i) { return (i.quantidade * i.tabela).arredondado(2); });
}

// The ordered quantities at sale price; the difference from subtotal is what p.desconto holds.
Decimal TPedidoVarejo::total() const
{
    return SomaItensVarejo(itens, [](const TItemVarejo &i) { return (i.quantidade * i.venda).arredondado(2); });
}

// Uses the served quantity instead of the ordered one, so it falls below total when the stock
// covered only part of an item.
Decimal TPedidoVarejo::atendido() const
{
    return SomaItensVarejo(itens, [](const TItemVarejo &i) { return (i.atendida * i.venda).arredondado(2); });
}

// Weights are added without rounding, as they aren't money.
Decimal TPedidoVarejo::pesoBruto() const
{
    return SomaItensVarejo(itens, [](const TItemVarejo &i) { return i.pesoBruto * i.quantidade; });
}

Decimal TPedidoVarejo::DiferencaPrecoItens() const
{
    return SomaItensVarejo(itens, [](const TItemVarejo &i) { return i.venda - i.tabela; });
}

// Both fields are cleared first, so removing the customer doesn't leave the previous one's
// document or price book behind. The document keeps digits only, whatever punctuation was stored.
// The book depends on customer and company together, so p.empresa must be set before this call.
void CarregarClienteVarejo(TPedidoVarejo &p)
{
    p.documentoCliente.clear();
    p.livro = 0;
    if (p.cliente <= 0) return;
    p.documentoCliente = ValorTexto(SelecionarValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), p.cliente))
                             .remove(QRegularExpression(QStringLiteral("\\D")));
    p.livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(:0, :1)"), {p.cliente, p.empresa}));
}

// Each default comes from the configuration when its code still exists, otherwise from a fallback
// query. The order of the steps counts: the customer is loaded before the plan because the plan's
// fallback searches the customer's price book. A field for which nothing is found keeps a code
// that ValidarCabecalhoVarejo refuses later, so a new order can be opened incomplete.
TPedidoVarejo NovoPedidoVarejo(const TConfVarejo &conf, IImpressoraFiscal &impressora)
{
    // The printer is asked about the drawer only when the company uses one, and before any query,
    // so an open drawer stops the order at once.
    if (conf.gaveta && GavetaAberta(impressora))
        throw ErroPVVarejo(QStringLiteral("A gaveta está aberta, feche a gaveta e tenta novamente."));
    TPedidoVarejo p;
    p.empresa = conf.empresa;
    p.orcamento = conf.orcamentoPadrao;
    p.programado = DataHoraServidor().date();
    p.cliente = CodigoExistenteVarejo(QStringLiteral("select parcod from par where parcod = :0"), conf.clientePadrao);
    CarregarClienteVarejo(p);
    p.rca = CodigoExistenteVarejo(QStringLiteral("select parcod from par where parcod = :0"), conf.rcaPadrao);
    // The logged-in user becomes the representative only if he has a row in rca; the join leaves
    // out other employees.
    if (p.rca <= 0)
        p.rca = CodigoExistenteVarejo(QStringLiteral("select parcod from par join rca on rcaparcod = parcod where parcod = :0"), ParceiroUsuarioLogado);
    p.operacao = CodigoExistenteVarejo(QStringLiteral("select opnfcod from opnf where opnfcod = :0"), conf.operacaoPadrao);
    // Operation 211 is the fallback, and it too is looked up, so it is used only where it exists
    // in opnf.
    if (p.operacao <= 0) p.operacao = CodigoExistenteVarejo(QStringLiteral("select opnfcod from opnf where opnfcod = :0"), 211);
    p.cobranca = CodigoExistenteVarejo(QStringLiteral("select tccod from tc where tccod = :0"), conf.cobrancaPadrao);
    // Among the charge types with tctdoc "DH" and tccom "S" the lowest code wins, which keeps the
    // choice the same from one order to the next.
    if (p.cobranca <= 0)
        p.cobranca = ValorInteiro(SelecionarValor(QStringLiteral("select tccod from tc where tctdoc = 'DH' and tccom = 'S' order by tccod limit 1")));
    p.plano = CodigoExistenteVarejo(QStringLiteral("select plpgcod from plpg where plpgcod = :0"), conf.planoPadrao);
    // Looks for an available plan linked to the customer's price book, the one with the shortest
    // average term first and the lowest code on a tie. Without a book this step is skipped.
    if (p.plano <= 0 && p.livro > 0)
        p.plano = ValorInteiro(SelecionarValor(QStringLiteral("select g.plpgcod from plpg g join pp on pp.ppcod = g.plpgcod "
                                                              "join lpclp l on l.lpclpclpcod = pp.ppclpcod and l.lpclplpcod = :0 "
                                                              "where coalesce(g.plpgdisp, 'S') = 'S' order by coalesce(g.plpgpzmedio, 0), g.plpgcod limit 1"),
                                               p.livro));
    // Last resort: the same ordering over all available plans, with no regard to the price book.
    if (p.plano <= 0)
        p.plano = ValorInteiro(SelecionarValor(
            QStringLiteral("select plpgcod from plpg where coalesce(plpgdisp, 'S') = 'S' order by coalesce(plpgpzmedio, 0), plpgcod limit 1")));
    // Here the employee's own cash box comes before the configured one, the reverse of the fields
    // above, where the configuration is tried first.
    p.caixa = CodigoExistenteVarejo(QStringLiteral("select cxcod from cx where cxcod = :0"),
                                    ValorInteiro(SelecionarValor(QStringLiteral("select funcxcod from fun where funparcod = :0"), FuncionarioUsuarioLogado())));
    if (p.caixa <= 0) p.caixa = CodigoExistenteVarejo(QStringLiteral("select cxcod from cx where cxcod = :0"), conf.caixaPadrao);
    return p;
}

// Gathers from the header what the pricing depends on, so a price is valid only for the header it
// was read with. A quote is priced with status "AP", a sale with "AA". Each call runs a query for
// the operation's status, which is why a loop over items should build the context once.
TContextoItemPedido ContextoItemVarejo(const TPedidoVarejo &p)
{
    TContextoItemPedido ctx;
    ctx.empresa = p.empresa;
    ctx.livro = p.livro;
    ctx.rca = p.rca;
    ctx.cliente = p.cliente;
    ctx.plano = p.plano;
    ctx.cobranca = p.cobranca;
    ctx.canal = QStringLiteral("BL");
    ctx.statusPedido = p.orcamento ? QStringLiteral("AP") : QStringLiteral("AA");
    ctx.statusOperacao = ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), p.operacao)).trimmed();
    return ctx;
}

// Product and packaging together identify an item. Storing the same pair again replaces the
// earlier line and doesn't add to it: 2 units followed by 3 leave 3, with the new price. The same
// product in another packaging is a separate line.
void GuardarItemVarejo(TPedidoVarejo &p, const TProdutoPedido &preco, const Decimal &quantidade, const Decimal &tabela, const Decimal &venda, int cesta)
{
    TItemVarejo i;
    i.produto = preco.produto;
    i.embalagem = preco.embalagem;
    i.descricao = preco.descricao;
    i.unidade = preco.unidade;
    // A missing or negative multiplier becomes 1, so that one package counts as one unit.
    i.multiplicador = preco.multiplicador <= Decimal() ? Decimal(1) : preco.multiplicador;
    i.quantidade = quantidade;
    i.tabela = tabela;
    i.venda = venda;
    i.pesoBruto = preco.pesoBruto;
    i.promocao = preco.promocao;
    i.cesta = cesta;
    i.divisor = preco.divisor;
    for (TItemVarejo &e : p.itens)
        if (e.produto == i.produto && e.embalagem == i.embalagem) {
            // The whole item is overwritten, so fields not filled above go back to their defaults,
            // the served quantity among them.
            e = i;
            p.desconto = p.subtotal() - p.total();
            return;
        }
    p.itens.push_back(i);
    p.desconto = p.subtotal() - p.total();
}

// Gives the percentage a typed sale price represents: 80 sold at 72 is (80 - 72) x 100 / 80 = 10.
// Without a positive list value the text is empty, which also avoids dividing by zero. When the
// field is being left, the format has no thousands separator.
QString DescontoDaVendaVarejo(const QString &valor, const QString &venda, bool saindo)
{
    const Decimal v = LerNumeroDigitado(valor);
    if (v <= Decimal()) return {};
    return FormatarNumero(saindo ? QStringLiteral("#0.0000") : QStringLiteral("#,##0.0000"), (v - LerNumeroDigitado(venda)) * Decimal(100) / v);
}

// The inverse of DescontoDaVendaVarejo: 10 % off 80 gives 80 - 10 x 80 / 100 = 72. The result is a
// text for the field; the price that counts is worked out again when the item is added.
QString VendaDoDescontoVarejo(const QString &valor, const QString &desconto, bool saindo)
{
    const Decimal v = LerNumeroDigitado(valor);
    if (v <= Decimal()) return {};
    return FormatarNumero(saindo ? QStringLiteral("#0.0000") : QStringLiteral("#,##0.0000"),
                          v - LerNumeroDigitado(desconto) * v / Decimal(100));
}

// The decimal point is exchanged for a comma by hand, so 12.5 reads as 12,5.
QString TextoPesoTotalVarejo(const Decimal &peso)
{
    return QStringLiteral("PESO TOTAL: ") + peso.paraTexto().replace(QLatin1Char('.'), QLatin1Char(','));
}

// Runs every check before touching the order, so a refusal leaves the items as they were. The
// order of the checks decides which message the user sees when several apply. Venda and desconto
// are texts because blank and zero differ: a blank price falls back to the discount or the
// proposed price, while a typed 0 is a price of zero.
void AdicionarItemVarejo(TPedidoVarejo &p, const TConfVarejo &conf, int produto, int embalagem, const QString &quantidade, int cesta,
                         const QString &venda, const QString &desconto)
{
    if (produto <= 0) throw ErroPVVarejo(QStringLiteral("Informe o produto."), QStringLiteral("produto"));
    if (embalagem <= 0) throw ErroPVVarejo(QStringLiteral("Informe a embalagem de venda."));
    const TProdutoPedido preco = CarregarProdutoPedido(ContextoItemVarejo(p), produto, embalagem);
    // Besides refusing products without a price, this guarantees a positive list price for the
    // division that gives the percentage further down.
    if (!preco.encontrado || preco.tabela <= Decimal())
        throw ErroPVVarejo(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."), QStringLiteral("produto"));
    if (venda.trimmed().isEmpty() && desconto.trimmed().isEmpty() && preco.venda <= Decimal())
        throw ErroPVVarejo(QStringLiteral("Informe o valor ou o desconto do produto."), QStringLiteral("venda"));
    // the sale price typed, else the one the typed discount gives, else the proposed one
    const Decimal precoVenda = !venda.trimmed().isEmpty() ? TextoParaValor(venda)
                               : !desconto.trimmed().isEmpty()
                                   ? (preco.tabela * (Decimal(1) - TextoParaValor(desconto) / Decimal(100))).arredondado(4)
                                   : preco.venda;
    // Zero passes, negative doesn't: a typed discount of 120 on a list price of 10.00 gives -2.00
    // and is refused here.
    if (precoVenda.negativo()) throw ErroPVVarejo(QStringLiteral("Informe o valor ou o desconto do produto."), QStringLiteral("venda"));
    // the discount the sale value gives is the one that counts: a sale value of 0 is 100 %
    const Decimal percentual = ((preco.tabela - precoVenda) * Decimal(100) / preco.tabela).arredondado(2);
    // The percentage was rounded to 2 decimals before this test, so a list price of 10.00 sold at
    // 8.4999 counts as 15.00 % and fits a limit of 15. A price above the list gives a negative
    // percentage and passes.
    if (DescontoAcimaLimiteVarejo(p, preco, percentual, ParceiroUsuarioLogado))
        throw ErroPVVarejo(QStringLiteral("Desconto não permitido."), QStringLiteral("desconto"));
    const QString q = quantidade.trimmed();
    // A blank quantity is read as 0, so it meets the refusal of quantities that aren't positive.
    const Decimal qtde = TextoParaValor(q.isEmpty() ? QStringLiteral("0") : q);
    if (qtde <= Decimal())
        throw ErroPVVarejo(QStringLiteral("Informe a quantidade deve ser maior que zero!"), QStringLiteral("quantidade"), true);
    // The test looks at the text and not at the value, so "2,0" is refused as well when the
    // company sells whole quantities only.
    if (!conf.qtdeFracionada && q.contains(QLatin1Char(','))) throw ErroPVVarejo(MensagemQuantidadeInteiraVarejo, QStringLiteral("quantidade"));
    // the item keeps its quantity in 4 decimals: a quantity that keeps nothing there is no sale
    if (qtde.arredondado(4) <= Decimal())
        throw ErroPVVarejo(QStringLiteral("Informe o estoque deste produto!"), QStringLiteral("quantidade"), true);
    // Asking for exactly what is available is accepted; without the stock lock the quantity isn't
    // compared with the stock here.
    if (conf.travaEstoque && qtde > preco.disponivel) throw ErroPVVarejo(QStringLiteral("Estoque insuficiente!"), QStringLiteral("quantidade"), true);
    if (!ComissaoCategoriaConfiguradaVarejo(p, produto)) throw ErroPVVarejo(MensagemSemComissaoCategoriaVarejo, QStringLiteral("produto"), true);
    if (!TributacaoConfiguradaVarejo(p, produto)) throw ErroPVVarejo(MensagemSemTributacaoVarejo, QStringLiteral("produto"), true);
    // A basket code of 0 means the item was sold on its own; any other must be the basket
    // currently launched on the order.
    if (cesta >= 1 && cesta != p.cestaLancada) throw ErroPVVarejo(QStringLiteral("Esta cesta não está lançada!"), QStringLiteral("cesta"), true);
    GuardarItemVarejo(p, preco, qtde.arredondado(4), preco.tabela, precoVenda, cesta);
}

// The highest limit wins: those of the order's representative, the employee, the customer under
// this plan, the customer himself and the product. A missing row counts as 0. With limits of 5, 3,
// 0, 0 and 8 for the product, a discount of 8 passes and 8.01 is above the limit.
bool DescontoAcimaLimiteVarejo(const TPedidoVarejo &p, const TProdutoPedido &produto, const Decimal &desconto, int funcionario)
{
    const Decimal limites = ValorDecimal(SelecionarValor(
        QStringLiteral("select greatest(coalesce((select crdesc from cr join rca on crcod = rcacrcod where rcaparcod = :0), 0), "
                       "coalesce((select crdesc from cr join rca on crcod = rcacrcod where rcaparcod = :1), 0), "
                       "coalesce((select clippdesc from clipp where clippcliparcod = :2 and clippppcod = :3), 0), "
                       "coalesce((select cli_pv_desc from cli where cliparcod = :4), 0))"),
        {p.rca, funcionario, p.cliente, p.plano, p.cliente}));
    return desconto > std::max(limites, produto.percDesc);
}

// The representative's category must have a commission for the product's category in this company.
// A product with no est row for the company also fails, since the join finds nothing.
bool ComissaoCategoriaConfiguradaVarejo(const TPedidoVarejo &p, int produto)
{
    return ExisteRegistro(QStringLiteral("select 1 from rca join crce on rcaparcod = :0 and crcecrcod = rcacrcod "
                                         "join est on estprocod = :1 and crcececod = estcecod and crceempparcod = :2 and estempparcod = :2"),
                          {p.rca, produto, p.empresa});
}

// Both tax groups, estgtcode and estgtcodi, must be filled in for the product in this company;
// null is treated like 0, and one alone isn't enough.
bool TributacaoConfiguradaVarejo(const TPedidoVarejo &p, int produto)
{
    return ExisteRegistro(QStringLiteral("select 1 from est where estprocod = :0 and estempparcod = :1 and coalesce(estgtcode, 0) <> 0 "
                                         "and coalesce(estgtcodi, 0) <> 0"),
                          {produto, p.empresa});
}

// A pair that isn't in the order removes nothing; the discount is recomputed either way because it
// depends on the remaining lines.
void ExcluirItemVarejo(TPedidoVarejo &p, int produto, int embalagem)
{
    std::erase_if(p.itens, [&](const TItemVarejo &i) { return i.produto == produto && i.embalagem == embalagem; });
    p.desconto = p.subtotal() - p.total();
}

namespace {
// A customer who takes his own discount (cli_usa_juros_desc 'S') gets no header discount
// above it.
bool DescontoPermitidoClienteVarejo(const TPedidoVarejo &p, const Decimal &percentual)
{
    // With no customer there is no personal limit to apply, so the discount is accepted at this
    // point.
    if (p.cliente <= 0) return true;
    // The two columns arrive as a list. If the customer has no cli row the list is empty, value(0)
    // yields an empty value, and the customer counts as one without his own discount.
    const QVariantList c =
        SelecionarValor(QStringLiteral("select coalesce(cli_usa_juros_desc, 'N'), coalesce(cli_pv_desc, 0) from cli where cliparcod = :0"), p.cliente).toList();
    return DescontoPermitido(ValorTexto(c.value(0)).trimmed() == QLatin1String("S"), percentual, ValorDecimal(c.value(1)));
}
} // namespace

// Turns an amount into the percentage that RatearDescontoVarejo spreads over the items. The
// percentage is measured against list prices, so applying a second discount replaces the first and
// doesn't add to it, and sale prices typed per item are overwritten.
void AplicarDescontoValorVarejo(TPedidoVarejo &p, const Decimal &valor)
{
    const Decimal sub = p.subtotal();
    if (p.itens.empty()) return;
    // The amount must be below the subtotal, which together with the refusal of negatives makes
    // the subtotal positive before the division.
    if (valor.negativo() || sub <= valor)
        throw ErroPVVarejo(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), QStringLiteral("desconto"));
    const Decimal percentual = valor / sub * Decimal(100);
    if (!DescontoPermitidoClienteVarejo(p, percentual))
        throw ErroPVVarejo(QStringLiteral("Não é possível conceder esse desconto para esse cliente"), QStringLiteral("desconto"));
    RatearDescontoVarejo(p, valor, percentual);
}

// The percentage is turned into an amount rounded to cents, which becomes the exact target of the
// sharing: 10 % of 19.99 is 1.999, so 2.00 is taken off and the items aim at 17.99. Zero is
// allowed and brings the items back to list price.
void AplicarDescontoPercentualVarejo(TPedidoVarejo &p, const Decimal &percentual)
{
    if (p.itens.empty()) return;
    if (percentual.negativo() || percentual >= Decimal(100))
        throw ErroPVVarejo(QStringLiteral("Só é possível conceder um desconto menor que 100%"), QStringLiteral("desconto"));
    if (!DescontoPermitidoClienteVarejo(p, percentual))
        throw ErroPVVarejo(QStringLiteral("Não é possível conceder esse desconto para esse cliente."), QStringLiteral("desconto"));
    RatearDescontoVarejo(p, (p.subtotal() * percentual / Decimal(100)).arredondado(2), percentual);
}

// Checks a plan as it is chosen, before it needs to be in the order. No plan passes here, since
// ValidarCabecalhoVarejo is the one that requires it. The customer is demanded first because both
// the maximum term and the credit are his.
void ValidarPlanoVarejo(const TPedidoVarejo &p, int plano)
{
    if (plano <= 0) return;
    if (p.cliente <= 0) throw ErroPVVarejo(QStringLiteral("Informe o cliente."), QStringLiteral("cliente"));
    if (!ValidarPrazoMaximoCredito(plano, p.cliente)) throw ErroPVVarejo(QStringLiteral("Prazo maior que o permitido."), QStringLiteral("plano"));
    if (!ValidarCreditoPrazo(plano, p.cliente, 0)) throw ErroPVVarejo(QStringLiteral("Sem crédito disponível para compra."), QStringLiteral("plano"));
}

// Returns a notice for the screen and refuses nothing. The minimum is the customer's clidespbol
// times the number of instalments of the order's plan: 5.00 over 3 instalments announces 15.00.
// The text is empty when tctdoc isn't "BO" or the minimum is zero.
QString AvisoCobrancaVarejo(const TPedidoVarejo &p, int cobranca)
{
    if (cobranca <= 0) return {};
    if (ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod = :0"), cobranca)).trimmed() != QLatin1String("BO")) return {};
    const Decimal minimo =
        ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(clidespbol, 0) from cli where cliparcod = :0"), p.cliente)) * Decimal(QuantidadeParcelasPlano(p.plano));
    if (minimo <= Decimal()) return {};
    return QStringLiteral("Valor mínimo para boleto: ") + FormatarNumero(QStringLiteral("#,#00.00"), minimo);
}

// Without a representative or a charge type there is nothing to compare yet, so the check passes;
// the missing field itself is refused by ValidarCabecalhoVarejo.
void ValidarCobrancaVarejo(const TPedidoVarejo &p, int cobranca)
{
    if (p.rca <= 0 || cobranca <= 0 || ComissaoCobrancaConfigurada(p.rca, cobranca)) return;
    throw ErroPVVarejo(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste "
                                      "tipo de cobrança!"),
                       QStringLiteral("cobranca"));
}

// Stops at the first missing field and raises its name with the message. Presence is tested before
// the rules that need the value, so the term is checked only once customer and plan are known.
void ValidarCabecalhoVarejo(const TPedidoVarejo &p, bool comUF)
{
    if (p.rca <= 0) throw ErroPVVarejo(QStringLiteral("Informe o R.C.A.."), QStringLiteral("rca"));
    if (p.cliente <= 0) throw ErroPVVarejo(QStringLiteral("Informe o Cliente."), QStringLiteral("cliente"));
    if (p.cobranca <= 0) throw ErroPVVarejo(QStringLiteral("Informe o Tipo de Cobrança."), QStringLiteral("cobranca"));
    if (!p.programado.isValid()) throw ErroPVVarejo(QStringLiteral("Informe a Data de Programação."), QStringLiteral("programado"));
    if (p.plano <= 0) throw ErroPVVarejo(QStringLiteral("Informe o Plano de Pagamento."), QStringLiteral("plano"));
    if (!ValidarPrazoPagamento(p.plano, p.cliente)) throw ErroPVVarejo(QStringLiteral("Prazo maior que o permitido."), QStringLiteral("plano"));
    if (p.operacao <= 0) throw ErroPVVarejo(QStringLiteral("Informe a Operação da Nota Fiscal."), QStringLiteral("operacao"));
    // VerificarOperacaoUFVarejo may clear ufManifesto, so it runs on a copy and this check leaves
    // the order unchanged.
    TPedidoVarejo copia = p;
    if (comUF && VerificarOperacaoUFVarejo(copia) && p.ufManifesto.trimmed().isEmpty())
        throw ErroPVVarejo(QStringLiteral("Informe a UF."), QStringLiteral("operacao"));
}

// Besides answering whether the operation is of type "MF", it erases the state for any other
// operation, so a state chosen earlier doesn't remain after the operation is changed.
bool VerificarOperacaoUFVarejo(TPedidoVarejo &p)
{
    const bool manifesto =
        p.operacao > 0 && ValorTexto(SelecionarValor(QStringLiteral("select opnftopnfcod from opnf where opnfcod = :0"), p.operacao)).trimmed() == QLatin1String("MF");
    if (!manifesto) p.ufManifesto.clear();
    return manifesto;
}

// Splits the package price by the product's divisor: 24 with a divisor of 12 is 2 per unit. A
// divisor of zero or less leaves the price as it is.
QString ValorUnitarioVarejo(const QString &venda, const Decimal &divisor)
{
    const Decimal v = LerNumeroDigitado(venda);
    return (divisor > Decimal() ? v / divisor : v).paraTextoBR(4, false);
}

// Only customers flagged with cli_usa_juros_desc "S" get a suggestion; for the others, and with no
// customer, it is zero.
Decimal DescontoSugeridoVarejo(const TPedidoVarejo &p)
{
    if (p.cliente <= 0) return Decimal();
    return ValorDecimal(SelecionarValor(
        QStringLiteral("select case when coalesce(cli_usa_juros_desc, 'N') = 'S' then coalesce(cli_pv_desc, 0) else 0 end from cli where cliparcod = :0"),
        p.cliente));
}

// A list price of 10.00 with a suggestion of 3 gives 10.00 x 97 / 100 = 9.7000, kept in 4 decimals
// like the other sale prices.
Decimal VendaComDescontoSugeridoVarejo(const Decimal &tabela, const Decimal &desconto)
{
    return (tabela * (Decimal(100) - desconto) / Decimal(100)).arredondado(4);
}

// The left join keeps the product's name even when the packaging isn't found; the outer trim then
// removes the separating space.
QString DescricaoProdutoVarejo(int produto, int embalagem)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select trim(coalesce(p.prodes, '') || ' ' || coalesce(u.uvedes, '')) from pro p "
                                                     "left join uve u on u.uvecod = :0 and u.uveprocod = p.procod where p.procod = :1"),
                                      {embalagem, produto}))
        .trimmed();
}

// Meant for a change in the header that affects prices, such as customer or plan. Sale prices
// typed by hand and the header discount are lost, because the proposed price replaces them;
// quantities stay.
void RecalcularPrecosItensVarejo(TPedidoVarejo &p)
{
    const TContextoItemPedido ctx = ContextoItemVarejo(p);
    for (TItemVarejo &i : p.itens) {
        const TProdutoPedido preco = CarregarProdutoPedido(ctx, i.produto, i.embalagem);
        // An item that has no price under the new header keeps its old prices and stays in the
        // order.
        if (!preco.encontrado || preco.tabela <= Decimal()) continue;
        i.tabela = preco.tabela;
        i.venda = preco.venda;
        i.promocao = preco.promocao;
    }
    p.desconto = p.subtotal() - p.total();
}
