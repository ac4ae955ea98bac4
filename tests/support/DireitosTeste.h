#pragma once
// Rights of the window tests: a login holding the insert, alter and delete rights of a menu key.
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormBase.h"
#include "framework/session/DireitosMenu.h"
#include "framework/session/Sessao.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

// The rights of one case of a mixed-rights table.
struct CasoDireitos {
    bool incluir, alterar, excluir;
};

// The login's rights on the key: its priv row replaced by these.
inline void DarDireitos(const QString &login, const QString &chave, bool incluir, bool alterar, bool excluir)
{
    auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0 and privmenuform = :1"), {login, chave});
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values (:0, :1, :2, :3, :4)"),
                    {login, sn(alterar), sn(incluir), sn(excluir), chave});
}
inline void DarDireitos(const QString &login, const QString &chave, const CasoDireitos &c)
{
    DarDireitos(login, chave, c.incluir, c.alterar, c.excluir);
}

// Enabling a protected button or action by hand stands for a later state change of its window:
// whether it stays enabled (its right allows it).
inline bool SeguraHabilitada(QObject *acao)
{
    if (auto *w = qobject_cast<QWidget *>(acao)) {
        w->setEnabled(true);
        return !w->testAttribute(Qt::WA_Disabled);
    }
    auto *a = qobject_cast<QAction *>(acao);
    a->setEnabled(true);
    return a->isEnabled();
}

// Whether one of the texts shown is the refusal of an action for its right.
inline bool RecusaDeDireito(const QStringList &textos)
{
    for (const QString &t : textos)
        for (TDireito d : {TDireito::Incluir, TDireito::Alterar, TDireito::Excluir, TDireito::Gravar})
            if (t.contains(MensagemSemDireito(d))) return true;
    return false;
}

// Calls the handler of a button or action past its disabled state, as a key bound to it would.
inline void ChamarAcao(QObject *acao)
{
    if (auto *b = qobject_cast<QAbstractButton *>(acao)) QMetaObject::invokeMethod(b, "clicked", Qt::DirectConnection, Q_ARG(bool, false));
    else if (auto *a = qobject_cast<QAction *>(acao)) QMetaObject::invokeMethod(a, "triggered", Qt::DirectConnection, Q_ARG(bool, false));
    QCoreApplication::processEvents();
}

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
