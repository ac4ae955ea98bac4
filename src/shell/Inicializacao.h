#pragma once
// The program's start-up and shut-down order.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Steps that belong to later modules, wired by the program's entry.
struct TPassosInicializacao {
    std::function<bool()> efetuarLogin;              // False: the user left the login
    std::function<void()> baixarNovidades;           // never raises
    std::function<void()> criarModulosCompartilhados;
    std::function<QWidget *()> criarFormPrincipal;   // the main window, owned by the caller of the loop
    std::function<void()> gerarFechamentoEstoqueDiario;
};

// The program release text shown on the main window, and the number derived from it.
inline const QString ReleaseTexto = QStringLiteral("r134.v14.26.10.26");
int NumeroRelease(const QString &texto);

// Release check: the messages to show (in order) and whether the program must stop.
struct ResultadoRelease {
    QStringList mensagens;
    bool parar = false;
};
ResultadoRelease VerificarRelease(int releaseBanco, int releasePrograma, bool usuarioZorvane);

// Name of the start guard file in the program's folder.
inline const QString ArquivoGuardaInicio = QStringLiteral("startZorvane.INI");

// Runs the whole start-up and the message loop; returns the exit code.
// argumentos: the program's arguments after its name (options removed).
int ExecutarInicializacao(const QStringList &argumentos, const TPassosInicializacao &passos);
