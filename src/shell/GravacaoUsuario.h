#pragma once
// Saving a user of the user-maintenance window: the `usu` row, its special actions, its
// companies, its password and its menu rights, all in one transaction. Every check runs
// here, whatever the window showed: the logged user's right to insert or alter users, the
// user being one he may manage, every right given being one he may grant, the employee,
// the companies, the login and the password. A refused or failed save changes nothing.
#include "framework/core/Excecao.h"
#include "shell/DireitosUsuario.h"

#include <QString>

// Profiles of `usu_perfil`.
inline const QStringList PerfisUsuario{QStringLiteral("DIRETOR"), QStringLiteral("SUPERVISOR"), QStringLiteral("OUTROS")};

struct DadosUsuario {
    int usuid = 0;             // 0: a new user
    QString login;             // a new user's; an existing user's login never changes
    int funparcod = 0;         // the employee (party code)
    QString senha;             // empty: the stored password stays as it is
    QString confirmacao;
    LimitesPessoais pessoais;           // flags and renegotiation limits
    QString perfil = QStringLiteral("OUTROS");
    DireitosUsuario direitos;           // the whole set the user is to hold afterwards
};

// A refusal that belongs to one input of the window, so that it can be focused.
enum class CampoUsuario { Nenhum, Login, Funcionario, Senha, Empresas, Limites };
class ErroGravacaoUsuario : public Excecao {
public:
    ErroGravacaoUsuario(const QString &mensagem, CampoUsuario campo) : Excecao(mensagem), m_campo(campo) {}
    CampoUsuario campo() const { return m_campo; }

private:
    CampoUsuario m_campo;
};

inline const QString MensagemSelecioneEmpresa = QStringLiteral("Selecione pelo menos um empresa");
inline const QString MensagemLoginCadastrado = QStringLiteral("Login já cadastrado. Escolha outro.");
inline const QString MensagemSenhaNaoConfere = QStringLiteral("Senha não confere.");
inline const QString MensagemFuncionarioInexistente = QStringLiteral("Código \"Funcionário\" inexistente!");
inline const QString MensagemLoginInvalido =
    QStringLiteral("Login inválido: informe até 15 caracteres, sem espaços.");

// The login as stored: trimmed and lower-cased.
QString NormalizarLogin(const QString &login);
// Raises when the login cannot be a user's (empty, too long, blanks or control characters,
// or the built-in login).
void ValidarLogin(const QString &login);
// Whether the employee may hold the user: an active employee that no other user holds.
bool FuncionarioDisponivel(int funparcod, int usuid);

// Saves and answers the user's usuid. Raises ErroGravacaoUsuario (or the database's error).
int GravarUsuario(const DadosUsuario &dados);
