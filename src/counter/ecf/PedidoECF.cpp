/*
 * Holds the rules of an order typed at the fiscal-printer counter, working on a TPedidoVarejo that
 * the caller owns and passes to each step. NovoPedidoECF starts the order, CarregarClienteECF puts
 * a customer on it or refuses, and CarregarDadosProdutoECF prepares what is shown for a product.
 * AdicionarItemECF reloads the price, has ValidarItemECF check the typed texts and only then
 * stores the item. Refusals of customers and items are exceptions, while the header discounts
 * return their message in the result. The remaining functions give totals, search SQL,
 * representative lookups and the state of the controls.
 */
#include "counter/ecf/PedidoECF.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "sales/orders/CabecalhoAprovacao.h"
#include "sales/orders/EdicaoAprovacao.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PoliticaPVI.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/StatusPedido.h"
#include "counter/varejo/ConsultaPVVarejo.h"

#include <algorithm>

namespace {

// the order without customer: no charge type, plan, document or price book either
void LimparClienteECF(TPedidoVarejo &p)
{
    // The codes are zeroed before CarregarClienteVarejo runs, so that it works on an order that
    // already has no customer.
    p.cliente = 0;
    p.cobranca = 0;
    p.plano = 0;
    CarregarClienteVarejo(p);
}

// every fiscal-printer order is saved approved; the stored order's served quantities count
TContextoItemPedido ContextoItemECF(const TPedidoVarejo &p)
{
    TContextoItemPedido ctx = ContextoItemVarejo(p);
    ctx.statusPedido = QStringLiteral("AA");
    ctx.pedido = p.pedido;
    return ctx;
}

// the whole packagings free, with what the stored order already holds of the product given
// back when it is being edited
Decimal EstoqueMostradoECF(const TPedidoVarejo &p, const TProdutoPedido &produto)
{
    // With 3 free and 5 already served on the stored order, 8 are shown, so the quantity can be
    // raised from 5 to 8 while editing. Without the addition the order would compete with its own
    // reservation. Nothing is added for a new order or when the earlier status held no stock.
    Decimal estoque = EstoqueMostradoAprovacao(produto);
    if (p.pedido > 0 && StatusReservaEstoque(p.statusAntes)) estoque += produto.atendidoPedido;
    return estoque;
}

// A product not found is worth zero, which ValidarItemECF then refuses as having no sale value.
Decimal ValorProdutoECF(const TProdutoPedido &produto) { return produto.encontrado ? produto.tabela.arredondado(2) : Decimal(); }

// No thousands separator: AdicionarItemECF passes this text on to VendaDoDescontoECF, which reads
// it back as a number.
QString DuasCasasECF(const Decimal &v) { return FormatarNumero(QStringLiteral("#0.00"), v); }

// Always throws, so the checks in ValidarItemECF stop at the first one that fails. The field name
// goes with the error; it is empty for the missing packaging.
[[noreturn]] void RecusarItemECF(const char *mensagem, const char *campo, bool informacao)
{
    throw ErroItemECF(QString::fromUtf8(mensagem), QString::fromLatin1(campo), informacao);
}

} // namespace

