/*
 * Lays an order out as fixed-width text and sends it to a printer queue or a file.
 * MontarPedidoTexto reads the order and its lines, builds the page header once as a list of
 * strings, and writes it again each time its line counter fills a page. ImprimirPedidoTexto
 * decides between device and file from the destination and hands the finished bytes on. Column
 * headings and item rows are built apart, so a width changed in one has to be changed in the
 * other, for both variants.
 */
#include "sales/orders/ImpressaoPedidoTexto.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "sales/orders/RelatorioPV.h"

#include <QStringList>

namespace {

// The counter restarts at 8 after a header whatever the number of strings in it, so both variants
// break after the same number of items: 36 - 8 = 28 a page.
constexpr int kLinhasPaginaPedido = 36;
constexpr int kLinhasCabecalhoPedido = 8;

QString colunaPedidoTexto(const QString &texto, int largura) { return AlinharTexto(texto, largura, QStringLiteral("e"), false); }

QString dinheiroPedido(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

} // namespace

QByteArray MontarPedidoTexto(int pedido, int empresa, bool dispositivo, const QString &formaPagamento, const QString &dataTexto,
                             VariantePedidoTexto variante)
{
    const bool cesta = variante == VariantePedidoTexto::CestaBasica;
    // The table par is joined twice, as cli for the customer and as vend for the representative.
    // All joins are left joins and the texts are coalesced, so an order without charge type,
    // operation or town still prints, with blanks in those places.
    auto cab = AbrirConsulta(QStringLiteral("select pvcod, pvdlanc, coalesce(vend.pardes, '') as vendedor, coalesce(tcdes, '') as tcdes, "
                                            "coalesce(opnfdes, '') as opnfdes, coalesce(cli.pardes, '') as cliente, coalesce(cli.parfan, '') as parfan, "
                                            "coalesce(cli.parcnpjcpf, '') as doc, coalesce(cli.parierg, '') as ie, coalesce(cli.parcod, 0) as clicod, pvvltotal, "
                                            "pvvltotalate, coalesce(c.cliloccod, 0) as cliloccod, coalesce(locdes, '') as locdes, coalesce(mundes, '') as mundes, "
                                            "coalesce(munufsigla, '') as munufsigla, coalesce(pvobsped, '') as pvobsped "
                                            "from pv left join tc on tccod = pvtccod left join par cli on cli.parcod = pvcliparcod "
                                            "left join cli c on c.cliparcod = pvcliparcod left join loc on loccod = c.cliloccod "
                                            "left join mun on muncod = cli.parmuncod "
                                            "left join par vend on vend.parcod = pvrcaparcod left join opnf on opnfcod = pvopnfcod "
                                            "where pvcod = :0 and pvempparcod = :1"),
                             {pedido, empresa});
    // The company is part of the key, so the number of an order that belongs to another company
    // ends here too.
    if (cab->vazia()) throw Excecao(QStringLiteral("Nestas condições não há o que ser impresso."));
    // each item once: the line of the order's company, its own packaging
    auto itens = AbrirConsulta(QStringLiteral("select pviprocod, coalesce(prodes, '') as prodes, coalesce(nullif(pviuveun, ''), uveun, '') as un, "
                                              "pviqtde, pviqtdeate, pvivlven / coalesce(nullif(pviuvemult, 0), 1) as unitario, pvivlven * pviqtde as total "
                                              "from pvi left join pro on procod = pviprocod left join uve on uvecod = pviuvecod "
                                              "where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq"),
                               {pedido, empresa});
    const QString traco = RepetirCaractere(QLatin1Char('-'), 135);
    // These strings are built once and repeated unchanged on each page, so nothing that varies
    // from page to page, such as a page number, can go in this list.
    QStringList cabecalho{
        colunaPedidoTexto(QStringLiteral("Pedido de Venda"), 35) + AlinharTexto(dataTexto, 100, QStringLiteral("d"), false),
        traco,
        colunaPedidoTexto(QStringLiteral("Pedido:   ") + QString::number(cab->inteiro(QStringLiteral("pvcod"))), 80) + colunaPedidoTexto(QStringLiteral("Data de Lanc: ")
                                                                                                          + cab->data(QStringLiteral("pvdlanc")).toString(QStringLiteral("dd/MM/yyyy")),
                                                                                                      20),
        colunaPedidoTexto(QStringLiteral("Vendedor: ") + cab->texto(QStringLiteral("vendedor")), 80) + colunaPedidoTexto(QStringLiteral("Forma Pag.:   ") + formaPagamento, 20),
        colunaPedidoTexto(QStringLiteral("Tipo Cob: ") + cab->texto(QStringLiteral("tcdes")), 80) + colunaPedidoTexto(QStringLiteral("Operação:     ") + cab->texto(QStringLiteral("opnfdes")), 20),
        colunaPedidoTexto(QStringLiteral("Cliente:  ") + QString::number(cab->inteiro(QStringLiteral("clicod"))) + QStringLiteral(" - ") + cab->texto(QStringLiteral("cliente")), 80)
            + colunaPedidoTexto(QStringLiteral("CNPJ/CPF:     ") + cab->texto(QStringLiteral("doc")), 20),
        colunaPedidoTexto(QStringLiteral("Fantasia: ") + cab->texto(QStringLiteral("parfan")), 80) + colunaPedidoTexto(QStringLiteral("Inscr. Est.:  ") + cab->texto(QStringLiteral("ie")), 20)};
    if (cesta)
        cabecalho << colunaPedidoTexto(QStringLiteral("Localidade: ") + QString::number(cab->inteiro(QStringLiteral("cliloccod"))) + QStringLiteral("- ")
                                           + cab->texto(QStringLiteral("locdes")),
                                       80)
                  << colunaPedidoTexto(QStringLiteral("Cidade: ") + cab->texto(QStringLiteral("mundes")) + QStringLiteral(" - ") + cab->texto(QStringLiteral("munufsigla")), 80)
                  << colunaPedidoTexto(QStringLiteral("Observação do Pedido: ") + cab->texto(QStringLiteral("pvobsped")), 80);
    cabecalho << QString();
    // The basket layout makes room for the served quantity by narrowing its neighbours: 20 + 15 +
    // 15 where the other has 25 + 20. The item rows in the loop below use the same widths.
    if (cesta)
        cabecalho << colunaPedidoTexto(QStringLiteral("Código"), 10) + colunaPedidoTexto(QStringLiteral("Descrição"), 55) + colunaPedidoTexto(QStringLiteral("Unid."), 10)
                         + colunaPedidoTexto(QStringLiteral("Valor Unitário"), 20) + colunaPedidoTexto(QStringLiteral("Qtde"), 15)
                         + colunaPedidoTexto(QStringLiteral("Qtde Ate."), 15) + colunaPedidoTexto(QStringLiteral("Valor Total"), 30);
    else
        cabecalho << colunaPedidoTexto(QStringLiteral("Código"), 10) + colunaPedidoTexto(QStringLiteral("Descrição"), 55) + colunaPedidoTexto(QStringLiteral("Unid."), 10)
                         + colunaPedidoTexto(QStringLiteral("Valor Unitário"), 25) + colunaPedidoTexto(QStringLiteral("Qtde"), 20)
                         + colunaPedidoTexto(QStringLiteral("Valor Total"), 30);
    cabecalho << traco;
    QString texto;
    const QString fim = QStringLiteral("\r\n");
    // Sent once, before the first header, and not repeated after a form feed. The literal is split
    // before the 2 because a hexadecimal escape takes in every hexadecimal digit that follows it,
    // so "\x1b2" would be read as one character.
    if (dispositivo) texto += QStringLiteral("\x1bx") + QChar(0) + QStringLiteral("\x1bM\x1b\x0f\x1b" "2\x1bO\x1b+B");
    const auto escreverCabecalho = [&] {
        for (const QString &l : cabecalho) texto += l + fim;
    };
    // Only the decimal mark changes here, point to comma; unlike the money cells, a quantity is
    // not put into a two-place format.
    const auto quantidade = [](const Decimal &q) { return q.paraTexto().replace(QLatin1Char('.'), QLatin1Char(',')); };
    escreverCabecalho();
    int linhas = kLinhasCabecalhoPedido;
    for (itens->primeiro(); !itens->eof(); itens->proximo()) {
        // The test comes before the item is written. The 28th item brings the counter to 36 and
        // the 29th finds 36 + 1 > 36 and opens a page, so an order of exactly 28 items does not
        // end with a header over an empty page.
        if (linhas + 1 > kLinhasPaginaPedido) {
            // A file gets the repeated header without any page mark. For a device the basket
            // layout also ends the line after the form feed.
            if (dispositivo) texto += cesta ? QString(QChar(12)) + fim : QString(QChar(12));
            escreverCabecalho();
            linhas = kLinhasCabecalhoPedido;
        }
        const QString inicio = colunaPedidoTexto(QString::number(itens->inteiro(QStringLiteral("pviprocod"))), 10) + colunaPedidoTexto(itens->texto(QStringLiteral("prodes")), 55)
                               + colunaPedidoTexto(itens->texto(QStringLiteral("un")), 10);
        // The unit price is the packaging's price divided by its multiplier, with null or zero
        // taken as 1: a box of 12 at 24.00 shows 2.00. The line total is the packaging's price
        // times the quantity, so 3 boxes show 72.00 and not 6.00.
        if (cesta)
            texto += inicio + colunaPedidoTexto(dinheiroPedido(itens->decimal(QStringLiteral("unitario"))), 20)
                     + colunaPedidoTexto(quantidade(itens->decimal(QStringLiteral("pviqtde"))), 15) + colunaPedidoTexto(quantidade(itens->decimal(QStringLiteral("pviqtdeate"))), 15)
                     + colunaPedidoTexto(dinheiroPedido(itens->decimal(QStringLiteral("total"))), 30) + fim;
        else
            texto += inicio + colunaPedidoTexto(dinheiroPedido(itens->decimal(QStringLiteral("unitario"))), 25)
                     + colunaPedidoTexto(quantidade(itens->decimal(QStringLiteral("pviqtde"))), 20)
                     + colunaPedidoTexto(dinheiroPedido(itens->decimal(QStringLiteral("total"))), 30) + fim;
        ++linhas;
    }
    // The closing lines are not counted and cause no page break; they follow the last item on its
    // page.
    texto += traco + fim;
    // The totals are those stored on the order, not a sum of the column printed above.
    if (cesta)
        texto += AlinharTexto(QStringLiteral("Valor Total: ") + dinheiroPedido(cab->decimal(QStringLiteral("pvvltotal"))), 100, QStringLiteral("d"), false)
                 + AlinharTexto(QStringLiteral("Valor Total Atendido: ") + dinheiroPedido(cab->decimal(QStringLiteral("pvvltotalate"))), 30, QStringLiteral("d"), false) + fim;
    else
        texto += AlinharTexto(QStringLiteral("Valor Total: ") + dinheiroPedido(cab->decimal(QStringLiteral("pvvltotal"))), 135, QStringLiteral("d"), false) + fim;
    texto += traco + fim;
    // Latin-1 keeps one byte for each character, so the columns hold on a printer that counts
    // bytes and the control codes go out as single bytes. A character outside Latin-1 is lost in
    // that conversion; the file, in UTF-8, keeps it.
    return dispositivo ? texto.toLatin1() : texto.toUtf8();
}

QString ImprimirPedidoTexto(const QString &destino, int pedido, int empresa, const QString &formaPagamento, VariantePedidoTexto variante)
{
    // One comparison decides the whole mode: the file destination turns off the control sequences
    // and form feeds and selects UTF-8.
    const bool arquivo = destino == PortaArquivo;
    const QByteArray dados = MontarPedidoTexto(pedido, empresa, !arquivo, formaPagamento, DataPorExtensoPedido(empresa), variante);
    return EnviarTextoImpressora(destino, dados, QStringLiteral("Pedido.txt"), 1);
}
