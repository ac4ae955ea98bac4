// The consumer-sales reports over the demo, asked as a new user asks them: each window opened
// from its menu key, the demo consumer's CPF typed, the analytic report of today; then the total
// of today's consumer sales.
#include "estrada/EstradaTeste.h"

#include "books/listings/FormRelTotalVenCPF.h"
#include "books/listings/FrmRelVenCPF.h"
#include "framework/output/PaginaDesenhada.h"
#include "shell/DespachoRotinas.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class VendasCPFDemonstracaoTest : public EstradaTeste {};

TEST_F(VendasCPFDemonstracaoTest, VendasDaConsumidoraEOTotal)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    QTemporaryDir pasta;
    QStringList textos;
    DefinirExecutorA4([&](const QString &, QPageLayout::Orientation o, const TDesenhoPaginas &desenho) {
        DesenharPaginasPDF(pasta.filePath(QStringLiteral("r.pdf")), o, desenho, &textos);
    });
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("frmrelvencpf")));
    TFrmRelVenCPF *j = JanelaAberta<TFrmRelVenCPF>("TFrmRelVenCPF");
    ASSERT_NE(j, nullptr);
    j->EditCPF->setText(QStringLiteral("31684927013"));
    j->RadioAnalitico->setChecked(true);
    j->BitBtn2->click();
    EXPECT_TRUE(textos.contains(QStringLiteral("93161")));
    EXPECT_TRUE(textos.contains(QStringLiteral("93162")));
    EXPECT_FALSE(textos.contains(QStringLiteral("93163")));   // cancelled
    // the spaghetti's entry is today's purchase 93041: 10 × 120 ÷ 60 × 7 %
    EXPECT_TRUE(textos.contains(QStringLiteral("Nota de entrada: 093041  serie: LF"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("1,40")));
    // 24,12 + 9,00 + 12,06
    EXPECT_TRUE(textos.contains(QStringLiteral("Total Débito: 45,18")));
    j->close();

    textos.clear();
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formreltotalvencpf")));
    TFormRelTotalVenCPF *t = JanelaAberta<TFormRelTotalVenCPF>("TFormRelTotalVenCPF");
    ASSERT_NE(t, nullptr);
    t->BtnImprimir->click();
    EXPECT_TRUE(textos.contains(QStringLiteral("Total de Notas Fiscais Faturadas para CPF: ")));
    DefinirExecutorA4({});
    t->close();
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
