/*
 * Compares the entry being posted with its purchase order and writes the findings to the entry's
 * MemoValidacao. Products are checked in both directions, then the entry's instalments against the
 * order's, all matched by code. Some differences count as pending and lead to a question at the
 * end; others are just noted in the memo. The result tells whether the entry may go on, while a
 * missing or empty order raises Abortar.
 */
#include "purchasing/entry/PedidoEntrada.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include <QDate>

namespace {

// the order's lines: value rounded to the cent, the order's total beside each
const char *const kSQLItensPedido =
    "select pcipccod, pciprocod, prodes, pciuvecod, pciuvedes, pciuveun, pciuvemult, pciqtde, round((pciqtde * pcivl), 2) as pcivl, "
    "       pcivlun, sum(pcivl) over (order by 1) as vltotal "
    "from pc join pci on pccod = pcipccod join pro on pciprocod = procod where pccod = :0";

// The value is rounded to the cent because it is compared for equality with the entry's
// instalment.
const char *const kSQLParcelasPedido =
    "select pccod, pcpgcod, round(pcpgvl, 2) as pcpgvl, pcpgtccod, pcpgdtvenc "
    "from pc join pcpg on pcempparcod = pcpgpcempparcod and pccod = pcpgpccod where pccod = :0 order by pcpgcod";

} // namespace

