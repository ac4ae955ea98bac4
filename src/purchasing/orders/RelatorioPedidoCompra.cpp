/*
 * Draws a purchase order as one HTML page and hands it over as a text document. The header query
 * comes first because it alone checks the company and decides whether there is an order to print;
 * the items and the instalments are then read by order code only. The page grows in one string, in
 * printing order, and is parsed once at the end. The print manager reaches it through a registered
 * wrapper, which takes the order code from the parameters, puts the company name on top and tells
 * the user when nothing was found.
 */
#include "purchasing/orders/RelatorioPedidoCompra.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"

#include <QTextDocument>

namespace {

// Database text goes through here before it joins the HTML, so a name such as "A < B & C" prints
// as typed instead of being read as markup.
QString EscaparPC(const QString &t) { return t.toHtmlEscaped(); }
QString ValorPC(const Decimal &d, int casas = 2) { return d.paraTextoBR(casas); }

std::unique_ptr<QTextDocument> DocumentoRAVPedidoCompra(const TParametrosRAV &p)
{
    // A parameter that is not a number turns into order code 0.
    auto doc = DocumentoPedidoCompra(p.Valor(QStringLiteral("P_PCCOD")).toInt());
    // A missing order leaves doc null: the message is shown here and the null is still returned,
    // so the caller has to cope with it. Otherwise the page is rebuilt with the heading in front;
    // the page's HTML is joined after arg() has run, so a "%1" inside the order's own text is left
    // alone.
    if (!doc) MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
    else doc->setHtml(QStringLiteral("<h3>%1</h3>").arg(EscaparPC(p.Valor(QStringLiteral("EMPRESA")))) + doc->toHtml());
    return doc;
}

} // namespace

