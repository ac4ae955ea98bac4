/*
 * Turns a report name, its parameters and an output format into a Java command line and runs it as
 * a separate process. ComandoJasperViewer gathers the pieces and raises before a process exists
 * when Java, the archive or the database is missing or the report name is refused.
 * IniciarJasperViewer then starts the command, waits only for the start, and leaves the end of the
 * run to a handler that reports it and disposes of the process.
 */
#include "reports/ExecucaoJasperViewer.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/LeitorGerencial.h"
#include "framework/session/RegistroWindows.h"
#include "shell/ConsultaSomenteLeitura.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kMensagemArquivoGerado = QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho.");

QString configurado(const char *nome) { return LerRegistroUsuario(QString::fromLatin1(nome)).trimmed(); }

QString mensagemFalha(QProcess &p)
{
    QString erro = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    // The end of the error output is kept, not the start: of 5000 characters the last 2000 remain,
    // which bounds the message box.
    if (erro.size() > 2000) erro = erro.right(2000);
    QString texto = p.exitStatus() == QProcess::CrashExit
                        ? QStringLiteral("O visualizador de relatórios terminou de forma inesperada.")
                        : QStringLiteral("O visualizador de relatórios terminou com erro (código %1).").arg(p.exitCode());
    if (!erro.isEmpty()) texto += QLatin1Char('\n') + erro;
    return texto;
}

} // namespace

QString ProgramaJavaRelatorios()
{
    const QString java = configurado("JavaRelatorios");
    const QString programa = java.isEmpty() ? QStringLiteral("java") : java;
    // A value with a separator is taken as a path and returned unchanged; a bare name is searched
    // on the PATH. When the search finds nothing the bare name comes back, and ComandoJasperViewer
    // refuses it because it is not absolute.
    if (programa.contains(u'/') || programa.contains(u'\\')) return programa;
    const QString achado = QStandardPaths::findExecutable(programa);
    return achado.isEmpty() ? programa : achado;
}

QString ArquivoVisualizadorRelatorios()
{
    const QString arquivo = configurado("ArquivoVisualizadorRelatorios");
    if (arquivo.isEmpty()) return QDir(PastaPrograma()).filePath(QStringLiteral("visualizador_relatorios.jar"));
    return QDir::isAbsolutePath(arquivo) ? arquivo : QDir(PastaPrograma()).filePath(arquivo);
}

QString ServicoBancoRelatorios()
{
    TBancoDados *banco = TControleTransacao::ObterDatabase();
    const QString servico = banco ? banco->servico() : QString();
    return servico.isEmpty() ? QStringLiteral("zorvane") : servico;
}

QString ConexaoRelatorios()
{
    TBancoDados *banco = TControleTransacao::ObterDatabase();
    if (!banco) throw ErroBanco(QStringLiteral("Banco de dados não definido."));
    // the program's server and database, never its login nor a password: the password of the
    // report login comes from the workstation's .pgpass
    return banco->parametrosAtuais({QStringLiteral("user"), QStringLiteral("options")})
           + QStringLiteral(" user='%1' options='-c default_transaction_read_only=on'").arg(UsuarioConsole);
}

QString PastaRelatorios() { return QDir::cleanPath(QDir(PastaPrograma()).filePath(QStringLiteral("relatorios"))); }

bool NomeRelatorioNaPasta(const QString &nome)
{
    const QString n = nome.trimmed();
    if (n.isEmpty() || QDir::isAbsolutePath(n) || n.startsWith(u'/') || n.startsWith(u'\\') || (n.size() > 1 && n[1] == u':')) return false;
    // Whole parts are compared, so "a..b" passes, while "sub/../x" is refused even though it would
    // end inside the folder. Both separators split on every platform.
    for (const QString &parte : n.split(QRegularExpression(QStringLiteral("[/\\\\]"))))
        if (parte == QLatin1String("..")) return false;
    return true;
}

QString ArquivoRelatorio(const QString &relatorio)
{
    const QString recusa = QStringLiteral("O relatório \"%1\" está fora da pasta de relatórios do programa (%2): não será executado.")
                               .arg(relatorio, QDir::toNativeSeparators(PastaRelatorios()));
    if (!NomeRelatorioNaPasta(relatorio)) throw Excecao(recusa);
    const QString caminho = QDir::cleanPath(PastaRelatorios() + u'/' + relatorio.trimmed());
    // a link inside the folder may not lead out of it either
    const QString real = QFileInfo(caminho).canonicalFilePath(), pastaReal = QDir(PastaRelatorios()).canonicalPath();
    // canonicalFilePath resolves links and is empty for a file that does not exist, so such a path
    // is returned without this test. The added slash keeps a sibling such as "relatorios2" from
    // matching the folder as a prefix.
    if (!real.isEmpty() && !pastaReal.isEmpty() && !real.startsWith(pastaReal + u'/')) throw Excecao(recusa);
    return caminho;
}

TComandoJasperViewer ComandoJasperViewer(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao)
{
    TComandoJasperViewer c;
    c.programa = ProgramaJavaRelatorios();
    const QFileInfo java(c.programa);
    if (!java.isAbsolute() || !java.isFile() || !java.isExecutable())
        throw Excecao(QStringLiteral("O programa Java não foi encontrado: ") + QDir::toNativeSeparators(c.programa));
    const QString arquivo = ArquivoVisualizadorRelatorios();
    if (!QFileInfo(arquivo).isFile())
        throw Excecao(MensagemVisualizadorAusente(arquivo));
    const QString caminho = ArquivoRelatorio(relatorio);
    // The order is the one the viewer's command line has; the pairs come last because their number
    // varies.
    c.argumentos << QStringLiteral("-jar") << arquivo << ConexaoRelatorios() << caminho << formato << opcao << pares;
    return c;
}

void IniciarJasperViewer(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao)
{
    const TComandoJasperViewer c = ComandoJasperViewer(relatorio, pares, formato, opcao);
    auto *p = new QProcess;
    p->setProgram(c.programa);
    p->setArguments(c.argumentos);
    p->setWorkingDirectory(PastaPrograma());
    p->setStandardInputFile(QProcess::nullDevice());
    // Output that nobody reads would pile up in the QProcess buffer. Error output is not
    // redirected, because mensagemFalha reads it.
    p->setStandardOutputFile(QProcess::nullDevice());
    const bool arquivoGerado = formato == QLatin1String("PDF") || formato == QLatin1String("XLS");
    QObject::connect(p, &QProcess::finished, p, [p, arquivoGerado](int codigo, QProcess::ExitStatus estado) {
        const bool sucesso = estado == QProcess::NormalExit && codigo == 0;
        // The failure text is read before deleteLater and before a message box opens, so nothing
        // uses p once its deletion is scheduled. A successful run in a format other than "PDF" or
        // "XLS" ends silently.
        const QString falha = sucesso ? QString() : mensagemFalha(*p);
        p->deleteLater();
        if (!sucesso)
            MostrarMensagem(falha, tmAdvertencia);
        else if (arquivoGerado)
            MostrarMensagem(kMensagemArquivoGerado, tmInformacao);
    });
    p->start();
    if (!p->waitForStarted(10000)) {
        const QString erro = p->errorString();
        // A process that failed to start emits no finished signal, so the handler would not free
        // it. The error text is copied first because it belongs to p.
        delete p;
        throw Excecao(QStringLiteral("Não foi possível iniciar o visualizador de relatórios: ") + erro);
    }
}
