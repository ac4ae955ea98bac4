#include "reports/ExecucaoJasperViewer.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/RegistroWindows.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QString kMensagemArquivoGerado = QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho.");

QString configurado(const char *nome) { return LerRegistroUsuario(QString::fromLatin1(nome)).trimmed(); }

QString mensagemFalha(QProcess &p)
{
    QString erro = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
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

TComandoJasperViewer ComandoJasperViewer(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao)
{
    TComandoJasperViewer c;
    c.programa = ProgramaJavaRelatorios();
    const QFileInfo java(c.programa);
    if (!java.isAbsolute() || !java.isFile() || !java.isExecutable())
        throw Excecao(QStringLiteral("O programa Java não foi encontrado: ") + QDir::toNativeSeparators(c.programa));
    const QString arquivo = ArquivoVisualizadorRelatorios();
    if (!QFileInfo(arquivo).isFile())
        throw Excecao(QStringLiteral("O visualizador de relatórios não foi encontrado: ") + QDir::toNativeSeparators(arquivo));
    // a custom report's file chosen outside the program's report folder is stored with its path
    const QString caminho = QDir::isAbsolutePath(relatorio) ? relatorio : QDir(PastaPrograma()).filePath(QStringLiteral("relatorios/") + relatorio);
    c.argumentos << QStringLiteral("-jar") << arquivo << ServicoBancoRelatorios() << caminho << formato << opcao << pares;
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
    p->setStandardOutputFile(QProcess::nullDevice());
    const bool arquivoGerado = formato == QLatin1String("PDF") || formato == QLatin1String("XLS");
    QObject::connect(p, &QProcess::finished, p, [p, arquivoGerado](int codigo, QProcess::ExitStatus estado) {
        const bool sucesso = estado == QProcess::NormalExit && codigo == 0;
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
        delete p;
        throw Excecao(QStringLiteral("Não foi possível iniciar o visualizador de relatórios: ") + erro);
    }
}
