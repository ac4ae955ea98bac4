#include "shell/Login.h"

#include "framework/db/AcessoServidor.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "shell/DMConf.h"
#include "shell/FormLogin.h"
#include "shell/Sessoes.h"

#include <QDateTime>
#include <QLineEdit>

namespace {

// The globals every other part of the program reads, and the login kept for the next time.
void registrarUsuarioLogado(const ResultadoLogin &r)
{
    UsuarioLogado = r.login;
    ParceiroUsuarioLogado = r.usufunparcod;
    GravarRegistroUsuario(QStringLiteral("usuario"), r.login);
}

// One attempt with what the window holds; raises the message of a refusal.
void tentar(TFormLogin &form)
{
    DadosLogin d;
    d.empresa = EmpresaAtual;
    d.login = form.EditUsuario->text();
    d.senha = form.EditSenha->text();
    d.ip = EnderecoIPLocal();
    d.momento = QDateTime::currentDateTime();
    const ResultadoLogin r = TentarLogin(d);
    switch (r.situacao) {
    case SituacaoLogin::LoginIncorreto:
    case SituacaoLogin::SemAcessoEmpresa:
        throw Excecao(MensagemSituacaoLogin(r.situacao));
    case SituacaoLogin::SessaoAtiva:
        if (MostrarMensagem(PerguntaSessaoAtiva(r.ipSessaoAtiva), tmConfirmacao) == mrYes) {
            RemoverSessoesUsuario(r.usufunparcod);
            throw Excecao(QStringLiteral("Por favor, realize novamente o login!"));
        }
        throw Excecao(QStringLiteral("Por favor, utilize outro usuário!"));
    case SituacaoLogin::Aceito:
        break;
    }
    try {
        CarregarConfiguracaoEmpresa(d.empresa);
    } catch (...) {
        // the session must not outlive a login that did not finish
        if (r.login != LoginZorvane) {
            try {
                RemoverSessao(d.empresa, r.usufunparcod);
            } catch (...) {
            }
        }
        throw;
    }
    EnderecoSessao = d.ip;
    registrarUsuarioLogado(r);
}

} // namespace

bool EfetuarLogin()
{
    TFormLogin form(TFormLogin::usoLogin);
    bool logado = false;
    while (!logado && form.exec() == mrOk) {
        try {
            tentar(form);
            logado = true;
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            form.EditSenha->clear();
        }
    }
    return logado;
}

UsuarioAutenticado SolicitarAutorizacaoSupervisor()
{
    TFormLogin form(TFormLogin::usoSupervisor);
    if (form.exec() != mrOk) return {};
    UsuarioAutenticado u;
    try {
        u = AutenticarUsuario(form.EditUsuario->text(), form.EditSenha->text());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return {};
    }
    if (u.usufunparcod <= 0) {
        MostrarMensagem(MensagemSituacaoLogin(SituacaoLogin::LoginIncorreto), tmAdvertencia);
        return {};
    }
    return u;
}
