/*
 * Shows a report in a modal-capable window and prints it from there, painting preview and paper
 * with the same function. Both constructors end in the one that takes a printer-painting function;
 * a page-drawing function is first wrapped into that form. The preview widget asks for the pages
 * through paintRequested, which runs the stored function on the printer it passes. The function
 * may therefore run several times in one window and must give the same pages each time.
 */
#include "framework/output/PreviaA4.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

TPreviaA4::TPreviaA4(const QString &titulo, QPageLayout::Orientation orientacao, TDesenhoPaginas desenhar, QWidget *pai)
    : TPreviaA4(titulo, orientacao,
                [desenhar = std::move(desenhar)](QPrinter *p) {
                    // Local to the lambda, the painter ends when it returns, which finishes the
                    // document before the widget goes on.
                    QPainter pintor(p);
                    QFont fonte(QStringLiteral("Arial"));
                    fonte.setPointSizeF(10);
                    pintor.setFont(fonte);
                    pintor.setPen(Qt::black);
                    TPaginaDesenhada pagina(pintor, *p);
                    if (desenhar) desenhar(pagina);
                },
                pai)
{
}

TPreviaA4::TPreviaA4(const QString &titulo, QPageLayout::Orientation orientacao, std::function<void(QPrinter *)> pintar, QWidget *pai)
    : QDialog(pai), m_impressora(QPrinter::HighResolution), m_pintar(std::move(pintar))
{
    setObjectName(QStringLiteral("PreviaA4"));
    setWindowTitle(titulo);
    // the copies and every other setting stay the printer's own
    m_impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacao, QMarginsF(0, 0, 0, 0)));
    // Puts the origin at the paper's corner rather than at the printable area, so positions count
    // from the sheet's edge.
    m_impressora.setFullPage(true);
    m_impressora.setDocName(titulo);

    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    btImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btAnterior = new QPushButton(QStringLiteral("<"), this);
    btAnterior->setObjectName(QStringLiteral("btAnterior"));
    btProxima = new QPushButton(QStringLiteral(">"), this);
    btProxima->setObjectName(QStringLiteral("btProxima"));
    btAmpliar = new QPushButton(QStringLiteral("+"), this);
    btAmpliar->setObjectName(QStringLiteral("btAmpliar"));
    btReduzir = new QPushButton(QStringLiteral("-"), this);
    btReduzir->setObjectName(QStringLiteral("btReduzir"));
    btFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btFechar->setObjectName(QStringLiteral("btFechar"));
    for (QPushButton *b : {btImprimir, btAnterior, btProxima, btAmpliar, btReduzir}) barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(btFechar);
    layout->addLayout(barra);
    // Works on this dialog's own printer, already laid out above, so preview and print share its
    // page settings.
    Previa = new QPrintPreviewWidget(&m_impressora, this);
    Previa->setObjectName(QStringLiteral("Previa"));
    layout->addWidget(Previa, 1);

    connect(Previa, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *p) {
        if (m_pintar) m_pintar(p);
    });
    connect(btImprimir, &QPushButton::clicked, this, &TPreviaA4::Imprimir);
    // The current page lives in the widget; the buttons keep no counter of their own.
    connect(btAnterior, &QPushButton::clicked, this, [this] { Previa->setCurrentPage(Previa->currentPage() - 1); });
    connect(btProxima, &QPushButton::clicked, this, [this] { Previa->setCurrentPage(Previa->currentPage() + 1); });
    connect(btAmpliar, &QPushButton::clicked, Previa, [this] { Previa->zoomIn(); });
    connect(btReduzir, &QPushButton::clicked, Previa, [this] { Previa->zoomOut(); });
    connect(btFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 700);
    setWindowState(Qt::WindowNoState);
}

// Prints through the widget on m_impressora with the settings it has at that moment, including
// changes made through Impressora().
void TPreviaA4::Imprimir() { Previa->print(); }
