// Zorvane: entry point. Options of our own start with "--"; any other first argument
// makes the program connect through the alternate service "zorvane_ext".
#include "fiscal/books/FechamentoEstoqueDiario.h"
#include "framework/core/Aplicacao.h"
#include "framework/db/BancoDados.h"
#include "framework/core/Excecao.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "shell/DMConf.h"
#include "shell/Login.h"
#include "shell/Migrador.h"
#include "shell/RotinasShell.h"
#include "reports/FormImpr.h"
#include "reports/VisualizadorRelatorios.h"
#include "registers/parties/party/RotinasParceiros.h"
#include "registers/products/RotinasProdutos.h"
#include "shell/Novidades.h"
#include "logistics/RotinasLogistica.h"
#include "finance/titles/RotinasFinanceiro.h"
#include "pricing/RotinasPreco.h"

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

int atualizarBanco(bool demo)
{
    QTextStream err(stderr);
    try {
        TBancoDados banco(QStringLiteral("migrador"));
        banco.definirServico(QStringLiteral("zorvane"));
        banco.conectar();
        TMigrador m(&banco);
        m.atualizar();
        if (demo && m.carregarDemonstracao()) err << "Dados de demonstração carregados.\n";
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
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kAjuda, stdout);
        return 0;
    }
    if (args.contains(QStringLiteral("--migrar")) || args.contains(QStringLiteral("--carregar-demo"))) {
        QCoreApplication app(argc, argv);
        return atualizarBanco(args.contains(QStringLiteral("--carregar-demo")));
    }

    TAplicacao app(argc, argv);
    // later modules plug their windows and services into the earlier ones
    RegistrarFormImpr();
    RegistrarVisualizadorRelatorios();
    RegistrarRotinasShell();
    RegistrarRotinasParceiros();
    RegistrarRotinasProdutos();
    RegistrarRotinasLogistica();
    RegistrarRotinasFinanceiro();
    RegistrarRotinasPreco();
    TPassosInicializacao passos;
    passos.efetuarLogin = [] { return EfetuarLogin(); };
    passos.baixarNovidades = [] { BaixarNovidades(); };
    passos.criarFormPrincipal = []() -> QWidget * { return new TFormPrincipal; };
    passos.gerarFechamentoEstoqueDiario = [] { GerarFechamentoEstoqueDiario(); };
    const int r = ExecutarInicializacao(args, passos);
    LiberarDMConf();
    return r;
}