// Changes p as well as returning what is to be shown. Each refusal clears the customer before it
// throws, so a caller that catches the error holds an order without customer, not the previous
// one. A code of zero or less clears it too, but returns an empty result without error.
TClienteECF CarregarClienteECF(TPedidoVarejo &p, int cliente)
{
    TClienteECF r;
    if (cliente <= 0) {
        LimparClienteECF(p);
        return r;
    }
    // The length test admits documents of up to 11 characters, the size of a CPF, or none at all;
    // a 14-digit CNPJ gives no row and ends as "Cliente não encontrado.". The charge type is the
    // customer's first by clitcseq, and the representative counts only while active. Either one is
    // 0 when there is none.
    auto q = AbrirConsulta(QStringLiteral("select coalesce(c.clibloq, 'N') as bloq, coalesce(c.clibloqauto, 'N') as bloqauto, "
                                          "coalesce(pa.parcnpjcpf, '') as doc, coalesce(pa.parfan, '') as fantasia, coalesce(c.clilim, 0) as lim, "
                                          "coalesce((select clitctccod from clitc where clitccliparcod = c.cliparcod order by clitcseq limit 1), 0) as tc, "
                                          "coalesce((select r.rcaparcod from rca r join par rp on rp.parcod = r.rcaparcod and rp.parsit = 'A' "
                                          "          where r.rcaparcod = c.clircaparcod), 0) as rca "
                                          "from cli c join par pa on pa.parcod = c.cliparcod "
                                          "where c.cliparcod = :0 and length(coalesce(pa.parcnpjcpf, '')) <= 11"),
                           cliente);
    if (q->vazia()) {
        LimparClienteECF(p);
        throw ErroClienteECF(QStringLiteral("Cliente não encontrado."), false);
    }
    // The automatic block refuses only when a reason comes back; a flagged customer with an empty
    // reason goes on to the manual block, which refuses by itself.
    if (q->texto(QStringLiteral("bloqauto")).trimmed() == QLatin1String("S")) {
        // the guarantor answers for the order when there is one
        const QString motivo = MotivoBloqueioAutomatico(p.avalista >= 1 ? p.avalista : cliente, p.empresa);
        if (!motivo.isEmpty()) {
            LimparClienteECF(p);
            throw ErroClienteECF(motivo, true);
        }
    }
    if (q->texto(QStringLiteral("bloq")).trimmed() == QLatin1String("S")) {
        LimparClienteECF(p);
        throw ErroClienteECF(QStringLiteral("Cliente Bloqueado."), false);
    }
    // CarregarClienteVarejo needs the customer code already set. Charge type and representative
    // are assigned after it, so the values of the query above are the ones that stay.
    p.cliente = cliente;
    CarregarClienteVarejo(p);
    p.cobranca = q->inteiro(QStringLiteral("tc"));
    p.rca = q->inteiro(QStringLiteral("rca"));
    // A missing representative is only a warning: the customer remains on the order and p.rca
    // stays at 0 until one is chosen.
    if (p.rca <= 0) r.aviso = QStringLiteral("Não existe RCA configurado para este cliente. Informe um!");
    r.documento = FormatarCPFCNPJ(q->texto(QStringLiteral("doc")).trimmed());
    r.fantasia = q->texto(QStringLiteral("fantasia"));
    r.limite = p.avalista > 0 ? ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(rcalim, 0) from rca where rcaparcod = :0"), p.avalista))
                              : q->decimal(QStringLiteral("lim"));
    r.disponivel = CreditoDisponivel(cliente, 0);
    return r;
}

// The date is the server's, so a wrong workstation clock does not reach the order. The operation
// is the lowest code of type 'VV'.
TPedidoVarejo NovoPedidoECF(int empresa, int funcionario)
{
    TPedidoVarejo p;
    p.empresa = empresa;
    p.programado = DataHoraServidor().date();
    p.rca = funcionario;
    p.operacao = ValorInteiro(SelecionarValor(QStringLiteral("select opnfcod from opnf where opnftopnfcod = 'VV' order by opnfcod limit 1")));
    return p;
}

// Shows the customer already on an order: p is only read, and neither the blocks nor the document
// length are checked again. The available credit is asked for the guarantor when there is one, the
// limit for the customer.
TClienteECF ClientePedidoECF(const TPedidoVarejo &p)
{
    TClienteECF r;
    if (p.cliente <= 0) return r;
    const QVariantList v = SelecionarValor(QStringLiteral("select coalesce(parcnpjcpf, ''), coalesce(parfan, ''), coalesce(clilim, 0), f_calc_clilimdisp(:0, :1) "
                                                          "from par join cli on cliparcod = parcod where parcod = :2"),
                                           {p.empresa, p.avalista > 0 ? p.avalista : p.cliente, p.cliente})
                               .toList();
    r.documento = FormatarCPFCNPJ(ValorTexto(v.value(0)).trimmed());
    r.fantasia = ValorTexto(v.value(1));
    r.limite = ValorDecimal(v.value(2));
    r.disponivel = ValorDecimal(v.value(3));
    return r;
}

