// Zorvane: entry point. Options of our own start with "--"; any other first argument
// makes the program connect through the alternate service "zorvane_ext".
#include "app/RotinasPrograma.h"
#include "finance/titles/model/ConexaoServico.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "counter/ecf/DemonstracaoECF.h"
#include "books/FechamentoEstoqueDiario.h"
#include "books/lfpd/GeracaoLFPD.h"
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/xml/ArmazemCertificados.h"
#include "edocs/xml/CertificadoDemonstracao.h"
#include "framework/core/Aplicacao.h"
#include "framework/db/BancoDados.h"
#include "framework/core/Excecao.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "shell/DMConf.h"
#include "shell/Login.h"
#include "shell/Migrador.h"
#include "shell/Novidades.h"

#include <QTextStream>
#include <cstdio>

namespace {

const char *kAjuda =
    "Uso: zorvane [opções] [alternativo]\n"
    "\n"
    "  alternativo        qualquer primeiro argumento conecta pelo serviço \"zorvane_ext\"\n"
    "  --migrar           atualiza o banco do serviço \"zorvane\" e termina\n"
    "  --carregar-demo    atualiza o banco e carrega os dados de demonstração quando\n"
    "                     ainda não há empresa cadastrada, e termina\n"
    "  --help             mostra esta ajuda\n"
    "\n"
    "A conexão vem do serviço libpq \"zorvane\" (pg_service.conf); a senha, do .pgpass.\n";

// Returns the process exit code: 0 once the database is updated, 1 when an Excecao escapes the
// outer try. The demo extras come after m.atualizar(), so they work on the updated tables, and a
// certificate that can't be created is only reported on stderr; the code stays 0.
int atualizarBanco(bool demo)
{
    QTextStream err(stderr);
    try {
        TBancoDados banco(QStringLiteral("migrador"));
        // The service is set before conectar(). This path names "zorvane" itself, so another
        // argument on the command line doesn't switch the database being updated.
        banco.definirServico(QStringLiteral("zorvane"));
        banco.conectar();
        TMigrador m(&banco);
        m.atualizar();
        if (demo && m.carregarDemonstracao()) err << "Dados de demonstração carregados.\n";
        // the demo company signs its NF-e with a self-signed certificate of this workstation
        if (demo && !GarantirCertificadoDemonstracao(TArmazemCertificados::PastaDaEstacao(), QStringLiteral("ZORVANE DEMONSTRACAO")))
            err << "O certificado de demonstração não pôde ser criado.\n";
        // the demonstration's NF-e go to homologation: an INI beside the program says so
        if (demo && GarantirININFeDemonstracao(ArquivoININFe())) err << "Configuração da NF-e em homologação criada.\n";
        // record 0125 of the electronic fiscal book names the system's supplier: installation settings
        if (demo && GarantirFornecedorSistemaDemonstracao()) err << "Dados do fornecedor do sistema (Livro Eletrônico) criados.\n";
        // the station's simulated fiscal printer gets its month of coupons
        if (demo) {
            // A try of its own: the database is already updated here, so a printer failure is
            // reported without turning the result into 1.
            try {
                TImpressoraFiscalSimulada ecf(PastaImpressoraFiscalEstacao());
                PrepararImpressoraDemonstracao(ecf, TConexaoServico(&banco), 1);
            } catch (const Excecao &e) {
                err << "A impressora fiscal de demonstração não pôde ser preparada: " << e.mensagem() << "\n";
            }
        }
        return 0;
    } catch (const Excecao &e) {
        err << e.mensagem() << "\n";
        return 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // Tested before an application object exists, so the help needs no display or database, and it
    // wins when given together with --migrar.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kAjuda, stdout);
        return 0;
    }
    // A QCoreApplication is enough here, so the update runs on a machine without a graphical
    // session. With both options given, the second contains() still yields true and the
    // demonstration is loaded too.
    if (args.contains(QStringLiteral("--migrar")) || args.contains(QStringLiteral("--carregar-demo"))) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Zorvane"));
        return atualizarBanco(args.contains(QStringLiteral("--carregar-demo")));
    }

    TAplicacao app(argc, argv);
    // Runs after the application object exists and before ExecutarInicializacao, so the modules'
    // windows and services are in place when the start-up steps are called.
    RegistrarRotinasPrograma();
    TPassosInicializacao passos;
    passos.efetuarLogin = [] { return EfetuarLogin(); };
    passos.baixarNovidades = [] { BaixarNovidades(); };
    // Handed over as a function: the main window is built when the start-up sequence asks for it,
    // not while the steps are being filled in.
    passos.criarFormPrincipal = []() -> QWidget * { return new TFormPrincipal; };
    passos.gerarFechamentoEstoqueDiario = [] { GerarFechamentoEstoqueDiario(); };
    const int r = ExecutarInicializacao(args, passos);
    // Called while app is still alive, as app is destroyed on return; r holds the exit code
    // meanwhile.
    LiberarDMConf();
    return r;
}
