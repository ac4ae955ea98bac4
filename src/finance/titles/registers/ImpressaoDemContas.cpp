/*
 * Draws a statement of account movements as a paged table on any QPagedPaintDevice. The PDF and
 * the print preview both go through DesenharDemContas, so they share one layout, sized from the
 * device's page and font metrics. The date, quantity and total arrive ready in the header
 * structure and are printed as given, not added up from the rows.
 */
#include "finance/titles/registers/ImpressaoDemContas.h"
#include "framework/output/PaginaDesenhada.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
struct ColunaDemContas {
    const char *titulo;
    const char *campo;
    double largura;
    bool direita = false;
};

// The widths are fractions of the page and add up to 1.00, so widening one column means narrowing
// another or the last one runs off the page. On a page 1000 units wide, the first takes 80 and the
// second 200.
const ColunaDemContas colunasDemContas[] = {
    {"Código Mov.", "cxmvcod", 0.08}, {"Parceiro", "pardes", 0.20},        {"Nota Fiscal", "doc_notafiscal", 0.08},
    {"Valor", "cxmvv", 0.09, true},    {"Doc/Cheque", "docnum", 0.09},      {"Conta", "conta_descricao", 0.18},
    {"Grupo", "gc_descricao", 0.14},   {"Obs:", "docobs", 0.14},
};

// Reads by row position, so the dataset's current record plays no part. A column the dataset lacks
// gives an empty cell instead of an error.
QString textoDemContas(const TDataSet &ds, int linha, const char *campo)
{
    const TCampo *c = ds.localizarCampo(QString::fromLatin1(campo));
    if (!c) return {};
    return c->formatar(ds.valorNaPosicao(linha, *c)).trimmed();
}
} // namespace

int DesenharDemContas(QPagedPaintDevice *dispositivo, const TDataSet &movimentos, const CabecalhoDemContas &cab)
{
    QPainter p(dispositivo);
    if (!p.isActive()) throw Excecao(QStringLiteral("Não foi possível iniciar a impressão do demonstrativo de contas."));
    const QFont fonte(QStringLiteral("Sans Serif"), 8);
    QFont negrito = fonte;
    negrito.setBold(true);
    QFont titulo = negrito;
    titulo.setPointSize(11);
    p.setFont(fonte);
    const int largura = p.viewport().width(), altura = p.viewport().height();
    // Measuring against the device matters: metrics for the screen would give rows of the wrong
    // height at printer resolution.
    const int linha = QFontMetrics(fonte, dispositivo).height() + 2;
    const int alturaTitulo = QFontMetrics(titulo, dispositivo).height() + 2;
    int y = 0, paginas = 0;
    // Draws one table row at the current y, for headings and data alike, but leaves y for the
    // caller to advance. Text too long for its cell is cut with an ellipsis, and 4 units stay free
    // between columns.
    const auto celulas = [&](const std::function<QString(const ColunaDemContas &)> &texto, const QFont &f) {
        p.setFont(f);
        int x = 0;
        for (const ColunaDemContas &c : colunasDemContas) {
            const int w = int(c.largura * largura);
            const QString t = QFontMetrics(f, dispositivo).elidedText(texto(c), Qt::ElideRight, w - 4);
            p.drawText(QRect(x, y, w - 4, linha), (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, t);
            x += w;
        }
        p.setFont(fonte);
    };
    // The painter already starts on a first page, so newPage is called only from the second
    // onwards; otherwise the document would open with a blank sheet.
    const auto novaPagina = [&] {
        if (paginas > 0) dispositivo->newPage();
        ++paginas;
        y = 0;
        p.setFont(titulo);
        p.drawText(QRect(0, y, largura, alturaTitulo), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Demonstrativo de Contas"));
        p.setFont(fonte);
        p.drawText(QRect(0, y, largura, alturaTitulo), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Página ") + QString::number(paginas));
        y += alturaTitulo;
        p.drawText(QRect(0, y, largura, linha), Qt::AlignRight | Qt::AlignVCenter, cab.data);
        y += linha;
        p.drawLine(0, y, largura, y);
        y += 2;
        celulas([](const ColunaDemContas &c) { return QString::fromUtf8(c.titulo); }, negrito);
        y += linha;
        p.drawLine(0, y, largura, y);
        y += 2;
    };
    // Called before the loop so that an empty or closed dataset still prints headings and totals.
    novaPagina();
    const int n = movimentos.ativo() ? movimentos.quantidadeRegistros() : 0;
    for (int i = 0; i < n; ++i) {
        // Keeps two rows free for the totals. With height 1000 and rows of 20, a row must end by
        // 960, which leaves 40 below it.
        if (y + linha > altura - 2 * linha) novaPagina();
        celulas([&](const ColunaDemContas &c) { return textoDemContas(movimentos, i, c.campo); }, fonte);
        y += linha;
    }
    if (y + 2 * linha > altura) novaPagina();
    // The gap and the totals line take one and a half rows of that reserve, 30 of the 40 units in
    // the same example.
    y += linha / 2;
    p.drawLine(0, y, largura, y);
    p.setFont(negrito);
    p.drawText(QRect(0, y, largura, linha), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Qtde: ") + QString::number(cab.quantidade) + QStringLiteral("     Total: ") + cab.total);
    p.end();
    return paginas;
}

int GerarPDFDemContas(const QString &arquivo, const TDataSet &movimentos, const CabecalhoDemContas &cabecalho)
{
    return GravarPDFGerado(arquivo, [&](QPdfWriter &pdf) {
        // Page size, orientation and resolution are set before the painter opens, since the
        // drawing measures the page once at its start.
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("Demonstrativo de Contas"));
        return DesenharDemContas(&pdf, movimentos, cabecalho);
    });
}

void VisualizarDemContas(QWidget *pai, const TDataSet &movimentos, const CabecalhoDemContas &cabecalho)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    impressora.setDocName(QStringLiteral("Demonstrativo de Contas"));
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("FormPreviaDemContas"));
    previa.setWindowTitle(QStringLiteral("Demonstrativo de Contas"));
    // The preview can ask for painting more than once, and each request draws the whole statement
    // again. Capturing by reference works because exec blocks until the dialog closes. Exceptions
    // are handled inside the slot, as Qt does not support them passing through signal delivery.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&](QPrinter *impressao) { ExecutarTratandoExcecao([&] { DesenharDemContas(impressao, movimentos, cabecalho); }); });
    previa.exec();
}
