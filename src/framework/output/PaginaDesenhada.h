#pragma once
// A report page drawn in code: texts placed at an X and Y in the report's units (centimetres
// on the A4 previews, inches where a form keeps them), a current line that an advancing text
// moves down one line height of the font, a page limit, rules and new pages. The drawn
// separation maps, the delivery manifest and the drawn invoice forms draw through it.
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QPagedPaintDevice;

class TPaginaDesenhada {
public:
    enum class Unidade { Centimetro, Polegada };

    // The painter is active on the device; the font is Arial 10 unless set otherwise.
    // textos, when given, receives every text printed (tests, searches).
    TPaginaDesenhada(QPainter &pintor, QPagedPaintDevice &dispositivo, Unidade unidade = Unidade::Centimetro,
                     QStringList *textos = nullptr);

    double linha = 0;       // the current line (the baseline of the next text), in units
    double limite = 27;     // the page limit, in units
    int pagina = 1;         // the page number, as the report counts it

    // One line of the current font, in units.
    double alturaLinha() const;
    // The font of the texts that follow (and so the line height).
    void definirFonte(const QString &familia, double pontos);
    bool alemDoLimite() const { return linha >= limite; }
    // Prints the text at X on the current line ("e" starting at X, "d" ending at it, "c"
    // centred on it); an advancing print moves the current line one line down.
    void imprimir(const QString &texto, double x, bool negrito = false, bool avancar = true, QChar alinhamento = u'e');
    void linhaEmBranco() { linha += alturaLinha(); }
    // A horizontal line at the current line from x0 to x1 (a width in the device's points
    // at 96 dpi), then one line down; tracar draws it without moving.
    void regua(double x0 = 0.3, double x1 = 40, double espessura = 2);
    void tracar(double x0, double x1, double espessura = 2);
    // The picture of an image file stretched into the rectangle (units); a file that is missing
    // or not an image draws nothing.
    void desenharImagem(const QString &arquivo, double x0, double y0, double x1, double y1);
    // Starts a new page of the device (the report's page number is the caller's).
    void novaPagina();
    // Pages started on the device so far.
    int paginasDispositivo() const { return m_paginas; }

private:
    double pixels(double valor) const;
    QPainter &m_pintor;
    QPagedPaintDevice &m_dispositivo;
    Unidade m_unidade;
    QStringList *m_textos;
    int m_paginas = 1;
};

// A report drawn in code: draws every page on the page it is given.
using TDesenhoPaginas = std::function<void(TPaginaDesenhada &pagina)>;

// Runs a report on A4 with margins 0 in centimetres: the print preview (TPreviaA4: modal, in
// its normal state, the printer's own copies, printing from it with no set-up dialog), in the
// orientation given.
void ExecutarRvSystemA4(const QString &titulo, QPageLayout::Orientation orientacao, const TDesenhoPaginas &desenhar);

// Tests (and exports) route the runs elsewhere; an empty executor restores the preview.
using TExecutorA4 = std::function<void(const QString &titulo, QPageLayout::Orientation orientacao, const TDesenhoPaginas &desenhar)>;
void DefinirExecutorA4(TExecutorA4 executor);

// A PDF file written through the generated-file writer (a link at the name is replaced, never
// written through): `desenhar` sets the writer up and draws, answering the pages drawn; raises
// (Excecao) when the file cannot be written.
class QPdfWriter;
int GravarPDFGerado(const QString &arquivo, const std::function<int(QPdfWriter &pdf)> &desenhar);

// Draws the report on A4 into a PDF file; returns the pages written. textos receives every
// text printed.
int DesenharPaginasPDF(const QString &arquivo, QPageLayout::Orientation orientacao, const TDesenhoPaginas &desenhar,
                       QStringList *textos = nullptr);

// Runs a report in inches on the printer's own paper (the drawn invoice forms): the printer
// dialog with the printer given preselected, then the pages straight to it. False, with
// nothing drawn, when the dialog is cancelled.
bool ExecutarRelatorioImpressora(const QString &titulo, const QString &impressora, const TDesenhoPaginas &desenhar);
// Tests route these runs elsewhere (the executor answers whether it drew); empty restores the printer.
using TExecutorImpressora = std::function<bool(const QString &titulo, const QString &impressora, const TDesenhoPaginas &desenhar)>;
void DefinirExecutorImpressora(TExecutorImpressora executor);
// Draws a report in inches into a PDF file of the page size given (inches); returns the pages.
int DesenharPaginasPDFPolegadas(const QString &arquivo, double largura, double altura, const TDesenhoPaginas &desenhar,
                                QStringList *textos = nullptr);
