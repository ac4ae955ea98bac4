/*
 * Turns an order's invoices into volume labels and paints them in a fixed grid on a paged device.
 * One query gives the invoices, and each is expanded into as many labels as it has volumes. The
 * PDF writer and the print preview share a single drawing routine, which takes all its measures
 * from the device, so both get the same layout at different resolutions.
 */
#include "printing/EtiquetasVolumeGrafico.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ArquivoGerado.h"
#include "sales/invoicing/EtiquetasVolume.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr int kColunasEtiqueta = 2;
constexpr int kLinhasEtiqueta = 7;

} // namespace

QList<QString> TEtiquetaVolume::linhas() const
{
    // The invoice number is padded to six digits, so 123 prints as 000123, and a longer number is
    // printed whole. DesenharEtiquetasVolume sets the first and last lines in bold, so their
    // places matter.
    return {QStringLiteral("NOTA FISCAL: ") + QStringLiteral("%1").arg(nota, 6, 10, QLatin1Char('0')), nome, rua, bairro, cidade,
            QString::number(volume) + QStringLiteral(" de ") + QString::number(volumes) + QStringLiteral(" Volume(s)")};
}

QList<TEtiquetaVolume> EtiquetasVolumePedido(int pedido)
{
    // The columns are read by position below, so their order in the select must match. The left
    // joins keep an invoice whose customer or town is missing, with blank text. The town line is
    // blank when either the name or the state is null, since concatenating a null gives null.
    auto c = AbrirConsulta(QStringLiteral("select nfcod, nfnum, coalesce(parfan, pardes, ''), coalesce(cliruaent, ''), coalesce(clibaient, ''), "
                                          "coalesce(cast((mundes || '-' || munufsigla) as varchar(254)), '') from nf "
                                          "left join par on parcod = nfparcod left join cli on cliparcod = nfparcod "
                                          "left join mun on muncod = climuncodent "
                                          "where nfpvcod = :0 and nfsta <> 'EX' order by nfnum, nfcod"),
                           pedido);
    QList<TEtiquetaVolume> etiquetas;
    for (; !c->eof(); c->proximo()) {
        const int volumes = VolumesNota(c->valor(0).toInt());
        // An invoice with 3 volumes yields the labels 1 de 3, 2 de 3 and 3 de 3; one with 0
        // volumes yields none.
        for (int v = 1; v <= volumes; ++v) {
            TEtiquetaVolume e;
            e.nota = c->valor(1).toInt();
            e.nome = c->valor(2).toString();
            e.rua = c->valor(3).toString();
            e.bairro = c->valor(4).toString();
            e.cidade = c->valor(5).toString();
            e.volume = v;
            e.volumes = volumes;
            etiquetas << e;
        }
    }
    if (etiquetas.isEmpty()) throw Excecao(QStringLiteral("Não existe nada a ser impresso."));
    return etiquetas;
}

int DesenharEtiquetasVolume(QPagedPaintDevice &dispositivo, const QList<TEtiquetaVolume> &etiquetas)
{
    // Page size and margins are set before the painter starts, so that the viewport measured below
    // is already the printable area of an A4 page.
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    dispositivo.setPageMargins(QMarginsF(8, 8, 8, 8), QPageLayout::Millimeter);
    QPainter p(&dispositivo);
    const QRect area = p.viewport();
    const int largura = area.width() / kColunasEtiqueta, altura = area.height() / kLinhasEtiqueta;
    const int margem = largura / 30;
    QFont fonte(QStringLiteral("Sans Serif"));
    // The font is sized in device pixels from the label's height, not in points, so the text keeps
    // its proportion to the box at any resolution.
    fonte.setPixelSize(std::max(8, altura / 9));
    int paginas = 1;
    for (int i = 0; i < etiquetas.size(); ++i) {
        const int naPagina = i % (kColunasEtiqueta * kLinhasEtiqueta);
        // The painter has already opened the first page, so a new one starts only from label 14
        // (the fifteenth) on. The count therefore begins at 1, even for an empty list.
        if (i > 0 && naPagina == 0) {
            dispositivo.newPage();
            ++paginas;
        }
        // Labels fill each row from left to right: position 3 gives column 3 % 2 = 1 and row 3 / 2
        // = 1.
        const QRect caixa(area.left() + (naPagina % kColunasEtiqueta) * largura, area.top() + (naPagina / kColunasEtiqueta) * altura,
                          largura, altura);
        p.setPen(QPen(Qt::black, std::max(1, margem / 8)));
        p.drawRect(caixa.adjusted(margem, margem, -margem, -margem));
        const QList<QString> linhas = etiquetas[i].linhas();
        // The frame is inset by one margin and the text by two, so four margins are spared in all.
        // With a box 237 high and a margin of 19, six lines get (237 - 76) / 6 = 26 each.
        const int passo = (caixa.height() - 4 * margem) / linhas.size();
        for (int l = 0; l < linhas.size(); ++l) {
            QFont f = fonte;
            f.setBold(l == 0 || l == linhas.size() - 1);   // the number and the counter stand out
            p.setFont(f);
            p.drawText(QRect(caixa.left() + 2 * margem, caixa.top() + 2 * margem + l * passo, caixa.width() - 4 * margem, passo),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, linhas[l]);
        }
    }
    return paginas;
}

void GravarEtiquetasVolumePDF(const QList<TEtiquetaVolume> &etiquetas, const QString &arquivo)
{
    TArquivoGerado saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) throw Excecao(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral("."));
    {
        // The inner block destroys the PDF writer before commit, so the document is finished when
        // the file is put in place. An exception while drawing skips the commit.
        QPdfWriter pdf(&saida);
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("Etiquetas de Volume"));
        DesenharEtiquetasVolume(pdf, etiquetas);
    }
    if (!saida.commit()) throw Excecao(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral("."));
}

void VisualizarEtiquetasVolume(int pedido, QWidget *pai)
{
    const QList<TEtiquetaVolume> etiquetas = EtiquetasVolumePedido(pedido);
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("FormVisualizacaoEtiquetasVolume"));
    previa.setWindowTitle(QStringLiteral("ETIQUETA_VOLUME"));
    // The preview may ask for painting several times, for instance when the user changes the page
    // setup. The labels are read once, before the dialog, and captured by reference, which holds
    // because exec keeps this function's frame alive until the window closes.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&etiquetas](QPrinter *p) { DesenharEtiquetasVolume(*p, etiquetas); });
    previa.exec();
}
