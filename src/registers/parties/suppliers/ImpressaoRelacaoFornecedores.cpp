/*
 * Lays out the supplier list on a paged paint device, so that the PDF writer and the print preview
 * share one drawing routine. DesenharRelacaoFornecedores reads the dataset by row position, turns
 * each supplier into one or two lines of cells and hands them to Desenho, which tracks the
 * vertical position, opens pages as they fill and draws the total at the end. The calls on Desenho
 * have an order: bloco once per supplier, then terminar once, since that ends the painter.
 */
#include "registers/parties/suppliers/ImpressaoRelacaoFornecedores.h"
#include "framework/output/PaginaDesenhada.h"

#include "framework/core/Aplicacao.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// The shares of each layout below add up to 1.00, so widening one column means narrowing another
// or the last cells leave the page.
struct Coluna {
    const char *titulo;
    double largura;   // share of the page width
};

// A column the dataset lacks gives an empty cell instead of stopping the list. The dataset is
// const: cells are read by position, without moving a current row.
QString valor(const TDataSet &ds, int linha, const char *campo)
{
    const TCampo *c = ds.localizarCampo(QString::fromLatin1(campo));
    return c ? ds.valorNaPosicao(linha, *c).toString().trimmed() : QString();
}

// An empty document and a lone "*" are printed as they are; other texts go to the CPF/CNPJ
// formatter.
QString documentoFornecedor(const QString &d) { return d.isEmpty() || d == QLatin1String("*") ? d : FormatarCPFCNPJ(d); }

// State of one print run. It keeps a reference to the header, not a copy, so the header must
// outlive the object.
class Desenho {
public:
    Desenho(QPagedPaintDevice *d, const TCabecalhoRelacao &c) : m_dispositivo(d), m_cab(c), m_painter(d)
    {
        // The QPainter constructor reports no error when it cannot begin on the device; the
        // painter just stays inactive, so this is where a failed start is noticed.
        if (!m_painter.isActive()) throw Excecao(QStringLiteral("Não foi possível iniciar a impressão da relação de fornecedores."));
        m_fonte = QFont(QStringLiteral("Sans Serif"), 8);
        m_painter.setFont(m_fonte);
        const QRect janela = m_painter.viewport();
        m_largura = janela.width();
        m_altura = janela.height();
        // Measured against the device, because the same 8-point font takes more pixels at a higher
        // resolution.
        m_linha = QFontMetrics(m_fonte, d).height() + 2;
    }

    // one supplier's block of lines (cells of each line, with the column layout of the model)
    void bloco(const QList<QStringList> &linhas, const QList<QList<Coluna>> &layouts)
    {
        // Precondition: layouts holds at least one entry per line, as both are read with the same
        // index.
        const int altura = m_linha * int(linhas.size());
        // The block's lines stay together on one page, and two lines are held back at the bottom
        // for the total. With m_linha 30 and m_altura 1240, a two-line block (60) still fits at
        // m_y 1120 and moves to a new page from 1121. The first block opens page 1. Column
        // headings come from the layout of the block's first line.
        if (m_paginas == 0 || m_y + altura > m_altura - 2 * m_linha) novaPagina(layouts.front());
        for (int i = 0; i < linhas.size(); ++i) {
            celulas(linhas[i], layouts[i], false);
            m_y += m_linha;
        }
        // Only multi-line blocks get a rule below them, to tell where one supplier ends.
        if (linhas.size() > 1) {
            m_painter.drawLine(0, m_y, m_largura, m_y);
            m_y += 2;
        }
    }

