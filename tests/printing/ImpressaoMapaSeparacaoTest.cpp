// The print-manager keys of the separation maps.
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "logistics/maps/MapaTeste.h"
#include "printing/ImpressaoMapaSeparacao.h"
#include "printing/RegistroImpressao.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

class ImpressaoMapaSeparacaoTest : public MapaTeste {
protected:
    void SetUp() override
    {
        MapaTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        RegistrarImpressaoMapasSeparacao();
        // A file left by an earlier run would make the exists check in the refusal part fail, so
        // it goes before each test.
        QFile::remove(ArquivoMapa());
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        MapaTeste::TearDown();
    }
};

} // namespace

TEST_F(ImpressaoMapaSeparacaoTest, CarregamentoDeOutraEmpresaRecusadoEPedidosSemMarcar)
{
    // Both refusals come before any dialog answer is queued, so they must happen without the
    // printer form. The second list carries text besides order codes and is refused as a whole.
    EXPECT_ANY_THROW(ExecutarImpressao(QStringLiteral("MAPA_SEP_CAR"), QStringLiteral("P_CARCOD=%1&P_EMP=35002").arg(carregamento)));
    EXPECT_ANY_THROW(ExecutarImpressao(QStringLiteral("MAPA_SEP_PED"), QStringLiteral("P_PVCOD=0,1 or 1=1")));
    EXPECT_EQ(LinhasMP(carregamento), 0);
    EXPECT_FALSE(QFile::exists(ArquivoMapa()));

    DesktopTeste desktop(QStringLiteral("file"));
    // The answer is queued ahead of the print because the form opens inside ExecutarImpressao.
    // Ticking CheckArq sends the map to the file that is read back below.
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->CheckArq->setChecked(true);
        f->BotaoOK->click();
    });
    ExecutarImpressao(QStringLiteral("MAPA_SEP_PED"), QStringLiteral("P_PVCOD=0,35201,35202"));
    const QByteArray mapa = LerArquivo(ArquivoMapa());
    EXPECT_TRUE(mapa.contains("Pedido : 35201")) << mapa.toStdString();
    EXPECT_TRUE(mapa.contains("MILHO TIO JOAO CX 12"));
    EXPECT_TRUE(mapa.contains("FEIJAO TIO JOAO FD 10X1KG"));
    // Printing by order codes adds no LinhasMP row for the loading, so the count is still the 0
    // seen before the print.
    EXPECT_EQ(LinhasMP(carregamento), 0);
    EXPECT_EQ(StatusPedido(35201), QStringLiteral("MT"));
}
