/*
 * Loads one loading with its invoices into a plain struct, turns that struct into an HTML table
 * inside a QTextDocument, and prints the document to a preview or a PDF. Loading raises before any
 * document exists, so the drawing code can count on at least one invoice. The preview loads its
 * own data from the loading code, while the PDF writer takes a manifest that is already loaded.
 * Both share the same document builder, so the two outputs have the same content.
 */
#include "printing/RomaneioCarregamento.h"
#include "framework/output/PaginaDesenhada.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>

namespace {

// Names and series go into markup read by setHtml, so "A & B <Sul>" must be escaped or part of it
// would be taken as a tag.
QString escaparRomaneio(const QString &t) { return t.toHtmlEscaped(); }

QString valorRomaneio(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

} // namespace

TRomaneio CarregarRomaneio(int carregamento)
{
    TRomaneio r;
    // The driver set on the loading wins; when carmotparcod is null or not above zero, the
    // vehicle's own driver is used. The left joins keep a loading that has no vehicle or driver,
    // with empty texts.
    auto c = AbrirConsulta(QStringLiteral("select carcod, carempparcod, carnum, coalesce(veides, '') as veides, coalesce(mot.pardes, '') as motorista "
                                          "from car left join vei on veicod = carveicod "
                                          "left join par mot on mot.parcod = (case when carmotparcod > 0 then carmotparcod else veimotcod end) "
                                          "where carcod = :0"),
                           carregamento);
    if (c->vazia()) throw Excecao(QStringLiteral("O carregamento %1 não possui notas fiscais.").arg(carregamento));
    r.carregamento = carregamento;
    r.empresa = c->inteiro(QStringLiteral("carempparcod"));
    r.numero = c->inteiro(QStringLiteral("carnum"));
    r.veiculo = c->texto(QStringLiteral("veides"));
    r.motorista = c->texto(QStringLiteral("motorista"));
    // The delivery position comes from nf_car_ordenacao, then nfordcar, then 0, so an invoice with
    // neither sorts ahead of those with positive positions; number and series settle ties.
    auto n = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfparcod, coalesce(pardes, '') as pardes, nfvl, nfpesobruto from nf "
                                          "left join par on parcod = nfparcod where nfcarcod = :0 and nfsta <> 'EX' "
                                          "order by coalesce(nf_car_ordenacao, nfordcar, 0), nfnum, nfserie"),
                           carregamento);
    for (n->primeiro(); !n->eof(); n->proximo()) {
        // Filled by position: the order here must follow the field order of TNotaRomaneio.
        // Swapping two fields of the same type there, such as numero and cliente, would still
        // compile and mix up the columns.
        TNotaRomaneio nota{n->inteiro(QStringLiteral("nfnum")),     n->texto(QStringLiteral("nfserie")),
                           n->inteiro(QStringLiteral("nfparcod")),  n->texto(QStringLiteral("pardes")),
                           n->decimal(QStringLiteral("nfvl")),      n->decimal(QStringLiteral("nfpesobruto"))};
        r.total += nota.valor;
        r.pesoTotal += nota.peso;
        r.notas << nota;
    }
    // A loading whose invoices are all "EX" exists but ends here, with the same message as a
    // missing one.
    if (r.notas.isEmpty()) throw Excecao(QStringLiteral("O carregamento %1 não possui notas fiscais.").arg(carregamento));
    return r;
}

QTextDocument *DocumentoRomaneio(const TRomaneio &r)
{
    // Vehicle and driver go in through one arg call, which replaces both at once, so a "%4" inside
    // the vehicle's name is not taken for the driver's place.
    QString html = QStringLiteral("<h2>ROMANEIO DE ENTREGA</h2><p>Carregamento: %1 &nbsp; Número: %2<br>Veículo: %3 &nbsp; Motorista: %4</p>")
                       .arg(r.carregamento)
                       .arg(r.numero)
                       .arg(escaparRomaneio(r.veiculo), escaparRomaneio(r.motorista));
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                           "<tr><th>Nota Fiscal</th><th>Série</th><th>Cliente</th><th>Nome</th><th>Valor</th><th>Peso</th></tr>");
    for (const TNotaRomaneio &n : r.notas)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td align=\"right\">%5</td><td align=\"right\">%6</td></tr>")
                    .arg(n.numero)
                    .arg(escaparRomaneio(n.serie))
                    .arg(n.cliente)
                    .arg(escaparRomaneio(n.nome), valorRomaneio(n.valor), valorRomaneio(n.peso));
    // The label spans the first four columns, which puts the totals under Valor and Peso; adding a
    // column to the table means changing this span too.
    html += QStringLiteral("<tr><td colspan=\"4\"><b>Total: %1 nota(s)</b></td><td align=\"right\"><b>%2</b></td><td align=\"right\"><b>%3</b></td></tr></table>")
                .arg(r.notas.size())
                .arg(valorRomaneio(r.total), valorRomaneio(r.pesoTotal));
    auto *doc = new QTextDocument;
    doc->setHtml(html);
    return doc;
}

void GravarRomaneioPDF(const TRomaneio &romaneio, const QString &arquivo)
{
    // through the generated-file writer: complete or not at all, never through a link
    GravarPDFGerado(arquivo, [&romaneio](QPdfWriter &pdf) {
        pdf.setResolution(1200);
        std::unique_ptr<QTextDocument> doc(DocumentoRomaneio(romaneio));
        doc->print(&pdf);
        return doc->pageCount();
    });
}

void VisualizarRomaneio(int carregamento, QWidget *pai)
{
    // Loaded before the dialog is built, so a loading without invoices raises without opening a
    // preview.
    const TRomaneio romaneio = CarregarRomaneio(carregamento);
    std::unique_ptr<QTextDocument> doc(DocumentoRomaneio(romaneio));
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("FormVisualizacaoRomaneio"));
    previa.setWindowTitle(QStringLiteral("ROMANEIO"));
    // The preview asks for painting again when its page setup changes; the same document is
    // printed each time, without a new query. The document is captured by reference and stays
    // alive because exec returns only when the dialog closes.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&doc](QPrinter *p) { doc->print(p); });
    previa.exec();
}
