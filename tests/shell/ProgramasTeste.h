#pragma once
// Sibling programs of the tests: small scripts that note how they were started.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// Writes its name and arguments, "|"-separated, as one line of chamadas.log in its folder.
inline const char *const kProgramaQueAnota =
    "#!/bin/sh\n"
    "linha=$(basename \"$0\")\n"
    "for a in \"$@\"; do linha=\"$linha|$a\"; done\n"
    "printf '%s\\n' \"$linha\" >> \"$(dirname \"$0\")/chamadas.log\"\n";
// Runs until its standard input closes.
inline const char *const kProgramaQueEspera = "#!/bin/sh\nread linha\n";

inline void CriarProgramaTeste(const QString &caminho, const char *texto)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The lines the programs of the folder noted.
inline QStringList ChamadasPasta(const QString &pasta)
{
    QFile f(pasta + QStringLiteral("/chamadas.log"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

inline bool EsperarChamadasPasta(const QString &pasta, int n)
{
    return QTest::qWaitFor([&] { return ChamadasPasta(pasta).size() >= n; }, 10000);
}
