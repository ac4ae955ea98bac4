// Test main: offscreen widgets, a private home and config folder, and the database clone
// dropped at the end.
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
    TAplicacao app(argc, argv);
    AplicarFormatosBrasileiros();
    RespondedorDialogos::instancia(); // no test ever blocks on a modal dialog
    ::testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    BancoTeste::apagar();
    return r;
}
