/*
 * Reads one customer return invoice and shows it in a print preview as an HTML document. The data
 * goes through three steps: CarregarNotaDevolucaoCliente fills a plain struct from two queries,
 * DocumentoNotaDevolucaoCliente turns that struct into a QTextDocument without touching the
 * database, and VisualizarNotaDevolucaoCliente runs both and opens the dialog. The steps share no
 * state beyond the struct, so a new printed field needs a column in the query, a member in the
 * struct and a place in the HTML.
 */
#include "printing/NotaDevolucaoCliente.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace {

// Database text passes through here before it enters the HTML; otherwise a name holding an
// ampersand or an angle bracket would be read as markup and change the page.
QString escaparDevCli(const QString &t) { return t.toHtmlEscaped(); }

QString valorDevCli(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

} // namespace

TNotaDevolucaoCliente CarregarNotaDevolucaoCliente(int nfcod)
{
    // The condition on opnfnat stands in the where clause, so an invoice without an operation row
    // drops out in spite of the left join. A missing customer or reason row just leaves its text
    // empty. The sale's number and series are joined in SQL with a slash: 1520 and 1 give
    // "1520/1", and a null series gives "1520/".
    auto c = AbrirConsulta(QStringLiteral("select n.nfcod, n.nfnum, n.nfserie, n.nfsta, n.nfparcod, coalesce(p.pardes, '') as pardes, n.nfvl, "
                                          "to_char(n.nfdtemi, 'DD/MM/YYYY') as emissao, coalesce(o.opnfdes, '') as opnfdes, "
                                          "coalesce(t.tdvnf_descricao, '') as motivo, n.nfdevolnfcod, "
                                          "coalesce(n.nfdevolnum::text, '') || '/' || coalesce(n.nfdevolserie, '') as venda, coalesce(n.nfobs, '') as nfobs "
                                          "from nf n left join par p on p.parcod = n.nfparcod left join opnf o on o.opnfcod = n.nfopnfcod "
                                          "left join tdvnf t on t.tdvnf_id = n.nfmotivdevolnfcod "
                                          "where n.nfcod = :0 and coalesce(n.nfdevolnfcod, 0) > 0 and o.opnfnat = 'E'"),
                           nfcod);
    if (c->vazia()) throw Excecao(QStringLiteral("Nota fiscal de devolução não encontrada."));
    TNotaDevolucaoCliente n;
    n.nfcod = nfcod;
    n.numero = c->inteiro(QStringLiteral("nfnum"));
    n.serie = c->texto(QStringLiteral("nfserie")).trimmed();
    n.status = c->texto(QStringLiteral("nfsta")).trimmed();
    n.cliente = c->inteiro(QStringLiteral("nfparcod"));
    n.nome = c->texto(QStringLiteral("pardes"));
    n.total = c->decimal(QStringLiteral("nfvl"));
    n.emissao = c->texto(QStringLiteral("emissao"));
    n.operacao = c->texto(QStringLiteral("opnfdes"));
    n.motivo = c->texto(QStringLiteral("motivo"));
    n.venda = c->inteiro(QStringLiteral("nfdevolnfcod"));
    n.vendaNumero = c->texto(QStringLiteral("venda"));
    n.observacao = c->texto(QStringLiteral("nfobs"));
    // The left join keeps an item whose product row is missing, with an empty description. The
    // product code settles the order of items that share the same nfiseq.
    auto i = AbrirConsulta(QStringLiteral("select nfiprocod, coalesce(prodes, '') as prodes, coalesce(nfiuvedes, '') as nfiuvedes, nfiqtde, "
                                          "nfiqtdedevolpend, nfiqtdedevolreprocesso, nfivl from nfi left join pro on procod = nfiprocod "
                                          "where nfinfcod = :0 order by nfiseq, nfiprocod"),
                           nfcod);
    for (i->primeiro(); !i->eof(); i->proximo())
        n.itens << TItemNotaDevolucaoCliente{i->inteiro(QStringLiteral("nfiprocod")),         i->texto(QStringLiteral("prodes")),
                                             i->texto(QStringLiteral("nfiuvedes")),           i->decimal(QStringLiteral("nfiqtde")),
                                             i->decimal(QStringLiteral("nfiqtdedevolpend")),  i->decimal(QStringLiteral("nfiqtdedevolreprocesso")),
                                             i->decimal(QStringLiteral("nfivl"))};
    return n;
}