std::unique_ptr<QTextDocument> DocumentoPedidoCompra(int pedido)
{
    // The lookups are left joins, so an order without a representative, plan or charge type still
    // prints, with that field blank. The company condition makes another company's order count as
    // not found.
    auto c = AbrirConsulta(QStringLiteral(
        "select pc.pccod, pc.pcsta, pc.pccadhorario, pc.pcdtprog, pc.pctipofrete, pc.pcvltotal, pc.pcvlfrete, pc.pcvlipi, pc.pcvlst, "
        "pc.pcvloutrasdesp, pc.pcvldespforn, pc.pcvldesc, coalesce(pc.pcobs, '') pcobs, f.parcod, f.pardes, coalesce(f.parcnpjcpf, '') parcnpjcpf, "
        "coalesce(r.pardes, '') representante, coalesce(o.opnfdes, '') opnfdes, coalesce(pl.plpgdes, '') plpgdes, coalesce(t.tcdes, '') tcdes "
        "from pc left join par f on f.parcod = pc.pcforparcod left join par r on r.parcod = pc.pcrepparcod "
        "left join opnf o on o.opnfcod = pc.pcopnfcod left join plpg pl on pl.plpgcod = pc.pcplpgcod left join tc t on t.tccod = pc.pctccod "
        "where pc.pccod = :0 and pc.pcempparcod = :1"),
                           {pedido, EmpresaAtual});
    if (c->vazia()) return nullptr;
    QString html = QStringLiteral("<h2>Pedido de Compra %1</h2><table width=\"100%\" cellspacing=\"2\">").arg(pedido);
    // These pairs are laid out two to a table row in this order, so the list must keep an even
    // length. Freight prints as CIF only for "C", compared after trimming; any other value, an
    // empty one included, prints as FOB.
    const QList<QPair<QString, QString>> linhas{
        {QStringLiteral("Fornecedor:"), QStringLiteral("%1 - %2").arg(c->inteiro(QStringLiteral("parcod"))).arg(c->texto(QStringLiteral("pardes")))},
        {QStringLiteral("CNPJ:"), c->texto(QStringLiteral("parcnpjcpf"))},
        {QStringLiteral("Representante:"), c->texto(QStringLiteral("representante"))},
        {QStringLiteral("Status:"), c->texto(QStringLiteral("pcsta"))},
        {QStringLiteral("Dt.Lançamento:"), c->dataHora(QStringLiteral("pccadhorario")).toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("Dt. Previsão Entrega:"), c->data(QStringLiteral("pcdtprog")).toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("Operação:"), c->texto(QStringLiteral("opnfdes"))},
        {QStringLiteral("Tipo de Frete:"), c->texto(QStringLiteral("pctipofrete")).trimmed() == QLatin1String("C") ? QStringLiteral("CIF") : QStringLiteral("FOB")},
        {QStringLiteral("Plano:"), c->texto(QStringLiteral("plpgdes"))},
        {QStringLiteral("Cobrança:"), c->texto(QStringLiteral("tcdes"))}};
    // Ten pairs give five rows; with an odd count, i + 1 would run past the end on the last turn.
    // The four texts go into a single arg() call, which replaces in one pass, so a "%2" inside a
    // supplier's name is not taken for a placeholder.
    for (int i = 0; i < linhas.size(); i += 2)
        html += QStringLiteral("<tr><td><b>%1</b> %2</td><td><b>%3</b> %4</td></tr>")
                    .arg(EscaparPC(linhas[i].first), EscaparPC(linhas[i].second), EscaparPC(linhas[i + 1].first), EscaparPC(linhas[i + 1].second));
    html += QStringLiteral("</table><hr/><table width=\"100%\" cellspacing=\"2\"><tr><th align=\"left\">Código</th><th align=\"left\">Descrição</th>"
                           "<th align=\"left\">Embalagem</th><th align=\"right\">Qtde</th><th align=\"right\">Mult</th>"
                           "<th align=\"right\">Valor</th><th align=\"right\">IPI</th><th align=\"right\">Custo Compra</th>"
                           "<th align=\"right\">Valor Total</th></tr>");
    // The row total is worked out by the query from the stored package value and quantity, not
    // from the printed figures: 14.82 x 10 gives 148.20. The product code settles the order of
    // items with equal descriptions.
    auto i = AbrirConsulta(QStringLiteral("select i.pciprocod, p.prodes, coalesce(i.pciuvedes, '') pciuvedes, i.pciqtde, i.pcimultentr, i.pcivl, "
                                          "i.pcivlipi, i.pcicustocompra, i.pcivl * i.pciqtde as total from pci i join pro p on p.procod = i.pciprocod "
                                          "where i.pcipccod = :0 order by p.prodes, i.pciprocod"),
                           pedido);
    for (i->primeiro(); !i->eof(); i->proximo())
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td align=\"right\">%4</td><td align=\"right\">%5</td>"
                               "<td align=\"right\">%6</td><td align=\"right\">%7</td><td align=\"right\">%8</td><td align=\"right\">%9</td></tr>")
                    .arg(QString::number(i->inteiro(QStringLiteral("pciprocod"))), EscaparPC(i->texto(QStringLiteral("prodes"))),
                         EscaparPC(i->texto(QStringLiteral("pciuvedes"))), ValorPC(i->decimal(QStringLiteral("pciqtde")), 0),
                         ValorPC(i->decimal(QStringLiteral("pcimultentr")), 0), ValorPC(i->decimal(QStringLiteral("pcivl"))),
                         ValorPC(i->decimal(QStringLiteral("pcivlipi"))), ValorPC(i->decimal(QStringLiteral("pcicustocompra")), 4),
                         ValorPC(i->decimal(QStringLiteral("total"))));
    // These sums are the ones stored in the order's header; they are not added up from the rows
    // printed above.
    html += QStringLiteral("</table><hr/><table width=\"100%\"><tr><td>Frete: %1</td><td>IPI: %2</td><td>ST: %3</td><td>Outras Desp.: %4</td></tr>"
                           "<tr><td>Desp. Forn.: %5</td><td>Desconto: %6</td><td colspan=\"2\"><b>Valor Produtos: %7</b></td></tr></table>")
                .arg(ValorPC(c->decimal(QStringLiteral("pcvlfrete"))), ValorPC(c->decimal(QStringLiteral("pcvlipi"))),
                     ValorPC(c->decimal(QStringLiteral("pcvlst"))), ValorPC(c->decimal(QStringLiteral("pcvloutrasdesp"))),
                     ValorPC(c->decimal(QStringLiteral("pcvldespforn"))), ValorPC(c->decimal(QStringLiteral("pcvldesc"))),
                     ValorPC(c->decimal(QStringLiteral("pcvltotal"))));
    html += QStringLiteral("<p><b>Parcelas</b></p><table cellspacing=\"2\"><tr><th align=\"left\">Parcela</th><th align=\"left\">Vencimento</th>"
                           "<th align=\"right\">Valor</th></tr>");
    auto g = AbrirConsulta(QStringLiteral("select pcpgcod, pcpgdtvenc, pcpgvl from pcpg where pcpgpccod = :0 order by pcpgcod"), pedido);
    for (g->primeiro(); !g->eof(); g->proximo())
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td></tr>")
                    .arg(g->inteiro(QStringLiteral("pcpgcod")))
                    .arg(g->data(QStringLiteral("pcpgdtvenc")).toString(QStringLiteral("dd/MM/yyyy")), ValorPC(g->decimal(QStringLiteral("pcpgvl"))));
    html += QStringLiteral("</table>");
    // The note's paragraph is left out when there is no note, so no bare label is printed.
    if (!c->texto(QStringLiteral("pcobs")).isEmpty()) html += QStringLiteral("<p><b>Obs.:</b> %1</p>").arg(EscaparPC(c->texto(QStringLiteral("pcobs"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

void RegistrarRelatorioPedidoCompra()
{
    // The wrapper is registered rather than DocumentoPedidoCompra itself, because the print
    // manager passes a parameter set and not an order code.
    RegistrarRelatorioRAV(QStringLiteral("PedidoCompra"), {QStringLiteral("Pedido de Compra"), QPageLayout::Portrait, &DocumentoRAVPedidoCompra});
}
