// The A4 preview of the reports drawn in code: A4, margins 0, the orientation given, the
// printer's own copies, the normal window state, every page drawn, and "Imprimir" straight to
// the printer with no dialog in between.
#include "framework/output/PreviaA4.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

TDesenhoPaginas DuasPaginas(int *desenhos)
{
    return [desenhos](TPaginaDesenhada &p) {
        ++*desenhos;
        p.imprimir(QStringLiteral("PRIMEIRA"), 1);
        p.novaPagina();
        p.imprimir(QStringLiteral("SEGUNDA"), 1);
    };
}

TEST(PreviaA4Test, ConfiguracaoDaPaginaEJanelaNormal)
{
    const struct {
        QPageLayout::Orientation orientacao;
    } casos[] = {{QPageLayout::Portrait}, {QPageLayout::Landscape}};
    for (const auto &c : casos) {
        int desenhos = 0;
        TPreviaA4 previa(QStringLiteral("Mapa"), c.orientacao, DuasPaginas(&desenhos));
        const QPageLayout pagina = previa.Impressora().pageLayout();
        EXPECT_EQ(pagina.pageSize().id(), QPageSize::A4);
        EXPECT_EQ(pagina.orientation(), c.orientacao);
        EXPECT_EQ(pagina.margins(), QMarginsF(0, 0, 0, 0));
        EXPECT_TRUE(previa.Impressora().fullPage());
        // the copies are the printer's own: nothing forced
        EXPECT_EQ(previa.Impressora().copyCount(), QPrinter(QPrinter::HighResolution).copyCount());
        EXPECT_EQ(previa.windowTitle(), QStringLiteral("Mapa"));
        previa.show();
        ASSERT_TRUE(previa.isVisible());
    QTest::qWait(20);
        EXPECT_FALSE(previa.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
        EXPECT_TRUE(QTest::qWaitFor([&] { return previa.Previa->pageCount() == 2; }, 3000));
        EXPECT_GE(desenhos, 1);
        previa.close();
    }
}

TEST(PreviaA4Test, ImprimirVaiDiretoParaAImpressoraSemDialogo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    int desenhos = 0;
    TPreviaA4 previa(QStringLiteral("Etiquetas"), QPageLayout::Portrait, DuasPaginas(&desenhos));
    const QString arquivo = pasta.filePath(QStringLiteral("saida.pdf"));
    previa.Impressora().setOutputFormat(QPrinter::PdfFormat);
    previa.Impressora().setOutputFileName(arquivo);
    previa.show();
    ASSERT_TRUE(previa.isVisible());
    QTest::qWait(20);
    // any dialog opened on top of the preview is noted and closed
    QStringList dialogos;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (m && m != &previa) {
            dialogos << QString::fromLatin1(m->metaObject()->className());
            m->close();
        }
    });
    vigia.start(20);
    previa.btImprimir->click();
    QTest::qWait(100);
    vigia.stop();
    EXPECT_TRUE(dialogos.isEmpty()) << dialogos.join(u',').toStdString();
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray b = pdf.readAll();
    EXPECT_TRUE(b.startsWith("%PDF"));
    EXPECT_EQ(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page "), 2) << "both pages";
    previa.close();
}

// A report that paints the printer itself (the listings) gets the same page and printer.
TEST(PreviaA4Test, RelatorioQuePintaAImpressora)
{
    int pintadas = 0;
    TPreviaA4 previa(QStringLiteral("Listagem"), QPageLayout::Landscape, [&pintadas](QPrinter *p) {
        ++pintadas;
        QPainter pintor(p);
        pintor.drawText(100, 100, QStringLiteral("LINHA"));
    });
    EXPECT_EQ(previa.Impressora().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(previa.Impressora().pageLayout().pageSize().id(), QPageSize::A4);
    previa.setWindowState(Qt::WindowMaximized);
    previa.show();
    QTest::qWait(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return previa.Previa->pageCount() == 1; }, 3000));
    EXPECT_GE(pintadas, 1);
    previa.close();
}

} // namespace