QTextDocument *DocumentoNotaDevolucaoCliente(const TNotaDevolucaoCliente &n)
{
    // The arg calls must follow the numbering of the markers, because each call fills the lowest
    // ones still open: the number takes %1, the three texts %2 to %4, the customer code %5 and the
    // last four texts %6 to %9.
    QString html = QStringLiteral("<h2>NOTA FISCAL DE DEVOLUÇÃO DE CLIENTE</h2>"
                                  "<p>Número: %1 &nbsp; Série: %2 &nbsp; Emissão: %3 &nbsp; Status: %4<br>Cliente: %5 - %6<br>"
                                  "Operação: %7<br>Motivo da Devolução: %8<br>NF de Venda: %9</p>")
                       .arg(n.numero)
                       .arg(escaparDevCli(n.serie), escaparDevCli(n.emissao), escaparDevCli(n.status))
                       .arg(n.cliente)
                       .arg(escaparDevCli(n.nome), escaparDevCli(n.operacao), escaparDevCli(n.motivo), escaparDevCli(n.vendaNumero));
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr><th>Código</th><th>Produto</th>"
                           "<th>Embalagem</th><th>Qtde</th><th>Qt.Avariada</th><th>Qt.Reprocesso</th><th>Valor</th></tr>");
    // The seven texts after the product code go in with a single arg call, which replaces all its
    // markers in one pass; a "%5" inside a description is therefore printed as it is.
    for (const auto &i : n.itens)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td align=\"right\">%4</td><td align=\"right\">%5</td>"
                               "<td align=\"right\">%6</td><td align=\"right\">%7</td></tr>")
                    .arg(i.produto)
                    .arg(escaparDevCli(i.descricao), escaparDevCli(i.embalagem), valorDevCli(i.qtde), valorDevCli(i.avariada),
                         valorDevCli(i.reprocesso), valorDevCli(i.valor));
    // The total is the invoice's own value (nfvl), not a sum of the rows above. The label spans
    // six of the seven columns so that the amount falls under "Valor"; a new column needs a larger
    // colspan here.
    html += QStringLiteral("<tr><td colspan=\"6\"><b>Total</b></td><td align=\"right\"><b>%1</b></td></tr></table>").arg(valorDevCli(n.total));
    // Escaping comes before the line breaks are put in; the other way round, the inserted break
    // tags would be escaped and printed as text.
    if (!n.observacao.isEmpty()) html += QStringLiteral("<p>Observação: ") + escaparDevCli(n.observacao).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                                         QStringLiteral("</p>");
    auto *doc = new QTextDocument;
    doc->setHtml(html);
    return doc;
}

void VisualizarNotaDevolucaoCliente(int nfcod, QWidget *pai)
{
    const TNotaDevolucaoCliente nota = CarregarNotaDevolucaoCliente(nfcod);
    // The document has no Qt parent, so the unique_ptr is what frees it. It and the printer are
    // declared before the dialog and so outlive it, which matters because the dialog keeps a
    // pointer to the printer and the lambda a reference to the document.
    std::unique_ptr<QTextDocument> doc(DocumentoNotaDevolucaoCliente(nota));
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("FormVisualizacaoDevolucaoCliente"));
    previa.setWindowTitle(QStringLiteral("NF_DEVOLUCAO_CLI"));
    // The preview emits this signal whenever it has to lay out the pages, so the connection must
    // exist before exec. Each repaint prints the same document, from the data read at the start.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&doc](QPrinter *p) { doc->print(p); });
    previa.exec();
}
