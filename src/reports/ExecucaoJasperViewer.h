#pragma once
// The local report viewer: a Java archive started with an argument list, never through a
// shell, so no typed value can run a command or split into two parameters:
//
//     java -jar <archive> <service> <program folder>/relatorios/<report> <format> N P_USU=15 P_EMP=1 ...
//
// The program and the archive are the user's settings "JavaRelatorios" (default "java") and
// "ArquivoVisualizadorRelatorios" (default "visualizador_relatorios.jar" in the program folder);
// the service is the libpq service of the main connection. The viewer is watched, not awaited:
// "PDF" and "XLS" announce the desktop file only when it ends well, a failure shows its error.
#include <QString>
#include <QStringList>

struct TComandoJasperViewer {
    QString programa;
    QStringList argumentos;
};

QString ProgramaJavaRelatorios();        // as configured, resolved on the PATH when not a path
QString ArquivoVisualizadorRelatorios(); // the archive's file as configured (it may not exist)
QString ServicoBancoRelatorios();        // "zorvane" or "zorvane_ext"

// The command for a request; raises naming the Java program or the archive when missing.
TComandoJasperViewer ComandoJasperViewer(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao);

// Starts the command (see above); raises when it cannot start.
void IniciarJasperViewer(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao);
