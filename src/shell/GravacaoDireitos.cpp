/*
 * Brings the stored rights in `priv`, `privesp` and `usuemp` in line with a wanted set by reading
 * the current rows, deleting those no longer wanted and inserting the missing ones. Menu rights
 * are keyed by login, while actions and companies are keyed by employee code, so
 * GravarDireitosUsuario needs both. No transaction is opened here, so a failure between two
 * commands is undone only by the caller's own.
 */
#include "shell/GravacaoDireitos.h"

#include "framework/db/ConsultasSQL.h"

void GravarPermissoesMenu(const QString &login, const QHash<QString, DireitoMenu> &menus)
{
    const QString l = login.trimmed();
    const QHash<QString, DireitoMenu> atuais = LerPermissoesMenuLogin(l, false);
    // With A and B stored and B and C given, this loop deletes A; the next one compares B and
    // inserts C. An empty `menus` therefore removes every entry that was read.
    for (auto it = atuais.cbegin(); it != atuais.cend(); ++it)
        if (!menus.contains(it.key()))
            ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0 and privmenuform = :1"), {l, it.key()});
    for (auto it = menus.cbegin(); it != menus.cend(); ++it) {
        auto atual = atuais.constFind(it.key());
        if (atual != atuais.cend() && *atual == it.value()) continue;
        // One statement serves both a new entry and changed flags. It needs a unique key over
        // privusulogin and privmenuform, otherwise PostgreSQL rejects the conflict clause.
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform, priva, privi, prive) values (:0, :1, :2, :3, :4)"
                                       " on conflict (privusulogin, privmenuform) do update"
                                       " set priva = excluded.priva, privi = excluded.privi, prive = excluded.prive"),
                        {l, it.key(), DireitoMenu::flag(it->alterar), DireitoMenu::flag(it->incluir), DireitoMenu::flag(it->excluir)});
    }
}

void GravarDireitosUsuario(const QString &login, int funparcod, const DireitosUsuario &direitos)
{
    GravarPermissoesMenu(login, direitos.menus);

    QSet<QString> acoes;
    auto a = AbrirConsulta(QStringLiteral("select privespacao from privesp where privespusucod = :0"), funparcod);
    for (a->primeiro(); !a->eof(); a->proximo()) acoes.insert(a->texto(QStringLiteral("privespacao")));
    for (const QString &acao : acoes)
        if (!direitos.acoes.contains(acao))
            ExecutarComando(QStringLiteral("delete from privesp where privespusucod = :0 and privespacao = :1"), {funparcod, acao});
    // The insert names no columns, so it depends on the table's order: employee code first, then
    // the action.
    for (const QString &acao : direitos.acoes)
        if (!acoes.contains(acao)) ExecutarComando(QStringLiteral("insert into privesp values ( :0 , :1 )"), {funparcod, acao});

    QSet<int> empresas;
    auto e = AbrirConsulta(QStringLiteral("select usuempempparcod from usuemp where usuempfunparcod = :0"), funparcod);
    for (e->primeiro(); !e->eof(); e->proximo()) empresas.insert(e->inteiro(QStringLiteral("usuempempparcod")));
    for (int empresa : empresas)
        if (!direitos.empresas.contains(empresa))
            ExecutarComando(QStringLiteral("delete from usuemp where usuempfunparcod = :0 and usuempempparcod = :1"), {funparcod, empresa});
    // With companies 1 and 2 stored and 2 and 3 given, 1 was deleted above, 2 stays and 3 is
    // inserted here. This insert is positional too.
    for (int empresa : direitos.empresas)
        if (!empresas.contains(empresa)) ExecutarComando(QStringLiteral("insert into usuemp values ( :0 , :1 )"), {funparcod, empresa});
}

void LimparDireitosFuncionario(int funparcod, int usuid)
{
    if (funparcod <= 0) return;
    // These rows carry the employee code, not the usuid, so deleting them would also strip another
    // user of the same employee.
    if (ExisteRegistro(QStringLiteral("select 1 from usu where usufunparcod = :0 and usuid <> :1"), {funparcod, usuid})) return;
    ExecutarComando(QStringLiteral("delete from privesp where privespusucod = :0"), funparcod);
    ExecutarComando(QStringLiteral("delete from usuemp where usuempfunparcod = :0"), funparcod);
}
