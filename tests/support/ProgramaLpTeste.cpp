/*
 * Writes a shell script to a temporary folder and sets it as the print program until destruction.
 * Its runs append to two files there, which argumentos and trabalho read back; both are empty
 * before the first run.
 */
#include "support/ProgramaLpTeste.h"

#include "framework/output/ImpressaoTexto.h"
#include "support/LerArquivo.h"

#include <QFile>

TProgramaLpTeste::TProgramaLpTeste(int codigoSaida, const QByteArray &recusa)
{
    m_script = m_pasta.filePath(QStringLiteral("lp"));
    QFile f(m_script);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$(dirname \"$0\")/argumentos\"\n"
            "cat >> \"$(dirname \"$0\")/trabalho\"\n");
    // Comes after the recording commands, so a refused job still leaves its arguments and content
    // in the files.
    if (codigoSaida != 0) f.write("echo '" + recusa + "' >&2\nexit " + QByteArray::number(codigoSaida) + "\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    DefinirProgramaImpressao(m_script);
}

TProgramaLpTeste::~TProgramaLpTeste() { DefinirProgramaImpressao(QString()); }

QString TProgramaLpTeste::argumentos() const { return QString::fromUtf8(LerArquivo(m_pasta.filePath(QStringLiteral("argumentos")))); }

QByteArray TProgramaLpTeste::trabalho() const { return LerArquivo(m_pasta.filePath(QStringLiteral("trabalho"))); }
