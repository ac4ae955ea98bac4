/*
 * Opens six routines by key through the shell's dispatcher and checks that each gives one visible
 * top-level window with the expected object name, even when called twice. Registration has to come
 * first, since the dispatcher finds a routine by its registered key. The windows stay open until
 * the loop ends, and no unexpected dialog may have appeared by then.
 */
#include "framework/session/Sessao.h"
#include "registers/parties/people/RotinasPapeis.h"
#include "shell/DespachoRotinas.h"
#include "shell/RegistroRotinas.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

class RotinasPapeisTest : public TesteComBanco {};

TEST_F(RotinasPapeisTest, CadaChaveAbreSuaJanelaUmaVez)
{
    RegistrarRotinasPapeis();
    UsuarioLogado = QStringLiteral("zorvane");
    RespondedorDialogos::instancia().limpar();
    const std::pair<const char *, const char *> rotinas[] = {{"formemp", "FormEmp"},   {"formfun", "FormFun"}, {"formmot", "FormMot"},
                                                              {"formprom", "FormProm"}, {"formsup", "FormSup"}, {"formrep", "FormRep"}};
    QList<QPointer<QWidget>> janelas;
    for (const auto &[chave, nome] : rotinas) {
        SCOPED_TRACE(chave);
        ASSERT_NE(LocalizarRotinaRegistrada(QString::fromLatin1(chave)), nullptr);
        EXPECT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        QWidget *janela = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(nome)) janela = w;
        ASSERT_NE(janela, nullptr);
        // the second call brings the same window forward
        EXPECT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        int iguais = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(nome)) ++iguais;
        EXPECT_EQ(iguais, 1);
        janelas << janela;
    }
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    // A QPointer turns null if its window has already been destroyed, and deleting null does
    // nothing, so this cleanup cannot delete a window twice.
    for (const QPointer<QWidget> &w : janelas) delete w.data();
    UsuarioLogado.clear();
}

} // namespace
