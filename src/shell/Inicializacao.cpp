/*
 * Runs the program from start to exit: connects the data module, upgrades the database, logs the
 * user in, compares releases, shows the main window and runs the event loop. The caller supplies
 * the login, window and other steps as functions, and an absent optional step is skipped. Later
 * steps rely on DMComp and the transaction database set early on, so the main window is destroyed
 * before they are released. A failure caught here returns 1; a refused login or release returns 0.
 */
#include "shell/Inicializacao.h"

#include "framework/db/AcessoServidor.h"
#include "framework/core/Aplicacao.h"
#include "framework/output/ConfiguracaoJasper.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "shell/DMComp.h"
#include "shell/Migrador.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <memory>

// Joins the digits between the first character and the first dot with those between the first "v"
// and the next dot: "R1.v23.4" gives "1" and "23", hence 123. Text that does not form a number
// gives 0.
int NumeroRelease(const QString &texto)
{
    qsizetype ponto = texto.indexOf(u'.');
    QString a = ponto >= 0 ? texto.mid(1, ponto - 1) : texto.mid(1);
    qsizetype v = texto.indexOf(u'v');
    QString resto = v >= 0 ? texto.mid(v + 1) : texto;
    qsizetype p2 = resto.indexOf(u'.');
    QString b = p2 >= 0 ? resto.left(p2) : QString();
    bool ok = false;
    int n = (a + b).toInt(&ok);
    return ok ? n : 0;
}

// Equal releases give no message. The built-in user gets the message too but is never stopped.
ResultadoRelease VerificarRelease(int releaseBanco, int releasePrograma, bool usuarioZorvane)
{
    ResultadoRelease r;
    if (releaseBanco > releasePrograma) {
        r.mensagens << QStringLiteral("Versão do banco de dados (%1) superior á versão da aplicação (%2). Para continuar atualize o Zorvane.")
                           .arg(releaseBanco)
                           .arg(releasePrograma);
        if (!usuarioZorvane) {
            r.parar = true;
            return r;
        }
    }
    if (releaseBanco < releasePrograma) {
        r.mensagens << QStringLiteral("Versão do Zorvane (%1) superior á versão do banco de dados (%2). Para continuar atualize o banco.")
                           .arg(releasePrograma)
                           .arg(releaseBanco);
        if (!usuarioZorvane) r.parar = true;
    }
    return r;
}

int ExecutarInicializacao(const QStringList &argumentos, const TPassosInicializacao &passos)
{
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvane"));
    ApagarArquivosMB();

    std::unique_ptr<TDMComp> dm;
    // Installed before the data module is created, so that the handler is already in place while
    // it connects.
    DefinirTratadorExcecao(ExibirExcecaoDMComp);
    try {
        dm = std::make_unique<TDMComp>(argumentos.value(0));
    } catch (const std::exception &e) {
        ExibirExcecaoDMComp(e);
        return 1;
    }
    DMComp = dm.get();
    TControleTransacao::DefinirDatabase(&dm->dbqim);
    // This must precede the login and the release check, which reads confrelease from the upgraded
    // database.
    try {
        // the first workstation that runs a newer program upgrades the shared database
        if (dm->dbqim.conectado()) TMigrador(&dm->dbqim).atualizar();
    } catch (const std::exception &e) {
        ExibirExcecaoDMComp(e);
        return 1;
    }

    if (QFile::exists(QDir(PastaPrograma()).filePath(ArquivoGuardaInicio))) {
        MostrarMensagem(QStringLiteral("O sistema será executado apenas pelo atalho criado na instalação!"), tmInformacao);
        return 0;
    }

    // The global pointers are cleared before the module is destroyed, so nothing can reach it
    // through them afterwards.
    auto encerrar = [&dm]() {
        TControleTransacao::DefinirDatabase(nullptr);
        DMComp = nullptr;
        dm.reset();
    };

    try {
        // A missing login step counts as a refused login.
        if (!passos.efetuarLogin || !passos.efetuarLogin()) {
            encerrar();
            return 0;
        }
        if (passos.baixarNovidades) passos.baixarNovidades();
        if (passos.criarModulosCompartilhados) passos.criarModulosCompartilhados();
        // Declared inside the try block, so an exception destroys the window before the handler
        // releases the data module.
        std::unique_ptr<QWidget> principal(passos.criarFormPrincipal ? passos.criarFormPrincipal() : nullptr);

        // The comparison waits until after the login because its outcome depends on who logged in.
        const int releaseBanco = ValorInteiro(SelecionarValor(QStringLiteral("select confrelease from conf limit 1")));
        ResultadoRelease rel = VerificarRelease(releaseBanco, NumeroRelease(ReleaseTexto), EhUsuarioZorvane());
        for (const QString &m : rel.mensagens) MostrarMensagem(m, tmInformacao);
        if (rel.parar) {
            principal.reset();
            encerrar();
            return 0;
        }

        if (principal) principal->showMaximized();
        GravarConfiguracaoJasper();
        if (passos.gerarFechamentoEstoqueDiario) passos.gerarFechamentoEstoqueDiario();

        int r = QApplication::exec();
        // The window goes first, while the data module still exists.
        principal.reset();
        encerrar();
        return r;
    } catch (const std::exception &e) {
        TratarExcecaoAplicacao(e);
        encerrar();
        return 1;
    }
}
