#pragma once
// The local report viewer: a Java archive started with an argument list, never through a
// shell, so no typed value can run a command or split into two parameters:
//
//     java -jar <archive> <connection> <program folder>/relatorios/<report> <format> N P_USU=15 P_EMP=1 ...
//
// The program and the archive are the user's settings "JavaRelatorios" (default "java") and
// "ArquivoVisualizadorRelatorios" (default "visualizador_relatorios.jar" in the program folder).
// The connection is a libpq connection text for the read-only login (the SQL console's): the
// server and database of the main connection, never the program's own login, so a report body,
// a user-made one included, can only read what that login reads (no secret column) and write
// nothing. The report file lies inside the program's "relatorios" folder: a name that climbs out
// ("../") or an absolute path is refused before anything starts. The viewer is watched, not
// awaited: "PDF" and "XLS" announce the desktop file only when it ends well, a failure shows
// its error.
#include <QString>
#include <QStringList>

struct TComandoJasperViewer {
    QString programa;
    QStringList argumentos;
};

QString ProgramaJavaRelatorios();        // as configured, resolved on the PATH when not a path
QString ArquivoVisualizadorRelatorios(); // the archive's file as configured (it may not exist)
QString ServicoBancoRelatorios();        // "zorvane" or "zorvane_ext"
// The viewer's connection text (see above); raises without a database.
QString ConexaoRelatorios();
// "<program folder>/relatorios".
QString PastaRelatorios();
// Whether a stored report name stays inside the report folder: relative, with no ".." part.
bool NomeRelatorioNaPasta(const QString &nome);
// The report's file in the report folder; raises "O relatório "<name>" está fora da pasta de
// relatórios do programa..." for a name that leaves it (also through a link).
QString ArquivoRelatorio(const QString &relatorio);

// The command for a request; raises naming the Java program or the archive when missing.
TComandoJasperViewer ComandoJasperViewer(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao);

// Starts the command (see above); raises when it cannot start.
void IniciarJasperViewer(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao);
