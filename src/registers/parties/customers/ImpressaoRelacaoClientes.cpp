/*
 * Turns the rows of the open customer list into one HTML string, lets a QTextDocument lay it out
 * and sends the result to a printer or a preview. DocumentoRelacaoClientes writes the heading from
 * the header struct and the body from the data set, either as one block or as one table row per
 * customer. The document it returns goes to the print and preview functions, which only read it
 * and do not free it. The preview paints through the same print function, so screen, paper and PDF
 * share one page setup. Text values are escaped on their way into the markup.
 */
#include "registers/parties/customers/ImpressaoRelacaoClientes.h"

#include "framework/documents/CPFCNPJ.h"
#include "framework/data/DataSet.h"
#include "framework/forms/Mensagem.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

// The field's text as the grid shows it ("" when the list has no such column).
QString texto(const TDataSet &ds, int linha, const char *campo)
{
    // The field is looked up by name for every cell, so a list opened without one of the columns
    // still prints, with that value blank.
    const TCampo *c = ds.localizarCampo(QString::fromUtf8(campo));
    return c ? c->formatar(ds.valorNaPosicao(linha, *c)).trimmed() : QString();
}

QString html(const QString &t) { return t.toHtmlEscaped(); }

// An empty document and a lone "*" are printed as they stand; anything else goes to the CPF/CNPJ
// formatter.
QString documentoCliente(const QString &d) { return d.isEmpty() || d == QLatin1String("*") ? d : FormatarCPFCNPJ(d); }

// "label: value" pairs of one line of a block, the empty ones left out.
QString pares(std::initializer_list<std::pair<const char *, QString>> itens)
{
    // Only the filled pairs enter the list, so the join leaves no stray separator: with Fone
    // filled and Celular empty the result is the Fone pair alone. When all are empty the result is
    // an empty string, which blocoAnalitico uses to drop the whole line.
    QStringList r;
    for (const auto &[rotulo, valor] : itens)
        if (!valor.isEmpty()) r << QStringLiteral("<b>%1:</b> %2").arg(html(QString::fromUtf8(rotulo)), html(valor));
    return r.join(QStringLiteral(" &nbsp; "));
}

QString blocoAnalitico(const TDataSet &ds, int i)
{
    auto v = [&](const char *c) { return texto(ds, i, c); };
    // The slash comes with the state, so "Campinas" and "SP" give "Campinas/SP", and "Campinas"
    // without a state stays as it is.
    const QString municipio = v("mundes") + (v("munufsigla").isEmpty() ? QString() : QStringLiteral("/") + v("munufsigla"));
    QString b = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"border-bottom: 1px solid black\">");
    // Appends to b by reference and skips empty content, so a customer without phones or
    // references takes fewer lines. The first line below holds code and name and is never empty.
    auto linha = [&](const QString &conteudo) {
        if (!conteudo.isEmpty()) b += QStringLiteral("<tr><td>%1</td></tr>").arg(conteudo);
    };
    linha(QStringLiteral("<b>%1 - %2</b>").arg(html(v("cliparcod")), html(v("pardes"))) + QStringLiteral(" &nbsp; ") +
          pares({{"Fantasia", v("parfan")}, {"CNPJ/CPF", documentoCliente(v("parcnpjcpf"))}, {"IE/RG", v("parierg")}}));
    linha(pares({{"Endereço", v("cliruaent")}, {"Bairro", v("clibaient")}, {"CEP", v("clicepent")}, {"Município", municipio},
                 {"Localidade", v("locdes")}}));
    linha(pares({{"Fone", v("parfone")}, {"Celular", v("parcel")}, {"Contato", v("clicontato")}}));
    linha(pares({{"Ref.Fone 1", v("clirfone1")}, {"Ref.Contato 1", v("clircontato1")}, {"Ref.Fone 2", v("clirfone2")},
                 {"Ref.Contato 2", v("clircontato2")}}));
    linha(pares({{"Vendedor", v("clircaparcod")}, {"Ramo", v("rades")}, {"Tipo Cobrança", v("TipoCobrança")}, {"Prazo", v("clipz")},
                 {"Dt.Ult.Compra", v("cliducomp")}}));
    linha(pares({{"Limite", v("clilim")}, {"Limite Disp.", v("LimDisp")}, {"Venc.Limite", v("clilimdvenc")}, {"Bloqueado", v("clibloq")},
                 {"Dt.Bloqueio", v("clibloqd")}}));
    return b + QStringLiteral("</table>");
}

} // namespace

