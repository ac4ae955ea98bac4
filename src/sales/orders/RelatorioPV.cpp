/*
 * Builds the printed page of one sales order as HTML in a QTextDocument and connects it to the
 * report printing. Registration ties the name "PV" to the drawing function; a print request then
 * sends only the order number and a few texts as named parameters, and the drawing function reads
 * the rest from the database. The long date is made by the request, or by the drawing function
 * when the parameter is absent.
 */
#include "sales/orders/RelatorioPV.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "framework/text/NomeMes.h"

#include <QTextDocument>

namespace {

QString escaparPV(const QString &texto) { return texto.toHtmlEscaped(); }

// Draws the whole order from the parameters and two queries, one for the header and one for the
// items. An order that is not found shows a message and gives a null document; an order without
// items still gives a page with its header and total.
std::unique_ptr<QTextDocument> DocumentoPV(const TParametrosRAV &p)
{
    const int pedido = p.Valor(QStringLiteral("PVCOD")).toInt();
    auto cab = AbrirConsulta(QStringLiteral("select pvempparcod, pvcod, coalesce(pvdlanc, pvcadhorario) as lancamento, vend.pardes as vendedor, tcdes, opnfdes, "
                                            "cli.pardes as cliente, cli.parfan, cli.parcnpjcpf, cli.parierg, cli.parcod, pvvltotal "
                                            "from pv left join tc on tccod = pvtccod left join par cli on cli.parcod = pvcliparcod "
                                            "left join par vend on vend.parcod = pvrcaparcod left join opnf on opnfcod = pvopnfcod where pvcod = :0"),
                             pedido);
    if (cab->vazia()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return nullptr;
    }
    // The fallback uses the company of the order itself, while ImprimirPedidoRAV sends a date made
    // for the current company.
    const QString data = p.Contem(QStringLiteral("Data")) ? p.Valor(QStringLiteral("Data")) : DataPorExtensoPedido(cab->inteiro(QStringLiteral("pvempparcod")));
    QString html = QStringLiteral("<h3>%1</h3><p>%2</p>").arg(escaparPV(p.Valor(QStringLiteral("EMPRESA"))), escaparPV(data));
    if (p.Contem(QStringLiteral("Cidade"))) html += QStringLiteral("<p>Cidade: %1</p>").arg(escaparPV(p.Valor(QStringLiteral("Cidade"))));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"2\">");
    // Pairs of label and value, laid out two to a table row: the first two share the top row, and
    // the ten entries make five rows.
    const QList<QPair<QString, QString>> linhas = {
        {QStringLiteral("Pedido:"), QString::number(pedido)},
        {QStringLiteral("Data de Lanc:"), cab->dataHora(QStringLiteral("lancamento")).toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("Vendedor:"), cab->texto(QStringLiteral("vendedor"))},
        {QStringLiteral("Forma Pag.:"), p.Valor(QStringLiteral("FormaPag"))},
        {QStringLiteral("Tipo Cob:"), cab->texto(QStringLiteral("tcdes"))},
        {QStringLiteral("Operação:"), cab->texto(QStringLiteral("opnfdes"))},
        {QStringLiteral("Cliente:"), QString::number(cab->inteiro(QStringLiteral("parcod"))) + QStringLiteral(" - ") + cab->texto(QStringLiteral("cliente"))},
        {QStringLiteral("CNPJ/CPF:"), cab->texto(QStringLiteral("parcnpjcpf"))},
        {QStringLiteral("Fantasia:"), cab->texto(QStringLiteral("parfan"))},
        {QStringLiteral("Inscr. Est.:"), cab->texto(QStringLiteral("parierg"))},
    };
    // Each pass also reads entry i + 1, so the list must keep an even number of entries. The texts
    // go into one arg call, which fills all places at once, so a percent sign in a name is not
    // taken for a placeholder.
    for (int i = 0; i < linhas.size(); i += 2)
        html += QStringLiteral("<tr><td><b>%1</b> %2</td><td><b>%3</b> %4</td></tr>")
                    .arg(escaparPV(linhas[i].first), escaparPV(linhas[i].second), escaparPV(linhas[i + 1].first), escaparPV(linhas[i + 1].second));
    // The line total is rounded from the unrounded price, so it can differ from the printed unit
    // value times the quantity: 1.234 x 10 prints 1.23 and 12.34, not 12.30.
    html += QStringLiteral("</table><hr/><table width=\"100%\" cellspacing=\"2\"><tr><th align=\"left\">Código</th><th align=\"left\">Descrição</th>"
                           "<th align=\"left\">Unid.</th><th align=\"right\">Valor Unitário</th><th align=\"right\">Qtde</th>"
                           "<th align=\"right\">Valor Total</th></tr>");
    // the item's own packaging (product and packaging code), every line of the order once
    auto itens = AbrirConsulta(QStringLiteral("select pviprocod, prodes, coalesce(uveun, pviuveun) as un, pviqtde, "
                                              "round(pvivlven, 2) as unitario, "
                                              "round(pvivlven * pviqtde, 2) as total from pvi left join pro on procod = pviprocod "
                                              "left join uve on uvecod = pviuvecod and uveprocod = pviprocod where pvipvcod = :0 order by pviseq"),
                               pedido);
    for (itens->primeiro(); !itens->eof(); itens->proximo())
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td align=\"right\">%4</td><td align=\"right\">%5</td><td align=\"right\">%6</td></tr>")
                    .arg(QString::number(itens->inteiro(QStringLiteral("pviprocod"))), escaparPV(itens->texto(QStringLiteral("prodes"))),
                         escaparPV(itens->texto(QStringLiteral("un"))), FormatarNumero(QStringLiteral("#,##0.00"), itens->decimal(QStringLiteral("unitario"))),
                         itens->decimal(QStringLiteral("pviqtde")).paraTextoBR(2, false),
                         FormatarNumero(QStringLiteral("#,##0.00"), itens->decimal(QStringLiteral("total"))));
    // The order's stored total, not a sum of the rows above; cab is still on its only use row
    // here, so it must stay open until this point.
    html += QStringLiteral("</table><hr/><p align=\"right\"><b>Valor Total: %1</b></p>")
                .arg(FormatarNumero(QStringLiteral("#,##0.00"), cab->decimal(QStringLiteral("pvvltotal"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

void RegistrarRelatorioPV()
{
    RegistrarRelatorioRAV(QStringLiteral("PV"), {QStringLiteral("Pedido de Venda"), QPageLayout::Portrait, &DocumentoPV});
}

// The date is read once, so day, month and year agree even around midnight. The day is padded to
// two digits: the 5th gives "05 de".
QString DataPorExtensoPedido(int empresa)
{
    const QDate hoje = DataHoraServidor().date();
    const QString cidade = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on muncod = parmuncod where parcod = :0"), empresa));
    return cidade + QStringLiteral(", ") + QStringLiteral("%1").arg(hoje.day(), 2, 10, QLatin1Char('0')) + QStringLiteral(" de ")
           + NomeMesMinusculo(hoje.month()) + QStringLiteral(" de ") + QString::number(hoje.year());
}

// Names and values are parallel lists matched by position, so an entry added to one needs its
// partner in the other.
void ImprimirPedidoRAV(int pedido, const QString &formaPagamento, const QString &cidade)
{
    QStringList nomes{QStringLiteral("PVCOD"), QStringLiteral("Data"), QStringLiteral("FormaPag")};
    QStringList valores{QString::number(pedido), DataPorExtensoPedido(EmpresaAtual), formaPagamento};
    // Left out when empty because DocumentoPV tests only whether the parameter is present; an
    // empty one would print a bare "Cidade:" line.
    if (!cidade.isEmpty()) {
        nomes << QStringLiteral("Cidade");
        valores << cidade;
    }
    ImprimirRAV(QStringLiteral("PV.RAV"), nomes, valores);
}