// Fills the entry fields for a product just chosen. The stock warning appears only when it is
// asked for, the product exists and the stock shown is exactly zero. If the warning refuses the
// product, the function returns at once with stock and message set and the price fields left
// untouched.
TDadosProdutoECF CarregarDadosProdutoECF(const TPedidoVarejo &p, int produto, int embalagem, bool avisarEstoque)
{
    TDadosProdutoECF d;
    const TContextoItemPedido ctx = ContextoItemECF(p);
    const TProdutoPedido preco = CarregarProdutoPedido(ctx, produto, embalagem);
    d.encontrado = preco.encontrado;
    const Decimal estoque = EstoqueMostradoECF(p, preco);
    d.estoque = FormatarNumero(QStringLiteral("#,##0.###"), estoque);
    if (avisarEstoque && preco.encontrado && estoque.ehZero()) {
        const TAvisoEstoqueAprovacao aviso = AvisoEstoqueAprovacao(ctx, preco, true);
        d.aviso = aviso.mensagem;
        d.advertencia = aviso.advertencia;
        d.recusar = aviso.recusar;
        if (d.recusar) return d;
    }
    // The sale value starts equal to the list value, with discount zero. The texts are rounded for
    // display, while tabela and preco keep the loaded figures: 10.126 is shown with two places but
    // stays 10.126 in tabela.
    d.valor = DuasCasasECF(ValorProdutoECF(preco));
    d.venda = d.valor;
    d.desconto = DuasCasasECF(Decimal());
    d.promocao = preco.promocao > 0 ? QString::number(preco.promocao) : QString();
    d.percDesc = DuasCasasECF(preco.percDesc);
    d.percAum = DuasCasasECF(preco.percAum);
    d.tabela = preco.encontrado ? preco.tabela : Decimal();
    d.preco = preco.encontrado ? preco.preco : Decimal();
    d.descontoLivro = preco.percDesc;
    d.aumentoLivro = preco.percAum;
    d.divisor = preco.divisor;
    return d;
}

bool DescontoAcimaLimiteECF(const TPedidoVarejo &p, const TProdutoPedido &produto, const Decimal &desconto, int funcionario)
{
    return DescontoAcimaLimiteVarejo(p, produto, desconto, funcionario);
}

// Throws at the first failed check and changes nothing in p. The order matters: the value is known
// to be other than zero before the discount is divided by it, and the product and packaging codes
// are checked before anything that depends on the loaded product.
void ValidarItemECF(const TPedidoVarejo &p, const TProdutoPedido &produto, const TItemECFDigitado &item, int funcionario)
{
    if (item.produto <= 0) RecusarItemECF("Informe o produto.", "produto", false);
    if (item.embalagem <= 0) RecusarItemECF("Informe a embalagem de venda.", "", false);
    const Decimal valor = ValorProdutoECF(produto);
    if (valor.ehZero()) RecusarItemECF("Este produto está sem valor para venda. Escolha outro produto.", "produto", false);
    if (item.venda.trimmed().isEmpty() && item.desconto.trimmed().isEmpty()) RecusarItemECF("Informe o valor ou o desconto do produto.", "venda", false);
    // the sale value stored is the one typed: its discount is the one that counts
    const Decimal desconto = item.venda.trimmed().isEmpty() ? LerNumeroDigitado(item.desconto)
                                                            : ((valor - LerNumeroDigitado(item.venda)) * Decimal(100) / valor).arredondado(2);
    if (DescontoAcimaLimiteECF(p, produto, desconto, funcionario)) RecusarItemECF("Desconto não permitido.", "desconto", false);
    const Decimal quantidade = LerNumeroDigitado(item.quantidade);
    if (quantidade <= Decimal()) RecusarItemECF("A quantidade deve ser maior que zero!", "quantidade", true);
    const Decimal estoque = EstoqueMostradoECF(p, produto);
    if (estoque <= Decimal()) RecusarItemECF("Este produto precisa ter estoque!", "quantidade", true);
    // Asking for exactly the stock shown is accepted; only more than that is refused.
    if (estoque < quantidade) RecusarItemECF("Estoque insuficiente!", "quantidade", true);
    if (!ComissaoCategoriaConfiguradaVarejo(p, item.produto)) throw ErroItemECF(MensagemSemComissaoCategoriaVarejo, QStringLiteral("produto"), true);
    if (!TributacaoConfiguradaVarejo(p, item.produto)) throw ErroItemECF(MensagemSemTributacaoVarejo, QStringLiteral("produto"), true);
    // Text that is no number gives 0, which means no basket, so only a code of 1 or more is
    // compared with the one launched on the order.
    const int cesta = item.cesta.trimmed().toInt();
    if (cesta >= 1 && cesta != p.cestaLancada) RecusarItemECF("Esta cesta não está lançada!", "cesta", true);
}

