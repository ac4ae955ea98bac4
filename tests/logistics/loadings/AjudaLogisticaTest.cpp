// The help of the logistics windows: F1 and "A&juda" open each window's topic.
#include "logistics/MontagemTeste.h"

#include "framework/forms/Ajuda.h"
#include "framework/forms/FormBase.h"
#include "logistics/conference/FormConfirmSepPV.h"
#include "logistics/conference/FormDivCar.h"
#include "logistics/conference/FormTrocaItem.h"
#include "logistics/fleet/FormPortaria.h"
#include "logistics/loadings/FormAdmCarreg.h"
#include "logistics/loadings/FormCar.h"
#include "logistics/loadings/FormCarNf.h"
#include "logistics/loadings/FormCtrlTranspNF.h"
#include "logistics/loadings/FormRetNFCar.h"
#include "logistics/loadings/FormRetPedCar.h"
#include "support/DesktopTeste.h"

#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <functional>
#include <memory>

namespace {

// Opens each window in turn, asks for help by key and by button, and compares the topic in the
// address that would have gone to the browser. SetUp installs a local manual address and TearDown
// takes it back before the base class cleans up. DesktopTeste catches the opened addresses, so it
// must exist before the window asks for help.
class AjudaLogisticaTest : public MontagemJanelaTeste {
protected:
    void SetUp() override
    {
        MontagemJanelaTeste::SetUp();
        InstalarManualAjuda(QStringLiteral("http://127.0.0.1/manual"));
    }
    void TearDown() override
    {
        InstalarManualAjuda(QString());
        MontagemJanelaTeste::TearDown();
    }
    // For an address ending in "?topico=93" this gives "93".
    static QString Topico(const QUrl &url) { return QUrlQuery(url).queryItemValue(QStringLiteral("topico")); }
};

TEST_F(AjudaLogisticaTest, F1EAjudaAbremOTopicoDaJanela)
{
    struct Caso {
        const char *janela;
        // A factory instead of a window, so that each one is built inside the loop, after its
        // DesktopTeste, and not while the table is filled.
        std::function<TFormBase *()> criar;
        int topico;
        bool botao;   // the window has "A&juda"
    };
    const std::vector<Caso> casos{
        {"FormDivCar", [] { return new TFormDivCar; }, 93, true},
        {"FormDivPV", [] { return new TFormDivPV; }, 93, true},
        {"FormConfirmSepPV", [] { return new TFormConfirmSepPV; }, 93, true},
        {"FormTrocaItem", [] { return new TFormTrocaItem; }, TFormBase::TopicoAjuda, true},
        {"FormCarNf", [] { return new TFormCarNf; }, 92, true},
        {"FormAdmCarreg", [] { return new TFormAdmCarreg; }, 92, true},
        {"FormCtrlTranspNF", [] { return new TFormCtrlTranspNF; }, TFormBase::TopicoAjuda, true},
        {"FormRetPedCar", [] { return new TFormRetPedCar; }, 38, true},
        {"FormRetNFCar", [] { return new TFormRetNFCar; }, 38, true},
        {"FormPortaria", [] { return new TFormPortaria; }, TFormBase::TopicoAjuda, true},
        {"FormCar", [] { return new TFormCar; }, 92, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.janela);
        // A fresh one per case starts with no addresses, which makes the counts 1 and 2 exact.
        // Declared before the window, it also outlives it.
        DesktopTeste desktop(QStringLiteral("http"));
        std::unique_ptr<TFormBase> janela(c.criar());
        QTest::keyClick(janela.get(), Qt::Key_F1);
        ASSERT_EQ(desktop.abertas.size(), 1);
        EXPECT_EQ(Topico(desktop.abertas.first()), QString::number(c.topico));
        auto *ajuda = janela->findChild<QToolButton *>(QStringLiteral("tbAjuda"));
        // Checks both directions: a button that is missing and one that the table does not expect.
        // A failure here ends the whole test, not just the case.
        ASSERT_EQ(ajuda != nullptr, c.botao);
        if (!ajuda) continue;
        ajuda->click();
        ASSERT_EQ(desktop.abertas.size(), 2);
        EXPECT_EQ(Topico(desktop.abertas.last()), QString::number(c.topico));
    }
}

} // namespace
