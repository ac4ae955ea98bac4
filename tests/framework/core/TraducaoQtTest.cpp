// Qt's own dialogs speak Portuguese: the program's application object loads Qt's translation
// (the tests start the same application object) and uses Qt's widget dialogs.
#include "framework/core/Aplicacao.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Captions are compared without the mnemonic ampersand, so "&Cancelar" matches "Cancelar".
// isVisible is true just while the dialog is on screen, so this has to run inside the responder's
// callback, not after the dialog has returned.
QStringList LegendasBotoes(QWidget *dialogo)
{
    QStringList r;
    for (QAbstractButton *b : dialogo->findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().isEmpty()) r << QString(b->text()).remove(u'&');
    return r;
}

class TraducaoQtTest : public TesteComDialogos {};

TEST_F(TraducaoQtTest, CaixaDeTextoDizCancelar)
{
    QStringList legendas;
    // The answer is registered before the dialog opens, because getText blocks until the dialog is
    // closed; rejecting it from the callback is what lets the test go on.
    RespondedorDialogos::instancia().responderCom([&legendas](QWidget *d) {
        legendas = LegendasBotoes(d);
        static_cast<QDialog *>(d)->reject();
    });
    // Starts as true so that the false checked below has to come from the rejected dialog.
    bool ok = true;
    QInputDialog::getText(nullptr, QStringLiteral("Mesmo valor"), QStringLiteral("Valor:"), QLineEdit::Normal, QString(), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(legendas.contains(QStringLiteral("Cancelar"))) << legendas.join(u',').toStdString();
    EXPECT_FALSE(legendas.contains(QStringLiteral("Cancel"))) << legendas.join(u',').toStdString();
}

TEST_F(TraducaoQtTest, EscolhaDePastaEmPortuguesPeloProprioQt)
{
    // A native folder dialog would have no Qt buttons to search, so the checks below depend on
    // this attribute.
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    QStringList legendas;
    QString textos;
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        legendas = LegendasBotoes(d);
        textos = RespondedorDialogos::textoVisivel(d);
        static_cast<QDialog *>(d)->reject();
    });
    const QString pasta = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Local do Arquivo"), QDir::homePath());
    EXPECT_TRUE(pasta.isEmpty());
    EXPECT_TRUE(legendas.contains(QStringLiteral("Cancelar"))) << legendas.join(u',').toStdString();
    for (const char *ingles : {"Cancel", "Choose"}) EXPECT_FALSE(legendas.contains(QLatin1String(ingles))) << ingles;
    EXPECT_FALSE(textos.contains(QStringLiteral("Look in"))) << textos.toStdString();
}

TEST_F(TraducaoQtTest, TraducaoCarregadaDaPastaDoQt)
{
    EXPECT_TRUE(CarregarTraducaoQt());
    // This looks up the context and source text directly, without opening a dialog.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

} // namespace
