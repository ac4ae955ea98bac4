/*
 * Prints a short text on a white in-memory page with ImprimirTextoRave and measures the ink
 * instead of comparing pictures. Imprimir draws the page and passes it to Tinta, which reduces it
 * to the leftmost and rightmost inked columns and a red flag. The tests hold these numbers against
 * the print position, x = 200.
 */
#include "framework/output/TextoRelatorio.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Both columns stay at -1 on a blank page, which is how a letter that prints nothing is
// recognised.
struct Marca {
    int esquerda = -1, direita = -1;
    bool vermelho = false;
};

// Where the ink of the text lies on a white page.
Marca Tinta(const QImage &img)
{
    Marca m;
    // Columns must be the outer loop: the first ink met is then the leftmost and the last one met
    // the rightmost.
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QColor c = img.pixelColor(x, y);
            if (c == Qt::white) continue;
            if (m.esquerda < 0) m.esquerda = x;
            m.direita = x;
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100) m.vermelho = true;
        }
    return m;
}

Marca Imprimir(QChar alinhamento, bool negrito, const QColor &cor, QFont *fonteDepois = nullptr)
{
    QImage img(400, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f = p.font();
    f.setPixelSize(20);
    p.setFont(f);
    ImprimirTextoRave(p, QStringLiteral("TOTAL GERAL"), alinhamento, negrito, cor, QPointF(200, 40));
    // Read after the print and before end(), so a bold font left set on the painter would show up
    // here.
    if (fonteDepois) *fonteDepois = p.font();
    p.end();
    return Tinta(img);
}

TEST(TextoRelatorioTest, AlinhaPelaPosicao)
{
    const Marca e = Imprimir(u'e', false, Qt::black);
    const Marca d = Imprimir(u'd', false, Qt::black);
    const Marca c = Imprimir(u'c', false, Qt::black);
    ASSERT_GE(e.esquerda, 0);
    EXPECT_NEAR(e.esquerda, 200, 3) << "left-aligned starts at the position";
    EXPECT_NEAR(d.direita, 200, 3) << "right-aligned ends at it";
    EXPECT_NEAR((c.esquerda + c.direita) / 2.0, 200, 3) << "centred on it";
    // any other letter prints nothing
    for (QChar outra : {u'x', u'C', u' '}) EXPECT_EQ(Imprimir(outra, false, Qt::black).esquerda, -1);
}

TEST(TextoRelatorioTest, AparenciaSoParaOTexto)
{
    QFont depois;
    const Marca normal = Imprimir(u'e', false, Qt::black);
    const Marca negrito = Imprimir(u'e', true, Qt::red, &depois);
    EXPECT_TRUE(negrito.vermelho);
    EXPECT_FALSE(normal.vermelho);
    EXPECT_GT(negrito.direita - negrito.esquerda, normal.direita - normal.esquerda) << "bold is wider";
    EXPECT_FALSE(depois.bold()) << "the page's font is as before";
}

} // namespace
