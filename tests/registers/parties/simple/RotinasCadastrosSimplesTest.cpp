// The menu keys of the localities, payment plans, regions and simple registers: each opens its
// window once, and the keys of one register share its window.
#include "framework/session/Sessao.h"
#include "registers/parties/simple/RotinasCadastrosSimples.h"
#include "shell/DespachoRotinas.h"
#include "shell/RegistroRotinas.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QWidget>

namespace {

// Opens every menu key in turn against the test database and counts the visible windows with the
// expected name after each one.
class RotinasCadastrosSimplesTest : public TesteComBanco {};

TEST_F(RotinasCadastrosSimplesTest, CadaChaveAbreSuaJanela)
{
    RegistrarRotinasCadastrosSimples();
    UsuarioLogado = QStringLiteral("zorvane");
    // The dialog responder is a single shared instance. Clearing it first makes the check for
    // unexpected dialogs at the end speak for this test alone.
    RespondedorDialogos::instancia().limpar();
    const std::pair<const char *, const char *> chaves[] = {
        {"formloc", "FormLoc"},        {"formpp", "FormPlpg"},       {"formreg", "FormReg"},
        {"formdepe", "FormDepE"},      {"formsece", "FormSecE"},     {"formfunc", "FormFunc"},
        {"venav", "FormArea_Venda"},   {"formarea_venda", "FormArea_Venda"},
        {"formcamp", "FormCamp"},      {"comcamp", "FormCamp"},      {"apoio_canal_atendimento", "FormCanal_Atendimento"},
        {"formpcred", "FormPCred"},    {"formpraca", "FormPrac"},    {"formra", "FormRA"},
        {"formrota", "FormRota"},      {"cadtmex", "FormTmex"},      {"formtmex", "FormTmex"},
        {"formcanal_atendimento", "FormCanal_Atendimento"},
    };
    for (const auto &[chave, janela] : chaves) {
        SCOPED_TRACE(chave);
        ASSERT_NE(LocalizarRotinaRegistrada(QString::fromLatin1(chave)), nullptr);
        EXPECT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        int abertas = 0;
        // Windows from earlier keys stay open during the loop. When formarea_venda follows venav,
        // a count of 1 therefore means that the existing window was used again, and 2 would mean a
        // second copy.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(janela)) ++abertas;
        EXPECT_EQ(abertas, 1);
    }
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    // Qt returns the list of top-level widgets by value, so closing windows does not disturb the
    // loop.
    for (QWidget *w : QApplication::topLevelWidgets()) w->close();
    UsuarioLogado.clear();
}

} // namespace
