/*
 * Draws two counter printouts as HTML inside a QTextDocument and ties three print keys to reports.
 * A key's handler takes its parameters and calls ImprimirRAV with a report name plus parallel
 * lists of parameter names and values. For RascunhoNF and CaixaBalcao that name is registered here
 * with the function that builds the document, which reads the same parameters back as text through
 * Valor. Both builders run their query first, then grow one HTML string row by row through
 * CelulasBalcao, and hand the finished document to the caller, who owns it. No state is kept
 * between prints.
 */
#include "printing/ImpressoesBalcao.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "printing/RegistroImpressao.h"

#include <QDate>

namespace {

// Builds one table row with a cell per text, so the length of the list sets the number of columns.
// Every text is HTML-escaped here: callers pass plain text, and markup inside a cell would be
// printed literally. An empty QString still yields a cell, which is how the total rows keep their
// figures under the right column.
QString CelulasBalcao(const QStringList &celulas, bool negrito = false)
{
    QString r = QStringLiteral("<tr>");
    for (const QString &c : celulas)
        r += negrito ? QStringLiteral("<td><b>%1</b></td>").arg(c.toHtmlEscaped()) : QStringLiteral("<td>%1</td>").arg(c.toHtmlEscaped());
    return r + QStringLiteral("</tr>");
}

} // namespace

std::unique_ptr<QTextDocument> DocumentoRascunhoNF(const TParametrosRAV &p)
{
    // toInt gives 0 for text that is not a number, so a malformed code ends in the same "não
    // encontrada" exception as an unknown one, provided no invoice has code 0.
    const int nota = p.Valor(QStringLiteral("P_NFCOD")).toInt();
    // The left joins keep the invoice when its party or operation has no row; coalesce then turns
    // those columns into empty text instead of null.
    auto c = AbrirConsulta(QStringLiteral("select n.nfnum, n.nfserie, n.nfdtemi, n.nfvl, coalesce(pa.pardes, '') as cliente, coalesce(pa.parcnpjcpf, '') as doc, "
                                          "coalesce(o.opnfdes, '') as operacao from nf n left join par pa on pa.parcod = n.nfparcod "
                                          "left join opnf o on o.opnfcod = n.nfopnfcod where n.nfcod = :0"),
                           nota);
    if (c->vazia()) throw Excecao(QStringLiteral("Nota fiscal %1 não encontrada.").arg(nota));
    // Only %1 is a place marker: the percent sign of width="100%" is followed by a quote, not a
    // digit, so arg leaves it alone. The company name does not pass through CelulasBalcao and is
    // therefore escaped here.
    QString html = QStringLiteral("<h3>%1</h3><h4>RASCUNHO DE NOTA FISCAL - SEM VALOR FISCAL</h4><table width=\"100%\">")
                       .arg(p.Valor(QStringLiteral("EMPRESA")).toHtmlEscaped());
    html += CelulasBalcao({QStringLiteral("Número: ") + QString::number(c->inteiro(QStringLiteral("nfnum"))) + QStringLiteral(" - ")
                               + c->texto(QStringLiteral("nfserie")),
                           QStringLiteral("Emissão: ") + c->data(QStringLiteral("nfdtemi")).toString(QStringLiteral("dd/MM/yyyy"))});
    html += CelulasBalcao({QStringLiteral("Cliente: ") + c->texto(QStringLiteral("cliente")), QStringLiteral("CNPJ/CPF: ") + c->texto(QStringLiteral("doc"))});
    html += CelulasBalcao({QStringLiteral("Operação: ") + c->texto(QStringLiteral("operacao")), QString()});
    html += QStringLiteral("</table><br><table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    html += CelulasBalcao({QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Vl. Unit."), QStringLiteral("Valor")}, true);
    // The items come from a second query because their number varies; an invoice without items
    // still prints with its column titles and total.
    auto i = AbrirConsulta(QStringLiteral("select i.nfiprocod, coalesce(pr.prodes, '') as prodes, i.nfiqtde, i.nfivlunit, i.nfivl from nfi i "
                                          "left join pro pr on pr.procod = i.nfiprocod where i.nfinfcod = :0 order by i.nfiprocod"),
                           nota);
    for (i->primeiro(); !i->eof(); i->proximo())
        html += CelulasBalcao({QString::number(i->inteiro(QStringLiteral("nfiprocod"))), i->texto(QStringLiteral("prodes")),
                               i->decimal(QStringLiteral("nfiqtde")).paraTextoBR(2), i->decimal(QStringLiteral("nfivlunit")).paraTextoBR(2),
                               i->decimal(QStringLiteral("nfivl")).paraTextoBR(2)});
    // The total is the invoice's own nfvl from the first query, not a sum of the rows above. Three
    // empty cells push the label under "Vl. Unit." and the figure under "Valor".
    html += CelulasBalcao({QString(), QString(), QString(), QStringLiteral("Total"), c->decimal(QStringLiteral("nfvl")).paraTextoBR(2)}, true);
    html += QStringLiteral("</table>");
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

