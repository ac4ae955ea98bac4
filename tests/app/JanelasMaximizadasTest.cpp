// The windows that open maximised do so from their menu key, inside the screen.
#include "ProgramaTeste.h"

#include "shell/DespachoRotinas.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace {

class JanelasMaximizadasTest : public ProgramaTeste {};

QSet<QWidget *> JanelasVisiveis()
{
    QSet<QWidget *> r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) r.insert(w);
    return r;
}

} // namespace

TEST_F(JanelasMaximizadasTest, AbremMaximizadasPelaChaveDoMenu)
{
    const char *const chaves[] = {"formcaixabalcao", "formcaixabalcaotef", "frmcxvarejo", "formrca", "formgt", "formprecificacaolivro", "frmapoio"};
    for (const char *chave : chaves) {
        SCOPED_TRACE(chave);
        const QSet<QWidget *> antes = JanelasVisiveis();
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        QApplication::processEvents();
        QWidget *janela = nullptr;
        for (QWidget *w : JanelasVisiveis())
            if (!antes.contains(w) && !w->isModal()) janela = w;
        ASSERT_TRUE(janela) << "no window opened; dialogs: " << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        EXPECT_TRUE(janela->windowState() & Qt::WindowMaximized) << janela->objectName().toStdString();
        const QRect tela = janela->screen()->availableGeometry();
        EXPECT_TRUE(tela.contains(janela->geometry())) << janela->objectName().toStdString();
        janela->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RespondedorDialogos::instancia().limpar();
    }
}
