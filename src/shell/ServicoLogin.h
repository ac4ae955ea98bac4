#pragma once
// The login's work on the database, without windows: checks the login and password of a
// user, the user's access to the company and the live sessions, and opens the session row.
// Every routine takes the connection to use (default: the program's database object).
#include <QDateTime>
#include <QString>

class TBancoDados;

// The built-in all-rights login: no company access row, no session row, no session check.
inline const QString LoginZorvane = QStringLiteral("zorvane");

enum class SituacaoLogin {
    Aceito,             // session open (none for the built-in login)
    LoginIncorreto,     // no such user, or the password does not match
    SemAcessoEmpresa,   // the user may not enter the chosen company
    SessaoAtiva,        // the user already holds a live session in that company
};

struct DadosLogin {
    int empresa = 0;
    QString login;             // compared exactly with usu.usulogin
    QString senha;
    QString ip;                // address of the workstation ("" when unknown)
    QDateTime momento;         // the workstation's date and time
};

struct ResultadoLogin {
    SituacaoLogin situacao = SituacaoLogin::LoginIncorreto;
    int usuid = 0;
    int usufunparcod = 0;      // the user's employee party code
    QString login;             // the login as stored
    QString ipSessaoAtiva;     // the address of the live session found (SessaoAtiva)
};

// The message of a refused login (empty for Aceito and SessaoAtiva, which asks a question).
QString MensagemSituacaoLogin(SituacaoLogin situacao);

// Checks the user and opens the session. The session row is written only when the database
// accepts it: a second session of the same user in the same company is refused by the
// database, even when two workstations try at the same moment.
ResultadoLogin TentarLogin(const DadosLogin &dados, TBancoDados *banco = nullptr);

// The take-over question naming the address of the live session.
QString PerguntaSessaoAtiva(const QString &ip);

// Removes every session row of the user, in every company (a take-over).
int RemoverSessoesUsuario(int usufunparcod, TBancoDados *banco = nullptr);
// Removes the session row of the user in the company.
int RemoverSessao(int empresa, int usufunparcod, TBancoDados *banco = nullptr);

// A user whose login and password match; usufunparcod 0 when none. The session is untouched.
struct UsuarioAutenticado {
    int usuid = 0;
    int usufunparcod = 0;
    QString login;
};
UsuarioAutenticado AutenticarUsuario(const QString &login, const QString &senha, TBancoDados *banco = nullptr);
