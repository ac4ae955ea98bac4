/*
 * Draws report pages through one class, TPaginaDesenhada, and sends them to a preview, a printer
 * or a PDF file. Each run function prepares a device and a painter, wraps them in a page and calls
 * the report's drawing function once; that function moves the current line and asks for new pages
 * itself. The preview and printer runs first look for a registered executor, held in a static
 * slot, and hand the whole run to it when there is one. The PDF functions share GravarPDFGerado,
 * which commits the file only after drawing has ended.
 */
#include "framework/output/PaginaDesenhada.h"
#include "framework/core/Excecao.h"
#include "framework/output/ArquivoGerado.h"

#include "framework/output/PreviaA4.h"
#include "framework/output/TextoRelatorio.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

TExecutorA4 &executorA4Definido()
{
    static TExecutorA4 e;
    return e;
}

// A function-local static is built on first use, so an executor can be registered even during
// static initialisation.
TExecutorImpressora &executorImpressoraDefinido()
{
    static TExecutorImpressora e;
    return e;
}

// Sets only the font and the pen, so the printer and inch-sized runs use it too, whatever their
// paper.
void prepararPintorA4(QPainter &pintor)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(10);
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
}

} // namespace

TPaginaDesenhada::TPaginaDesenhada(QPainter &pintor, QPagedPaintDevice &dispositivo, Unidade unidade, QStringList *textos)
    : m_pintor(pintor), m_dispositivo(dispositivo), m_unidade(unidade), m_textos(textos)
{
}

// The vertical resolution serves both axes. At 300 dpi a value of 2.54 cm is 1 inch and gives 300
// pixels; in inches, 0.5 gives 150.
double TPaginaDesenhada::pixels(double valor) const
{
    const double polegadas = m_unidade == Unidade::Centimetro ? valor / 2.54 : valor;
    return polegadas * m_dispositivo.logicalDpiY();
}

double TPaginaDesenhada::alturaLinha() const
{
    // The metrics are taken for the device, not the screen, so the spacing is in device pixels. A
    // spacing of 50 at 300 dpi is 0.1667 inch, or about 0.42 cm.
    const double px = QFontMetricsF(m_pintor.font(), &m_dispositivo).lineSpacing();
    const double polegadas = px / m_dispositivo.logicalDpiY();
    return m_unidade == Unidade::Centimetro ? polegadas * 2.54 : polegadas;
}

void TPaginaDesenhada::definirFonte(const QString &familia, double pontos)
{
    // Starts from the painter's current font, so attributes other than family and size carry over.
    QFont fonte = m_pintor.font();
    fonte.setFamily(familia);
    fonte.setPointSizeF(pontos);
    m_pintor.setFont(fonte);
}

void TPaginaDesenhada::imprimir(const QString &texto, double x, bool negrito, bool avancar, QChar alinhamento)
{
    ImprimirTextoRave(m_pintor, texto, alinhamento, negrito, Qt::black, QPointF(pixels(x), pixels(linha)));
    // Texts are collected in printing order, with no mark of where one page ends and the next
    // begins.
    if (m_textos) m_textos->append(texto);
    if (avancar) linha += alturaLinha();
}

void TPaginaDesenhada::tracar(double x0, double x1, double espessura)
{
    // The saved state brings back the text pen after the line is drawn.
    m_pintor.save();
    QPen caneta(Qt::black);
    // Scales from 96 dpi to the device: a thickness of 2 at 300 dpi becomes 6.25 pixels.
    caneta.setWidthF(espessura * m_dispositivo.logicalDpiY() / 96.0);
    m_pintor.setPen(caneta);
    m_pintor.drawLine(QPointF(pixels(x0), pixels(linha)), QPointF(pixels(x1), pixels(linha)));
    m_pintor.restore();
}

void TPaginaDesenhada::desenharImagem(const QString &arquivo, double x0, double y0, double x1, double y1)
{
    const QImage imagem(arquivo);
    if (imagem.isNull()) return;
    m_pintor.drawImage(QRectF(QPointF(pixels(x0), pixels(y0)), QPointF(pixels(x1), pixels(y1))), imagem);
}