    int terminar()
    {
        // A list without rows still yields one page, with the header but no column headings.
        if (m_paginas == 0) novaPagina({});
        // Half a line of gap plus the total line take one and a half of the two lines bloco holds
        // back.
        m_y += m_linha / 2;
        QFont negrito = m_fonte;
        negrito.setBold(true);
        m_painter.setFont(negrito);
        m_painter.drawText(QRect(0, m_y, m_largura, m_linha), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Qtde de Fornecedores: ") + QString::number(m_cab.quantidade));
        m_painter.setFont(m_fonte);
        // Ending the painter completes the output on the device; nothing can be drawn through this
        // object afterwards.
        m_painter.end();
        return m_paginas;
    }

private:
    void novaPagina(const QList<Coluna> &titulos)
    {
        // The device already stands on its first page when painting begins; a newPage there would
        // leave a blank sheet in front.
        if (m_paginas > 0) m_dispositivo->newPage();
        ++m_paginas;
        m_y = 0;
        QFont titulo = m_fonte;
        titulo.setBold(true);
        titulo.setPointSize(11);
        m_painter.setFont(titulo);
        const int alturaTitulo = QFontMetrics(titulo, m_dispositivo).height() + 2;
        m_painter.drawText(QRect(0, m_y, m_largura, alturaTitulo), Qt::AlignLeft | Qt::AlignVCenter, m_cab.empresa);
        m_painter.setFont(m_fonte);
        // Shares the row with the company name: same rectangle, opposite alignment. m_y moves on
        // only after both are drawn.
        m_painter.drawText(QRect(0, m_y, m_largura, alturaTitulo), Qt::AlignRight | Qt::AlignVCenter,
                           QStringLiteral("Página ") + QString::number(m_paginas));
        m_y += alturaTitulo;
        m_painter.setFont(titulo);
        m_painter.drawText(QRect(0, m_y, m_largura, alturaTitulo), Qt::AlignLeft | Qt::AlignVCenter,
                           m_cab.modelo == TModeloRelacao::Sintetico ? QStringLiteral("Relação de Fornecedores - Sintético")
                                                                     : QStringLiteral("Relação de Fornecedores - Analítico"));
        m_painter.setFont(m_fonte);
        m_painter.drawText(QRect(0, m_y, m_largura, alturaTitulo), Qt::AlignRight | Qt::AlignVCenter, m_cab.data);
        m_y += alturaTitulo;
        m_painter.drawLine(0, m_y, m_largura, m_y);
        m_y += 2;
        if (!titulos.isEmpty()) {
            QStringList t;
            for (const Coluna &c : titulos) t << QString::fromUtf8(c.titulo);
            // celulas does not advance m_y, so each caller adds the line height itself.
            celulas(t, titulos, true);
            m_y += m_linha;
            m_painter.drawLine(0, m_y, m_largura, m_y);
            m_y += 2;
        }
    }

    // Draws as many cells as both lists have. Text too wide for its column is cut with an
    // ellipsis, so it cannot run into the next one.
    void celulas(const QStringList &textos, const QList<Coluna> &layout, bool negrito)
    {
        QFont f = m_fonte;
        f.setBold(negrito);
        m_painter.setFont(f);
        int x = 0;
        for (int i = 0; i < layout.size() && i < textos.size(); ++i) {
            // Truncated to whole pixels: with m_largura 1650, a share of 0.09 gives 148, of which
            // 144 hold text and 4 separate it from the next column.
            const int w = int(layout[i].largura * m_largura);
            const QString texto = QFontMetrics(f, m_dispositivo).elidedText(textos[i], Qt::ElideRight, w - 4);
            m_painter.drawText(QRect(x, m_y, w - 4, m_linha), Qt::AlignLeft | Qt::AlignVCenter, texto);
            x += w;
        }
        m_painter.setFont(m_fonte);
    }

    QPagedPaintDevice *m_dispositivo;
    const TCabecalhoRelacao &m_cab;
    QPainter m_painter;
    QFont m_fonte;
    // m_y is the top of the next line to draw; m_paginas at 0 means that no page has been started.
    int m_largura = 0, m_altura = 0, m_linha = 0, m_y = 0, m_paginas = 0;
};

const QList<Coluna> kSintetico = {{"Código", 0.09}, {"Razão Social", 0.33}, {"Fantasia", 0.22}, {"CNPJ/CPF", 0.16},
                                  {"Tipo", 0.05},   {"Fone", 0.15}};
const QList<Coluna> kAnalitico1 = {{"Código", 0.09}, {"Razão Social", 0.31}, {"Fantasia", 0.20}, {"CNPJ/CPF", 0.16},
                                   {"I.E.", 0.12},   {"I.P.", 0.08},         {"Tipo", 0.04}};
const QList<Coluna> kAnalitico2 = {{"", 0.09},       {"Endereço", 0.37}, {"Município", 0.20}, {"UF", 0.04},
                                   {"CEP", 0.10},    {"Fone", 0.10},     {"Fax", 0.10}};

} // namespace

int DesenharRelacaoFornecedores(QPagedPaintDevice *dispositivo, const TDataSet &relacao, const TCabecalhoRelacao &cabecalho)
{
    Desenho d(dispositivo, cabecalho);
    // A closed dataset prints like an empty one.
    const int linhas = relacao.ativo() ? relacao.quantidadeRegistros() : 0;
    for (int i = 0; i < linhas; ++i) {
        // Padded to eight digits: "123" becomes "00000123".
        const QString codigo = valor(relacao, i, "parcod").rightJustified(8, u'0');
        if (cabecalho.modelo == TModeloRelacao::Sintetico) {
            d.bloco({{codigo, valor(relacao, i, "pardes"), valor(relacao, i, "parfan"), documentoFornecedor(valor(relacao, i, "parcnpjcpf")),
                      valor(relacao, i, "fortforcod"), valor(relacao, i, "parfone")}},
                    {kSintetico});
        } else {
            // The second line begins with an empty cell, which puts the address under the name
            // instead of under the code.
            d.bloco({{codigo, valor(relacao, i, "pardes"), valor(relacao, i, "parfan"), documentoFornecedor(valor(relacao, i, "parcnpjcpf")),
                      valor(relacao, i, "parierg"), valor(relacao, i, "par_inscr_produtor"), valor(relacao, i, "fortforcod")},
                     {QString(), valor(relacao, i, "end"), valor(relacao, i, "mundes"), valor(relacao, i, "munufsigla"),
                      valor(relacao, i, "parcep"), valor(relacao, i, "parfone"), valor(relacao, i, "parfax")}},
                    {kAnalitico1, kAnalitico2});
        }
    }
    return d.terminar();
}

int GerarPDFRelacaoFornecedores(const QString &arquivo, const TDataSet &relacao, const TCabecalhoRelacao &cabecalho)
{
    // Page size, orientation and resolution have to be set before the drawing call, since Desenho
    // takes its measures once, in its constructor.
    return GravarPDFGerado(arquivo, [&](QPdfWriter &pdf) {
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("Relação de Fornecedores"));
        return DesenharRelacaoFornecedores(&pdf, relacao, cabecalho);
    });
}

void VisualizarRelacaoFornecedores(QWidget *pai, const TDataSet &relacao, const TCabecalhoRelacao &cabecalho)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    impressora.setDocName(QStringLiteral("Relação de Fornecedores"));
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("FormPreviaRelacaoFornecedores"));
    previa.setWindowTitle(QStringLiteral("Relação de Fornecedores"));
    // The dialog asks for the pages whenever it must rebuild them, so the drawing can run more
    // than once. The captured references hold because exec() blocks until the dialog closes. Qt
    // does not support exceptions leaving a slot, hence the wrapper.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&](QPrinter *p) { ExecutarTratandoExcecao([&] { DesenharRelacaoFornecedores(p, relacao, cabecalho); }); });
    previa.exec();
}