std::unique_ptr<QTextDocument> DocumentoCaixaBalcao(const TParametrosRAV &p)
{
    // The text must match dd/MM/yyyy exactly: "05/03/2024" parses, while "2024-03-05",
    // "31/02/2024" and an empty text give an invalid date and stop the print before the query.
    const QDate dia = QDate::fromString(p.Valor(QStringLiteral("P_DT")), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid()) throw Excecao(QStringLiteral("Informe a data do demonstrativo."));
    const int empresa = p.Valor(QStringLiteral("P_EMP")).toInt();
    // the day's documents of counter settlements, by charge type
    auto q = AbrirConsulta(QStringLiteral("select coalesce(t.tcdes, '') as tcdes, count(*) as qtde, coalesce(sum(d.docv), 0) as valor from doc d "
                                          "left join tc t on t.tccod = d.doctccod where d.docempparcod = :0 and d.docdsta::date = :1 "
                                          "and d.docsta in ('BA', 'LA') and d.doctipo in ('CRC', 'CRO') group by t.tcdes order by t.tcdes"),
                           {empresa, dia});
    // Both values go into one arg call, which replaces them in a single pass; with chained calls a
    // "%2" inside the company name would be taken for the date's marker.
    QString html = QStringLiteral("<h3>%1</h3><h4>Demonstrativo de desdobramento - %2</h4><table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">")
                       .arg(p.Valor(QStringLiteral("EMPRESA")).toHtmlEscaped(), dia.toString(QStringLiteral("dd/MM/yyyy")));
    html += CelulasBalcao({QStringLiteral("Cobrança"), QStringLiteral("Documentos"), QStringLiteral("Valor")}, true);
    Decimal total;
    // Rows are grouped by description, so charge types that share one are added together, and
    // documents without a type appear with a blank label. A day without documents prints just the
    // titles and the total.
    for (q->primeiro(); !q->eof(); q->proximo()) {
        // The total adds up the same values the rows show: 100,00 and 50,50 close with 150,50.
        total += q->decimal(QStringLiteral("valor"));
        html += CelulasBalcao({q->texto(QStringLiteral("tcdes")), QString::number(q->inteiro(QStringLiteral("qtde"))), q->decimal(QStringLiteral("valor")).paraTextoBR(2)});
    }
    html += CelulasBalcao({QStringLiteral("Total"), QString(), total.paraTextoBR(2)}, true) + QStringLiteral("</table>");
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

// The report names given to RegistrarRelatorioRAV must equal those the handlers below pass to
// ImprimirRAV. The two reports are registered unconditionally, while the print keys are tested
// first, so for a key the module that registers earlier wins and the order of the registration
// calls matters.
void RegistrarImpressoesBalcao()
{
    RegistrarRelatorioRAV(QStringLiteral("RascunhoNF"), {QStringLiteral("Rascunho de Nota Fiscal"), QPageLayout::Portrait, &DocumentoRascunhoNF});
    RegistrarRelatorioRAV(QStringLiteral("CaixaBalcao"), {QStringLiteral("Demonstrativo de desdobramento"), QPageLayout::Portrait, &DocumentoCaixaBalcao});
    if (!ImpressaoRegistrada(QStringLiteral("PEDIDO_BALCAO")))
        RegistrarImpressao(QStringLiteral("PEDIDO_BALCAO"), [](const ParametrosImpressao &p) {
            const int pedido = CodigoParametroImpressao(p, QStringLiteral("P_PVCOD"), QStringLiteral("Selecione pelo menos um pedido"));
            // This key prints the report named PV, whose parameter is PVCOD without the P_ prefix
            // that the key itself uses.
            ImprimirRAV(QStringLiteral("PV"), {QStringLiteral("PVCOD")}, {QString::number(pedido)});
        });
    if (!ImpressaoRegistrada(QStringLiteral("RASCUNHO_NF")))
        RegistrarImpressao(QStringLiteral("RASCUNHO_NF"), [](const ParametrosImpressao &p) {
            const int nota = CodigoParametroImpressao(p, QStringLiteral("P_NFCOD"), QStringLiteral("Informe a nota fiscal do rascunho."));
            ImprimirRAV(QStringLiteral("RascunhoNF"), {QStringLiteral("P_NFCOD")}, {QString::number(nota)});
        });
    if (!ImpressaoRegistrada(QStringLiteral("CAIXA_BALCAO")))
        RegistrarImpressao(QStringLiteral("CAIXA_BALCAO"), [](const ParametrosImpressao &p) {
            // The texts are passed on as they came; DocumentoCaixaBalcao parses them, so a bad
            // date is reported when the document is drawn.
            ImprimirRAV(QStringLiteral("CaixaBalcao"), {QStringLiteral("P_DT"), QStringLiteral("P_EMP")},
                        {p.value(QStringLiteral("P_DT")), p.value(QStringLiteral("P_EMP"))});
        });
}