void AdicionarItemECF(TPedidoVarejo &p, const TItemECFDigitado &item, int funcionario)
{
    TProdutoPedido produto;
    // Without both codes the product stays empty, and ValidarItemECF refuses the item by those
    // same codes before it looks at the product.
    if (item.produto > 0 && item.embalagem > 0) produto = CarregarProdutoPedido(ContextoItemECF(p), item.produto, item.embalagem);
    ValidarItemECF(p, produto, item, funcionario);
    const Decimal valor = ValorProdutoECF(produto);
    // Follows the same choice as ValidarItemECF, the sale field first and the discount only when
    // that is blank. The two must stay alike, or the discount checked would not be the one stored.
    // List value 80 with discount 12.5 gives 70.
    const Decimal venda = item.venda.trimmed().isEmpty() ? LerNumeroDigitado(VendaDoDescontoECF(DuasCasasECF(valor), item.desconto))
                                                         : LerNumeroDigitado(item.venda).arredondado(2);
    GuardarItemVarejo(p, produto, LerNumeroDigitado(item.quantidade), valor, venda, std::max(item.cesta.trimmed().toInt(), 0));
}

QString DescontoDaVendaECF(const QString &valor, const QString &venda)
{
    const Decimal v = LerNumeroDigitado(valor);
    // Guards the division: with no list value the discount is left empty.
    if (v <= Decimal()) return {};
    return DuasCasasECF((v - LerNumeroDigitado(venda)) * Decimal(100) / v);
}

QString VendaDoDescontoECF(const QString &valor, const QString &desconto)
{
    // The reverse of DescontoDaVendaECF, but not exactly, since both round to two places: 999.99
    // on a list value of 1000 is a discount of 0.001, shown as zero, and that leads back to 1000.
    return DuasCasasECF(LerNumeroDigitado(valor) * (Decimal(1) - LerNumeroDigitado(desconto) / Decimal(100)));
}

TFiltroSQL SQLBuscaPedidoECF(int empresa, int parceiroUsuario)
{
    // The company's setting decides whether orders in status 'MP' are offered along with 'AP' and
    // 'AA'.
    const bool alteraMapeado =
        ValorTexto(SelecionarValor(QStringLiteral("select conf_per_alt_pv_map from conf where confempparcod = :0"), empresa)).trimmed() == QLatin1String("S");
    return SQLBuscaPedidoBalcao(empresa, parceiroUsuario, QString(),
                                alteraMapeado ? QStringLiteral("'AP', 'AA', 'MP'") : QStringLiteral("'AP', 'AA'"));
}

TSomasBuscaECF SomasBuscaECF(int pedido, int empresa)
{
    TSomasBuscaECF s;
    const QVariantList v = SelecionarValor(QStringLiteral("select coalesce((select sum(pvivltab * pviqtdeate) from pvi where pvipvcod = :0 and pvipvempparcod = :1), 0), "
                                                          "coalesce((select pvvtate from pv where pvcod = :2 and pvempparcod = :3), 0)"),
                                           {pedido, empresa, pedido, empresa})
                               .toList();
    // The subtotal is the list price times the served quantity, and atendido is the order's stored
    // served total. With 200 and 180 the percentage is 100 - 90 = 10.
    const Decimal subtotal = ValorDecimal(v.value(0));
    const Decimal atendido = ValorDecimal(v.value(1));
    s.subtotal = FormatarNumero(QStringLiteral("#,##0.00"), subtotal);
    // nothing served: no percentage to tell
    if (subtotal > Decimal()) s.percentual = FormatarNumero(QStringLiteral("#,##0"), Decimal(100) - atendido / subtotal * Decimal(100));
    return s;
}

// The caller binds the name pattern to :0 and the customer to :1. The union drops only identical
// rows, so a representative who is both main and alternative for the customer is listed twice,
// once under each STA.
QString SQLListaRCAClienteECF()
{
    return QStringLiteral(
        "select rcaparcod, pardes as Descrição, parcnpjcpf as CPF, sta as STA "
        "from (select clircaparcod as rcaparcod, cast('PRINCIPAL' as varchar(12)) as sta, cliparcod as rcacliente from cli "
        "      union select clircarcaparcod, cast('ALTERNATIVO' as varchar(12)), clircacliparcod from clirca) as rca "
        "join par on parcod = rcaparcod and parsit = 'A' "
        "where cast(pardes as varchar(254)) like :0 and rcacliente = :1 order by pardes");
}

