/*
 * Opens five routines twice each by key and counts the visible windows, so a second opening that
 * made a new window would push the count past five. The routines must be registered before they
 * are looked up. The windows are closed and the user name cleared at the end, because both outlive
 * the test.
 */
#include "framework/session/Sessao.h"
#include "registers/parties/party/RotinasParceiros.h"
#include "shell/DespachoRotinas.h"
#include "shell/RegistroRotinas.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QWidget>

namespace {

class RotinasParceirosTest : public TesteComBanco {};

TEST_F(RotinasParceirosTest, CadaChaveAbreSuaJanelaUmaVez)
{
    RegistrarRotinasParceiros();
    UsuarioLogado = QStringLiteral("zorvane");
    RespondedorDialogos::instancia().limpar();
    for (const char *chave : {"formuf", "formmun", "formpais", "formcliente_grupo", "formzona"}) {
        SCOPED_TRACE(chave);
        const RotinaRegistrada *r = LocalizarRotinaRegistrada(QString::fromLatin1(chave));
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        QWidget *primeira = QApplication::activeWindow();
        EXPECT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        Q_UNUSED(primeira);
    }
    // five different windows, one each
    int abertas = 0;
    // The list of top-level widgets includes hidden ones, so only visible ones count as open.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) ++abertas;
    EXPECT_EQ(abertas, 5);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    for (QWidget *w : QApplication::topLevelWidgets()) w->close();
    UsuarioLogado.clear();
}

} // namespace
