#pragma once
// A stand-in for the Java program of the local report viewer (its third argument is the
// read-only connection, ConexaoRelatorios): it writes each argument it got
// on a line of its own into "argumentos.txt" beside it (one run per block, ended by "--fim--")
// and ends with the exit code and the error text of the folder's "saida" file, when there is one.
#include "framework/db/AcessoServidor.h"
#include "framework/session/RegistroWindows.h"
#include "reports/ExecucaoJasperViewer.h"
#include "shell/ProgramasTeste.h"
#include "support/RespondedorDialogos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

inline const char *const kJavaQueAnota =
    "#!/bin/sh\n"
    "pasta=$(dirname \"$0\")\n"
    "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$pasta/argumentos.txt\"; done\n"
    "printf -- '--fim--\\n' >> \"$pasta/argumentos.txt\"\n"
    "if [ -f \"$pasta/erro.txt\" ]; then cat \"$pasta/erro.txt\" >&2; exit 1; fi\n"
    "exit 0\n";

class JavaTeste {
public:
    JavaTeste()
    {
        m_pasta = PastaPrograma();
        DefinirPastaPrograma(m_programa.path());
        CriarProgramaTeste(java(), kJavaQueAnota);
        QFile jar(arquivo());
        jar.open(QIODevice::WriteOnly);
        jar.write("PK");
        jar.close();
        GravarRegistroUsuario(QStringLiteral("JavaRelatorios"), java());
        GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QString());
        RespondedorDialogos::instancia().limpar();
    }
    ~JavaTeste()
    {
        GravarRegistroUsuario(QStringLiteral("JavaRelatorios"), QString());
        DefinirPastaPrograma(m_pasta);
    }
    QString pasta() const { return m_programa.path(); }
    QString java() const { return m_programa.filePath(QStringLiteral("java-teste")); }
    QString arquivo() const { return m_programa.filePath(QStringLiteral("visualizador_relatorios.jar")); }
    void falhar(const QByteArray &erro)
    {
        QFile f(m_programa.filePath(QStringLiteral("erro.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(erro);
    }
    // The argument lists of the runs so far.
    QList<QStringList> chamadas() const
    {
        QFile f(m_programa.filePath(QStringLiteral("argumentos.txt")));
        QList<QStringList> chamadas;
        if (!f.open(QIODevice::ReadOnly)) return chamadas;
        QStringList atual;
        for (const QString &linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (linha == QLatin1String("--fim--")) {
                chamadas << atual;
                atual.clear();
            } else if (!linha.isEmpty() || !atual.isEmpty()) {
                atual << linha;
            }
        }
        return chamadas;
    }
    bool esperarChamadas(int n) const
    {
        return QTest::qWaitFor([&] { return chamadas().size() >= n; }, 10000);
    }
    // Waits until the viewer's end has been shown (n dialogs) or a short while passed.
    static bool esperarMensagens(int n, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return RespondedorDialogos::instancia().textos().size() >= n; }, ms);
    }

private:
    QTemporaryDir m_programa;
    QString m_pasta;
};
