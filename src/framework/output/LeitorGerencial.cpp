/*
 * Works out which viewer program to run, asks the database for a report's address and launches the
 * viewer on it as a separate process. A caller takes the address from EnderecoLeitorGerencial and
 * hands it to IniciarLeitorGerencial, which checks the address first and the program second.
 * Failures of these checks and of the launch itself reach the caller as Excecao.
 */
#include "framework/output/LeitorGerencial.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/RegistroWindows.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString ProgramaVisualizador()
{
    const QString configurado = LerRegistroUsuario(QStringLiteral("VisualizadorRelatorios")).trimmed();
    if (configurado.isEmpty()) return QDir(PastaPrograma()).filePath(QStringLiteral("visualizador_relatorios"));
    // A relative setting counts from the program's folder, not from the current directory:
    // "bin/leitor" becomes bin/leitor under PastaPrograma().
    return QDir::isAbsolutePath(configurado) ? configurado : QDir(PastaPrograma()).filePath(configurado);
}

QString MensagemVisualizadorAusente(const QString &arquivo)
{
    const QFileInfo info(arquivo);
    const QString pasta = QDir::cleanPath(PastaPrograma());
    // Both paths are cleaned before comparing, so a trailing slash or a ".." does not make one
    // folder look like two.
    if (QDir::cleanPath(info.absolutePath()) == pasta)
        return QStringLiteral("O visualizador de relatórios não foi encontrado: \"%1\" na pasta do programa.").arg(info.fileName());
    return QStringLiteral("O visualizador de relatórios não foi encontrado: \"%1\".").arg(QDir::toNativeSeparators(arquivo));
}

QString EnderecoLeitorGerencial(int empresa, const QString &relatorio, const QString &parametros)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select f_retornar_url_jasperreader(:0, :1, :2)"), {empresa, relatorio, parametros})).trimmed();
}

void IniciarLeitorGerencial(const QString &endereco)
{
    if (endereco.trimmed().isEmpty())
        throw Excecao(QStringLiteral("O servidor de relatórios não está configurado (Configurações do Sistema, \"Relatórios Jasper\")."));
    const QString programa = ProgramaVisualizador();
    const QFileInfo info(programa);
    if (!info.isFile() || !info.isExecutable())
        throw Excecao(MensagemVisualizadorAusente(programa));
    // The address travels as one list element, so no shell splits it at blanks or "&".
    if (!QProcess::startDetached(programa, {endereco.trimmed()}, info.absolutePath()))
        throw Excecao(QStringLiteral("Não foi possível iniciar o visualizador de relatórios: ") + QDir::toNativeSeparators(programa));
}
