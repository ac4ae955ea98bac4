/*
 * Delivers ready-made bytes either to a print queue, through an external program, or to a text
 * file that is then opened. Both EnviarTextoImpressora overloads choose by comparing the port with
 * PortaArquivo; they differ in the file's name, stamped with the time or fixed. Failures to queue
 * or write are thrown as Excecao, while failing to open a written file only shows where it is.
 */
#include "framework/output/ImpressaoTexto.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/FormExportaArq.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ArquivoGerado.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>


namespace {
QString &programaDefinido()
{
    static QString p;
    return p;
}

constexpr int LimiteInicioMs = 10000;
constexpr int LimiteFilaMs = 60000;

// The name becomes a separate argument after "-d", so a leading "-" could be read as an option.
// "caixa_1" passes; "caixa 1" and "-caixa" do not.
bool FilaValida(const QString &fila)
{
    if (fila.isEmpty() || fila.startsWith(u'-') || fila.size() > 127) return false;
    for (QChar c : fila)
        if (c.isSpace() || c.category() == QChar::Other_Control || c == u'/' || c == u'\\' || c == u'#' || c == u'\'' || c == u'"')
            return false;
    return true;
}
} // namespace

QString ProgramaImpressao() { return programaDefinido().isEmpty() ? QStringLiteral("lp") : programaDefinido(); }
void DefinirProgramaImpressao(const QString &programa) { programaDefinido() = programa; }

QStringList ArgumentosImpressaoRaw(const QString &fila, int copias)
{
    if (!FilaValida(fila)) throw Excecao(QStringLiteral("Impressora inválida: \"%1\".").arg(fila));
    if (copias < 1 || copias > 999) throw Excecao(QStringLiteral("Número de cópias inválido: %1.").arg(copias));
    return {QStringLiteral("-d"), fila, QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-n"), QString::number(copias)};
}

void ImprimirTextoFila(const QString &fila, const QByteArray &dados, int copias)
{
    // Built first so that a bad queue or copy count throws before any process starts.
    const QStringList argumentos = ArgumentosImpressaoRaw(fila, copias);
    QProcess lp;
    lp.setProgram(ProgramaImpressao());
    lp.setArguments(argumentos);
    lp.start();
    if (!lp.waitForStarted(LimiteInicioMs))
        throw Excecao(QStringLiteral("Não foi possível iniciar o programa de impressão \"%1\": %2").arg(ProgramaImpressao(), lp.errorString()));
    lp.write(dados);
    // Closing the input marks the end of the job: the program reads until end of file, and without
    // this the wait below would run to its limit.
    lp.closeWriteChannel();
    if (!lp.waitForFinished(LimiteFilaMs)) {
        // After the kill, the second wait lets the process end before the QProcess is destroyed.
        lp.kill();
        lp.waitForFinished();
        throw Excecao(QStringLiteral("A impressora \"%1\" não respondeu a tempo.").arg(fila));
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        QString resposta = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        // When the program fails without an error text, its exit code stands in, such as "código
        // 1".
        if (resposta.isEmpty()) resposta = QStringLiteral("código %1").arg(lp.exitCode());
        throw Excecao(QStringLiteral("Falha ao imprimir na impressora \"%1\": %2").arg(fila, resposta));
    }
}

QString GravarTextoAreaTrabalho(const QByteArray &dados, const QString &titulo)
{
    return GravarArquivoTexto(NomeBaseExportacao(titulo + u' ') + QStringLiteral(".txt"), dados);
}

QString GravarArquivoTexto(const QString &arquivo, const QByteArray &dados)
{
    // written aside in the same folder and renamed over the name, so a reader finds the earlier
    // file or the new one whole; a printout is not synced to the disk first (unlike the
    // system's data files): one lost to a power cut is printed again
    TArquivoGerado f(arquivo);
    f.dispensarSincronizacao();
    // The order matters: commit runs only after the full size was accepted, so a short write never
    // replaces the earlier file.
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit()) throw Excecao(f.errorString());
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
        MostrarMensagem(QStringLiteral("Arquivo gravado em: %1").arg(arquivo), tmInformacao);
    return arquivo;
}

QString EnviarTextoImpressora(const QString &porta, const QByteArray &dados, int copias, const QString &titulo)
{
    if (porta == PortaArquivo) return GravarTextoAreaTrabalho(dados, titulo);
    ImprimirTextoFila(porta, dados, copias);
    return {};
}

QString EnviarTextoImpressora(const QString &porta, const QByteArray &dados, const QString &arquivoFixo, int copias)
{
    // The name has no time stamp, so each print to a file replaces the last; copias is used only
    // for a queue.
    if (porta == PortaArquivo) return GravarArquivoTexto(PastaAreaTrabalho() + QLatin1Char('/') + arquivoFixo, dados);
    ImprimirTextoFila(porta, dados, copias);
    return {};
}
