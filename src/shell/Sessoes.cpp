#include "shell/Sessoes.h"

#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "shell/ServicoLogin.h"

#include <QCoreApplication>

namespace {
std::function<void()> g_encerrar;
} // namespace

void DefinirEncerramentoSessao(std::function<void()> encerrar) { g_encerrar = std::move(encerrar); }

void RemoverSessaoAtual()
{
    RemoverSessao(EmpresaAtual, ParceiroUsuarioLogado);
}

bool VerificarSessaoUsuario()
{
    if (EhUsuarioZorvane()) return true;
    bool viva = true;
    try {
        // the row is found by the program run that wrote it at login, never by the address:
        // workstations behind one address (loopback, NAT, terminal server) would pass each
        // other's check
        viva = ExisteRegistro(QStringLiteral("select usuonlineusuparcod from usuonline where usuonlineempparcod = :0 "
                                             "and usuonlineusuparcod =:1 and usuonlinesessao =:2"),
                              {EmpresaAtual, ParceiroUsuarioLogado, TControleTransacao::ObterDatabase()->sessao()});
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return true;
    }
    if (viva) return true;
    MostrarMensagem(QStringLiteral("O usuário foi desconectado do banco de dados!"), tmInformacao);
    if (g_encerrar) g_encerrar();
    else QCoreApplication::quit();
    return false;
}
