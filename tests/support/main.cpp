// Test main: offscreen widgets on a 1366x768 laptop screen (less the taskbar), a private home
// and config folder, the program's application object, and the database clone dropped at the end.
#include "framework/core/Aplicacao.h"
#include "framework/text/Formatos.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir casa;
    qputenv("HOME", casa.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (casa.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (casa.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (casa.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (casa.path() + QStringLiteral("/run")).toLocal8Bit());
    QDir().mkpath(casa.path() + QStringLiteral("/run"));
    QFile::setPermissions(casa.path() + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // the offscreen screen is a laptop's 1366x768 less a 40-pixel taskbar, as the users' screens
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile tela(casa.path() + QStringLiteral("/tela-offscreen.json"));
        if (tela.open(QIODevice::WriteOnly)) {
            tela.write(R"({"screens": [{"name": "Tela1366x768", "x": 0, "y": 0, "width": 1366, "height": 728, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            tela.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + tela.fileName().toLocal8Bit());
        }
    }
    TAplicacao app(argc, argv);   // Qt's Portuguese translation as the program loads it
    AplicarFormatosBrasileiros();
    RespondedorDialogos::instancia(); // no test ever blocks on a modal dialog
    ::testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    BancoTeste::apagar();
    return r;
}
