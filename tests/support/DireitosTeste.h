#pragma once
// Rights of the window tests: a login holding the insert, alter and delete rights of a menu key.
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormBase.h"
#include "framework/session/DireitosMenu.h"
#include "framework/session/Sessao.h"

// While it lives, the windows are made as the menu makes them under the key, and the login
// holds the insert, alter and delete rights of the key.
class DireitosDaChave {
public:
    DireitosDaChave(const QString &chave, const QString &login) : m_abertura(chave)
    {
        ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0 and privmenuform = :1"), {login, chave});
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values (:0, 'S', 'S', 'S', :1)"),
                        {login, chave});
        UsuarioLogado = login;
    }
    ~DireitosDaChave() { UsuarioLogado.clear(); }
    DireitosDaChave(const DireitosDaChave &) = delete;
    DireitosDaChave &operator=(const DireitosDaChave &) = delete;

private:
    TAberturaPorChave m_abertura;
};

// The window's rights under the key, read now for a login that may insert, alter and delete
// there: they hold for the window's life, and the login is not left behind (the messages of the
// test show no login line).
inline void DarTodosDireitos(TFormBase &janela, const QString &chave)
{
    const QString login = QStringLiteral("gerente");
    ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0 and privmenuform = :1"), {login, chave});
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values (:0, 'S', 'S', 'S', :1)"), {login, chave});
    const QString antes = UsuarioLogado;
    UsuarioLogado = login;
    janela.definirChaveMenu(chave);
    janela.relerDireitos();
    (void)janela.direitosMenu();
    UsuarioLogado = antes;
}
