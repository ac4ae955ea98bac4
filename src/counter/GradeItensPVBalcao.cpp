/*
 * Reads an order's items for the grid and turns them into what the grid shows. The query fills one
 * record for each row, the discount and debit/credit figures are worked out from that row's
 * prices, and the record then serves both the text function and the choice of the row's colour.
 * The quantity format is looked up separately and handed in by the caller, so formatting needs no
 * database. The texts and the column titles are two parallel lists that must keep the same order.
 * A second query brings back one item, chosen by product and packaging, for the editor.
 */
#include "counter/GradeItensPVBalcao.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/ArredondamentoValores.h"

// The left joins keep an item whose product, brand or discount request is absent, and the
// coalesces give it empty texts and zero prices. The join to descpv repeats the product code and
// the sequence, so a product on two lines keeps its own request on each.
std::vector<TItemGradeBalcao> ItensGradePedidoBalcao(int pedido, int empresa)
{
    // each item with its open or denied discount request (at most one: a unique index holds it)
    auto q = AbrirConsulta(QStringLiteral("select i.pviseq, i.pviprocod, i.pviuvecod, coalesce(p.prodes, '') as prodes, coalesce(i.pviuvedes, '') as uvedes, "
                                          "coalesce(i.pviuveun, '') as un, coalesce(m.marcasdes, '') as marca, i.pviqtde, i.pviqtdeate, i.pviqtdeatecar, "
                                          "coalesce(i.pvivltab, 0) as tab, coalesce(i.pvivlven, 0) as ven, coalesce(i.pvivltotal, 0) as total, "
                                          "coalesce(d.descpvparecer, '') as parecer "
                                          "from pvi i left join pro p on p.procod = i.pviprocod left join marcas m on m.marcascod = p.promarcascod "
                                          "left join descpv d on d.descpvtipo = 'I' and d.descpvpvcod = i.pvipvcod and d.descpvpviprocod = i.pviprocod "
                                          "and d.descpvpviseq = i.pviseq and (coalesce(d.descpvparecerusuparcod, 0) = 0 or d.descpvparecer = 'N') "
                                          "where i.pvipvcod = :0 and i.pvipvempparcod = :1 order by i.pviseq"),
                           {pedido, empresa});
    std::vector<TItemGradeBalcao> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemGradeBalcao i;
        i.sequencia = q->inteiro(QStringLiteral("pviseq"));
        i.produto = q->inteiro(QStringLiteral("pviprocod"));
        i.embalagem = q->inteiro(QStringLiteral("pviuvecod"));
        i.descricao = q->texto(QStringLiteral("prodes"));
        i.embalagemDescricao = q->texto(QStringLiteral("uvedes"));
        i.unidade = q->texto(QStringLiteral("un"));
        i.marca = q->texto(QStringLiteral("marca"));
        i.quantidade = q->decimal(QStringLiteral("pviqtde"));
        i.atendida = q->decimal(QStringLiteral("pviqtdeate"));
        i.atendidaCarga = q->decimal(QStringLiteral("pviqtdeatecar"));
        i.tabela = q->decimal(QStringLiteral("tab"));
        i.venda = q->decimal(QStringLiteral("ven"));
        i.total = q->decimal(QStringLiteral("total"));
        i.vlDesc = i.tabela - i.venda;
        // With a table price of 80 and a sale price of 70, vlDesc is 10 and percDesc 12.50. A sale
        // above the table price makes both negative, and the test on the table price avoids a
        // division by zero.
        if (i.tabela > Decimal(0)) i.percDesc = ArredondarDuasCasas(i.vlDesc / i.tabela * Decimal(100));
        // Uses the loading quantity, not atendida: 3 units at a difference of 10 give 30, and the
        // sign follows vlDesc.
        i.vlDebCred = i.atendidaCarga * i.vlDesc;
        i.descontoNegado = q->texto(QStringLiteral("parecer")).trimmed() == QLatin1String("N");
        r.push_back(i);
    }
    return r;
}

const QStringList &ColunasGradeItensBalcao()
{
    static const QStringList c{QStringLiteral("Código"),  QStringLiteral("Produto"),    QStringLiteral("Embalagem"), QStringLiteral("Un"),
                               QStringLiteral("Marca"),   QStringLiteral("Qtde"),       QStringLiteral("Qtde.Atend"), QStringLiteral("%Desc"),
                               QStringLiteral("Vl.Desc"), QStringLiteral("Vl.Tab"),     QStringLiteral("Vl.Venda"),  QStringLiteral("Vl.Total"),
                               QStringLiteral("Vl Déb/Créd")};
    return c;
}

QStringList TextosItemGradeBalcao(const TItemGradeBalcao &i, const QString &formatoQtde)
{
    const auto valor = [](const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); };
    // Thirteen texts, matched to the titles by position: the debit/credit value must stay at index
    // 12, the value of kColunaDebCredBalcao.
    return {QString::number(i.produto), i.descricao, i.embalagemDescricao, i.unidade, i.marca, FormatarNumero(formatoQtde, i.quantidade),
            FormatarNumero(formatoQtde, i.atendida), valor(i.percDesc), valor(i.vlDesc), valor(i.tabela), valor(i.venda), valor(i.total), valor(i.vlDebCred)};
}

QString FormatoQuantidadeGradeBalcao(int empresa)
{
    const bool fracionada =
        ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_qtde_frac from conf where confempparcod = :0"), empresa)).trimmed() == QLatin1String("S");
    return fracionada ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
}

bool VendedorUsaDebitoCreditoBalcao(int rca)
{
    if (rca <= 0) return false;
    return ValorTexto(SelecionarValor(QStringLiteral("select rcausadebcred from rca where rcaparcod = :0"), rca)).trimmed() == QLatin1String("S");
}

CorLinhaBalcao CorLinhaItemBalcao(const TItemGradeBalcao &item)
{
    // The denied request is tested first, so an item both denied and cut gets the denied colour.
    if (item.descontoNegado) return CorLinhaBalcao::DescontoNegado;
    if (item.cortado()) return CorLinhaBalcao::Cortada;
    return CorLinhaBalcao::Normal;
}

// When the same product and packaging stand on several lines, the lowest pviseq is the one
// returned. Without a match the result keeps existe false and its initial values, so the caller
// must test existe before using the prices.
TItemEditorBalcao ItemEditorPedidoBalcao(int pedido, int empresa, int produto, int embalagem)
{
    TItemEditorBalcao r;
    auto q = AbrirConsulta(QStringLiteral("select coalesce(pvivltab, 0) as tab, coalesce(pvivlven, 0) as ven, pviqtde, coalesce(pvidescqtdecod, 0) as faixa, "
                                          "coalesce(pvipromcod, 0) as promocao from pvi "
                                          "where pvipvcod = :0 and pvipvempparcod = :1 and pviprocod = :2 and pviuvecod = :3 order by pviseq limit 1"),
                           {pedido, empresa, produto, embalagem});
    if (q->vazia()) return r;
    r.existe = true;
    r.tabela = q->decimal(QStringLiteral("tab"));
    r.venda = q->decimal(QStringLiteral("ven"));
    r.quantidade = q->decimal(QStringLiteral("pviqtde"));
    r.faixa = q->inteiro(QStringLiteral("faixa"));
    r.promocao = q->inteiro(QStringLiteral("promocao"));
    if (r.tabela > Decimal(0)) r.percDesc = ArredondarDuasCasas((r.tabela - r.venda) / r.tabela * Decimal(100));
    return r;
}