void TPaginaDesenhada::regua(double x0, double x1, double espessura)
{
    tracar(x0, x1, espessura);
    linha += alturaLinha();
}

void TPaginaDesenhada::novaPagina()
{
    // Neither linha nor pagina changes here: a caller that wants to begin at the top must set
    // linha itself.
    m_dispositivo.newPage();
    ++m_paginas;
}

void DefinirExecutorA4(TExecutorA4 executor) { executorA4Definido() = std::move(executor); }

void ExecutarRvSystemA4(const QString &titulo, QPageLayout::Orientation orientacao, const TDesenhoPaginas &desenhar)
{
    if (executorA4Definido()) {
        executorA4Definido()(titulo, orientacao, desenhar);
        return;
    }
    TPreviaA4 previa(titulo, orientacao, desenhar);
    previa.exec();
}

int GravarPDFGerado(const QString &arquivo, const std::function<int(QPdfWriter &pdf)> &desenhar)
{
    TArquivoGerado destino(arquivo);
    if (!destino.open(QIODevice::WriteOnly)) throw Excecao(destino.errorString());
    int paginas = 0;
    {
        QPdfWriter pdf(&destino);
        paginas = desenhar(pdf);
    }
    if (!destino.commit()) throw Excecao(destino.errorString());
    return paginas;
}

int DesenharPaginasPDF(const QString &arquivo, QPageLayout::Orientation orientacao, const TDesenhoPaginas &desenhar, QStringList *textos)
{
    return GravarPDFGerado(arquivo, [&](QPdfWriter &pdf) {
        // Resolution and page layout are set before the painter begins, because beginning it opens
        // the first page with the settings then in force.
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacao, QMarginsF(0, 0, 0, 0)));
        QPainter pintor(&pdf);
        prepararPintorA4(pintor);
        TPaginaDesenhada pagina(pintor, pdf, TPaginaDesenhada::Unidade::Centimetro, textos);
        desenhar(pagina);
        // Ending the painter completes the PDF while the writer and its file are still open.
        pintor.end();
        return pagina.paginasDispositivo();
    });
}

void DefinirExecutorImpressora(TExecutorImpressora executor) { executorImpressoraDefinido() = std::move(executor); }

bool ExecutarRelatorioImpressora(const QString &titulo, const QString &impressora, const TDesenhoPaginas &desenhar)
{
    if (executorImpressoraDefinido()) return executorImpressoraDefinido()(titulo, impressora, desenhar);
    QPrinter destino(QPrinter::HighResolution);
    if (!impressora.isEmpty()) destino.setPrinterName(impressora);
    destino.setFullPage(true);
    destino.setDocName(titulo);
    QPrintDialog dialogo(&destino);
    dialogo.setWindowTitle(titulo);
    // Returning before a painter exists means that a cancelled dialog starts no print job.
    if (dialogo.exec() != QDialog::Accepted) return false;
    // Declared after the printer, the painter is destroyed first on return, which ends the job
    // while the printer still exists.
    QPainter pintor(&destino);
    prepararPintorA4(pintor);
    TPaginaDesenhada pagina(pintor, destino, TPaginaDesenhada::Unidade::Polegada);
    desenhar(pagina);
    return true;
}

int DesenharPaginasPDFPolegadas(const QString &arquivo, double largura, double altura, const TDesenhoPaginas &desenhar, QStringList *textos)
{
    return GravarPDFGerado(arquivo, [&](QPdfWriter &pdf) {
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(largura, altura), QPageSize::Inch), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter pintor(&pdf);
        prepararPintorA4(pintor);
        TPaginaDesenhada pagina(pintor, pdf, TPaginaDesenhada::Unidade::Polegada, textos);
        desenhar(pagina);
        pintor.end();
        return pagina.paginasDispositivo();
    });
}