// Without a customer, any active representative is found. With one, it must be that customer's
// main or alternative representative, the same rule as SQLListaRCAClienteECF, so a code typed by
// hand is held to what the list offers.
QString DescricaoRCAECF(int rca, int cliente)
{
    if (rca <= 0) return {};
    if (cliente <= 0)
        return ValorTexto(SelecionarValor(QStringLiteral("select pardes from par join rca on parcod = :0 and parsit = 'A' and rcaparcod = parcod"), rca));
    return ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0 and parsit = 'A' and ("
                                                     "exists (select 1 from cli where cliparcod = :1 and clircaparcod = :0) or "
                                                     "exists (select 1 from clirca where clircacliparcod = :1 and clircarcaparcod = :0))"),
                                      {rca, cliente}));
}

Decimal DescontoRCAECF(int rca)
{
    if (rca <= 0) return {};
    return ValorDecimal(SelecionarValor(QStringLiteral("select crdesc from cr join rca on crcod = rcacrcod where rcaparcod = :0"), rca));
}

// Besides returning the texts, it rewrites p.desconto from the items. Gross 200 and net 185 give a
// discount of 15 and a percentage of 7.5, written with a comma. If either total is zero, the
// discount is reset and the percentage left unset, which also avoids dividing by zero.
TTotaisECF TotalizarItensECF(TPedidoVarejo &p)
{
    const Decimal bruto = p.subtotal();
    const Decimal liquido = p.total();
    TTotaisECF t;
    t.subtotal = bruto.paraTextoBR(2);
    if (liquido == Decimal() || bruto == Decimal()) {
        p.desconto = Decimal();
        return t;
    }
    p.desconto = bruto - liquido;
    t.percentual = (p.desconto / bruto * Decimal(100)).arredondado(2).paraTexto().replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

TControlesECF ControlesECF(EstadoPedidoECF estado, bool pedidoMostrado, bool podeExcluir)
{
    TControlesECF c;
    // Any state other than Navegando counts as typing, so a state added to the enumeration would
    // open the item entry and close deletion.
    const bool digitando = estado != EstadoPedidoECF::Navegando;
    c.entradaItens = digitando;
    c.observacao = digitando;
    c.limparPainelItens = digitando;
    // the customer and the representative are chosen on a new order only
    c.escolheClienteRCA = estado == EstadoPedidoECF::Inserindo;
    c.excluir = !digitando && pedidoMostrado && podeExcluir;
    return c;
}

bool QuantidadeAtendidaNaGradeECF(EstadoPedidoECF estado, const QString &status)
{
    // True only while browsing an order in one of these statuses; during typing it is false
    // whatever the status.
    static const QStringList atendidos{QStringLiteral("AA"), QStringLiteral("MP"), QStringLiteral("MT"), QStringLiteral("FN"), QStringLiteral("FT")};
    return estado == EstadoPedidoECF::Navegando && atendidos.contains(status.trimmed());
}

TDescontoCabecalhoECF DescontoValorCabecalhoECF(TPedidoVarejo &p, const Decimal &valor)
{
    TDescontoCabecalhoECF r;
    if (p.itens.empty()) {
        r.mensagem = QStringLiteral("Não há nenhum valor a ser descontado");
        return r;
    }
    try {
        // Only ErroPVVarejo becomes a message, with the percentage left unset; any other exception
        // goes on to the caller. On success the percentage is taken over the subtotal: 15 on 200
        // is 7.5.
        AplicarDescontoValorVarejo(p, valor);
    } catch (const ErroPVVarejo &e) {
        r.mensagem = e.mensagem();
        return r;
    }
    r.percentual = (valor / p.subtotal() * Decimal(100)).paraTextoBR(2);
    return r;
}

TDescontoCabecalhoECF DescontoPercentualCabecalhoECF(TPedidoVarejo &p, const Decimal &percentual)
{
    TDescontoCabecalhoECF r;
    // Unlike the discount by value, an order without items is passed over without a message.
    // Success also returns an empty result, so the caller learns only of a refusal.
    if (p.itens.empty()) return r;
    try {
        AplicarDescontoPercentualVarejo(p, percentual);
    } catch (const ErroPVVarejo &e) {
        r.mensagem = e.mensagem();
    }
    return r;
}
