#pragma once
// Golden files kept beside a test in the source tree: the path of one (found from the program's
// working folder up when __FILE__ is relative) and the comparison of an output with it;
// ZV_GRAVAR_GABARITOS=1 writes the golden from the output instead.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

// The file nome of the folder gabaritos beside arquivoFonte (pass __FILE__).
inline QString CaminhoGabarito(const char *arquivoFonte, const QString &nome)
{
    const QString pasta = QFileInfo(QString::fromUtf8(arquivoFonte)).path() + QStringLiteral("/gabaritos");
    if (QFileInfo(pasta).isAbsolute()) return pasta + QLatin1Char('/') + nome;
    QDir d = QDir::current();
    for (int i = 0; i < 8; ++i) {
        for (const QString &raiz : {d.absolutePath(), d.absolutePath() + QStringLiteral("/..")})
            if (QFileInfo::exists(raiz + QLatin1Char('/') + pasta)) return raiz + QLatin1Char('/') + pasta + QLatin1Char('/') + nome;
        if (!d.cdUp()) break;
    }
    return nome;
}

inline void CompararComGabarito(const QByteArray &real, const QString &caminho)
{
    if (qEnvironmentVariableIntValue("ZV_GRAVAR_GABARITOS") == 1) {
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
        f.write(real);
        return;
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(real.toStdString(), f.readAll().toStdString()) << caminho.toStdString();
}