// False has two meanings: the operation needs no order, or the user did not accept the pending
// points. A caller that must tell them apart has to look at Operacao.flagPedido. mostrarAba may be
// null.
bool ValidarEntradaPedidoCompra(TLancamentoEntrada &l, bool *mostrarAba)
{
    // Both outputs are reset before the first exit, so no text or flag from an earlier validation
    // remains.
    l.MemoValidacao.clear();
    if (mostrarAba) *mostrarAba = false;
    if (!l.Operacao.flagPedido) return false;
    const auto mostrar = [mostrarAba] {
        if (mostrarAba) *mostrarAba = true;
    };
    const int pedido = l.pedido();
    if (pedido <= 0) {
        l.MemoValidacao << QStringLiteral("Essa operação exige informar o pedido de compra!");
        // The memo line and the flag are set before the throw, since the caller gets no return
        // value on this path.
        mostrar();
        throw Abortar();
    }
    auto itensPedido = AbrirConsulta(QLatin1String(kSQLItensPedido), pedido);
    // An order number that does not exist also ends here, because the joins then give no rows.
    if (itensPedido->vazia()) {
        if (l.Informar) l.Informar(QStringLiteral("Pedido informado não possui itens!"));
        throw Abortar();
    }
    l.MemoValidacao << QStringLiteral("--* VALIDAÇÃO DA ENTRADA COM O PEDIDO DE COMPRA") << QString();
    int pendencias = 0;
    TDataSet &itens = l.QueryNFI;
    // Reads the entry's items by row index, so the loops below need not step through the data set.
    const auto valorItem = [&itens](int i, const char *c) { return itens.valorNaPosicao(i, itens.campo(QLatin1String(c))); };
    // the order's lines not in the entry
    for (itensPedido->primeiro(); !itensPedido->eof(); itensPedido->proximo()) {
        const int produto = itensPedido->inteiro(QStringLiteral("pciprocod"));
        bool achou = false;
        // The product code alone decides the match; quantity and value are compared in the next
        // pass.
        for (int i = 0; i < itens.quantidadeRegistros() && !achou; ++i) achou = ValorInteiro(valorItem(i, "nfiprocod")) == produto;
        if (!achou) {
            l.MemoValidacao << QStringLiteral("Produto ") + itensPedido->texto(QStringLiteral("prodes")) +
                                   QStringLiteral(" lançado no Pedido mas não existente na Entrada.");
            // Counted per order line: a product on two order lines and absent from the entry adds
            // two.
            ++pendencias;
        }
    }
    // every entry item against the first order line of its product
    for (int i = 0; i < itens.quantidadeRegistros(); ++i) {
        const int produto = ValorInteiro(valorItem(i, "nfiprocod"));
        int linha = -1;
        // The search restarts from the first row for each item, because the previous one left the
        // cursor elsewhere. Repeated products are not added together.
        for (itensPedido->primeiro(); !itensPedido->eof(); itensPedido->proximo())
            if (itensPedido->inteiro(QStringLiteral("pciprocod")) == produto) {
                linha = itensPedido->linha();
                break;
            }
        if (linha < 0) {
            // The order has no row to take the name from, so it is read from pro.
            const QString descricao = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), produto));
            l.MemoValidacao << QStringLiteral("Produto ") + descricao + QStringLiteral(" lançado na NF mas não existente no Pedido.");
            ++pendencias;
            continue;
        }
        itensPedido->irPara(linha);
        const QString descricao = itensPedido->texto(QStringLiteral("prodes"));
        const Decimal qtde = ValorDecimal(valorItem(i, "nfiqtde")), pedida = itensPedido->decimal(QStringLiteral("pciqtde"));
        // A quantity difference is noted but not counted. With 10 ordered, 8 entered and equal
        // values, the memo shows the line and the entry can still be approved without a question.
        if (qtde != pedida)
            l.MemoValidacao << QStringLiteral("* ") + descricao + QStringLiteral(": qtde de entrada (") + FormatarNumero(QStringLiteral("#0"), qtde) +
                                   QStringLiteral(") difere da qtde pedida (") + FormatarNumero(QStringLiteral("#0"), pedida) + QStringLiteral(")");
        // pcivl is the query's alias for quantity times price, not the unit price: 3 at 3.333
        // gives 9.999, rounded to 10.00. It is therefore comparable with the item's nfivl, and one
        // cent of difference is enough to count.
        const Decimal valor = ValorDecimal(valorItem(i, "nfivl")), pedido2 = itensPedido->decimal(QStringLiteral("pcivl"));
        if (valor != pedido2) {
            l.MemoValidacao << QStringLiteral("* ") + descricao + QStringLiteral(": valor de entrada (") + FormatarNumero(QStringLiteral("#0.00"), valor) +
                                   QStringLiteral(") difere do valor pedido (") + FormatarNumero(QStringLiteral("#0.00"), pedido2) + QStringLiteral(")");
            ++pendencias;
        }
    }
    // the instalments against the order's by number
    auto parcelasPedido = AbrirConsulta(QLatin1String(kSQLParcelasPedido), pedido);
    // This pass goes one way: an instalment of the order that the entry lacks is not reported.
    TDataSet &parcelas = l.QueryCPRPg;
    for (int i = 0; i < parcelas.quantidadeRegistros(); ++i) {
        const int numero = ValorInteiro(parcelas.valorNaPosicao(i, parcelas.campo(QStringLiteral("cprpgcod"))));
        bool achou = false;
        for (parcelasPedido->primeiro(); !parcelasPedido->eof(); parcelasPedido->proximo())
            if (parcelasPedido->inteiro(QStringLiteral("pcpgcod")) == numero) {
                achou = true;
                break;
            }
        if (!achou) {
            l.MemoValidacao << QStringLiteral("Parcela ") + QString::number(numero) + QStringLiteral(" lançado na NF mas não existente no Pedido.");
            ++pendencias;
            // Without a matching row there is no value or due date to compare.
            continue;
        }
        const Decimal valor = ValorDecimal(parcelas.valorNaPosicao(i, parcelas.campo(QStringLiteral("cprpgv"))));
        const Decimal pedidoValor = parcelasPedido->decimal(QStringLiteral("pcpgvl"));
        if (valor != pedidoValor) {
            l.MemoValidacao << QStringLiteral("* Parcela ") + QString::number(numero) + QStringLiteral(": valor de entrada (") +
                                   FormatarNumero(QStringLiteral("#0.00"), valor) + QStringLiteral(") difere do valor pedido (") +
                                   FormatarNumero(QStringLiteral("#0.00"), pedidoValor) + QStringLiteral(")");
            ++pendencias;
        }
        const QDate venc = parcelas.valorNaPosicao(i, parcelas.campo(QStringLiteral("cprpgdvenc"))).toDate();
        const QDate vencPedido = parcelasPedido->valor(QStringLiteral("pcpgdtvenc")).toDate();
        // Like quantity, a different due date is noted without being counted. Two empty dates are
        // equal.
        if (venc != vencPedido)
            l.MemoValidacao << QStringLiteral("* Parcela ") + QString::number(numero) + QStringLiteral(": dt venc de entrada (") +
                                   venc.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(") difere da dt venc pedido (") +
                                   vencPedido.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(")");
    }
    l.MemoValidacao << QString();
    // Notes starting with "*" may stand above this verdict, since quantity and due date do not
    // raise the count.
    if (pendencias == 0) {
        l.MemoValidacao << QStringLiteral("ENTRADA CONFERE COM PEDIDO DE COMPRA!");
        return true;
    }
    l.MemoValidacao << QStringLiteral("ENTRADA PENDENTE! (") + QString::number(pendencias) + QStringLiteral(" pendência(s))");
    mostrar();
    // Without a handler for the question the result is false, so pending points are not accepted
    // silently.
    return l.Perguntar && l.Perguntar(QStringLiteral("Há pendências na comparação entre o pedido e a nota fiscal. Deseja continuar com a entrada da nota fiscal?"));
}