QString TituloRelacaoClientes(TModeloRelacao modelo)
{
    return modelo == TModeloRelacao::Sintetico ? QStringLiteral("Relação de Clientes - Sintético")
                                               : QStringLiteral("Relação de Clientes - Analítico");
}

QTextDocument *DocumentoRelacaoClientes(const TDataSet &ds, const TCabecalhoRelacaoClientes &cab)
{
    // Checked before any HTML is built. The caller must test the result for null, because
    // ImprimirRelacaoClientes uses the pointer directly.
    if (!ds.ativo() || ds.vazio()) {
        MostrarMensagem(QStringLiteral("Nao há o que ser Impresso"), tmAdvertencia);
        return nullptr;
    }
    QString h = QStringLiteral("<p><b>%1</b></p><h3>%2</h3>").arg(html(cab.empresa), html(TituloRelacaoClientes(cab.modelo)));
    h += QStringLiteral("<p><b>Vendedor:</b> %1 &nbsp; <b>Qtde de Clientes:</b> %2</p>")
             .arg(html(cab.vendedor.isEmpty() ? QStringLiteral("Todos") : cab.vendedor), QString::number(cab.quantidade));
    const int linhas = ds.quantidadeRegistros();
    if (cab.modelo == TModeloRelacao::Analitico) {
        for (int i = 0; i < linhas; ++i) h += blocoAnalitico(ds, i);
    } else {
        // One array drives both the header cells and the data cells, so titles and values stay
        // aligned. A new column needs only a new pair here.
        static const std::pair<const char *, const char *> colunas[] = {
            {"cliparcod", "Código"}, {"pardes", "Razão Social"}, {"parfan", "Fantasia"},       {"parfone", "Fone"},
            {"mundes", "Município"}, {"munufsigla", "UF"},        {"parcnpjcpf", "CNPJ/CPF"}, {"LimDisp", "Limite Disp."},
            {"TipoCobrança", "Tipo Cobrança"}};
        h += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
        for (const auto &[campo, titulo] : colunas) h += QStringLiteral("<th>%1</th>").arg(html(QString::fromUtf8(titulo)));
        h += QStringLiteral("</tr>");
        for (int i = 0; i < linhas; ++i) {
            h += QStringLiteral("<tr>");
            for (const auto &[campo, titulo] : colunas) {
                const QString t = texto(ds, i, campo);
                // The field names are char pointers, so qstrcmp compares their contents. Only the
                // document column is formatted, and escaping comes last, on the final text.
                h += QStringLiteral("<td style=\"white-space: nowrap\">%1</td>").arg(html(qstrcmp(campo, "parcnpjcpf") == 0 ? documentoCliente(t) : t));
            }
            h += QStringLiteral("</tr>");
        }
        h += QStringLiteral("</table>");
    }
    h += QStringLiteral("<p><b>Qtde de Clientes: %1</b></p>").arg(cab.quantidade);
    // Created without a parent, so no other object deletes it. The 7-point default holds for text
    // to which the HTML gives no font of its own.
    auto *doc = new QTextDocument;
    doc->setDefaultFont(QFont(QStringLiteral("Sans Serif"), 7));
    doc->setHtml(h);
    return doc;
}

void ImprimirRelacaoClientes(QTextDocument *documento, QPrinter *impressora)
{
    // The page is set before printing because QTextDocument takes the page layout from the printer
    // when it paginates. As this runs on every call, a size or orientation picked in the preview
    // goes back to A4 landscape.
    impressora->setPageSize(QPageSize(QPageSize::A4));
    impressora->setPageOrientation(QPageLayout::Landscape);
    documento->print(impressora);
}

void VisualizarRelacaoClientes(QTextDocument *documento, const QString &titulo, QWidget *pai)
{
    // The dialog keeps a pointer to this printer. Declared first, the printer is destroyed last,
    // after the dialog.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(titulo);
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("FormPreviaRelacaoClientes"));
    previa.setWindowTitle(titulo);
    // The signal comes each time the preview has to draw its pages, so the captured document must
    // stay alive until exec returns.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [documento](QPrinter *p) { ImprimirRelacaoClientes(documento, p); });
    previa.exec();
}
