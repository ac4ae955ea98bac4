/*
 * Keeps one history row per user and menu key in hist_acesso and reads the recent routines back
 * from it. RegistrarAcessoRotina renews the row's time, UltimasRotinas joins the rows with the
 * menus and the user's rights, and the two delete functions trim or empty the history. All of them
 * work on ParceiroUsuarioLogado, so the session's user must be set first.
 */
#include "shell/HistoricoAcesso.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

void RegistrarAcessoRotina(const QString &chave)
{
    // The upsert needs a unique key on (ha_usuparcod, ha_menuform). clock_timestamp() moves on
    // even inside a transaction, so two accesses in the same one still get their own times.
    ExecutarComando(QStringLiteral("insert into hist_acesso (ha_usuparcod, ha_menuform, ha_data)"
                                   " values (:0, :1, cast(clock_timestamp() as timestamp))"
                                   " on conflict (ha_usuparcod, ha_menuform) do update set ha_data = excluded.ha_data"),
                    {ParceiroUsuarioLogado, chave});
}

std::vector<RotinaRecente> UltimasRotinas(int limite)
{
    std::vector<RotinaRecente> r;
    // PostgreSQL refuses a negative limit, so such a value ends here with an empty list.
    if (limite <= 0) return r;
    auto q = AbrirConsulta(
        QStringLiteral(
            "with param as (select cast(:0 as integer) as usuario, cast(:1 as boolean) as todos,"
            " cast(:2 as varchar) as login, cast(:3 as integer) as limite),"
            " rotinas as ("
            "select f.menuatalho::varchar as menuatalho, f.menudes, f.menuform::varchar as menuform, f.menu_secreto,"
            " cast(coalesce((select upper(g.menudes) from menu g where g.menucod = f.menugrupo limit 1), '')"
            " || ' => ' || f.menudes as varchar(254)) as descricao, 0 as origem"
            " from menu f where f.menuativo = 'S' and f.menucod <> f.menugrupo"
            " union all "
            "select f.menuatalho::varchar, f.menudes, f.menuform::varchar, f.menu_secreto,"
            " cast('RELATÓRIOS PERSONALIZADOS => ' || f.menudes as varchar(254)), 1"
            " from menurel f where f.menuativo = 'S')"
            " select menuatalho, menudes, menuform, descricao, ha_data from ("
            "select distinct on (h.ha_menuform) r.menuatalho, r.menudes, r.menuform, r.descricao, h.ha_data"
            " from param p join hist_acesso h on h.ha_usuparcod = p.usuario"
            " join rotinas r on r.menuform = h.ha_menuform"
            " where p.todos or (r.menu_secreto = 'N' and exists"
            " (select 1 from priv where privusulogin = p.login and privmenuform = r.menuform))"
            " order by h.ha_menuform, r.origem"
            ") t order by ha_data desc, menuform limit (select limite from param)"),
        {ParceiroUsuarioLogado, EhUsuarioZorvane(), UsuarioLogado.trimmed(), limite});
    // valor(4) reads ha_data by position, so it must remain the fifth column of the outer select.
    for (q->primeiro(); !q->eof(); q->proximo())
        r.push_back(RotinaRecente{q->texto(QStringLiteral("menuatalho")), q->texto(QStringLiteral("menudes")),
                                  q->texto(QStringLiteral("menuform")), q->texto(QStringLiteral("descricao")),
                                  q->valor(4).toDateTime()});
    return r;
}

int LimiteRotinasRecentes(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // "0" is accepted and gives an empty list, while "-3" or "abc" gives 5.
    return ok && n >= 0 ? n : LimitePadraoRotinasRecentes;
}

void LimparHistoricoAcesso()
{
    // The key breaks ties between equal times, so which rows survive is always determined.
    ExecutarComando(QStringLiteral("delete from hist_acesso where ha_usuparcod = :0 and ha_menuform not in"
                                   " (select ha_menuform from hist_acesso where ha_usuparcod = :1"
                                   " order by ha_data desc, ha_menuform limit :2)"),
                    {ParceiroUsuarioLogado, ParceiroUsuarioLogado, RotinasMantidasHistorico});
}

void EsvaziarHistoricoAcesso()
{
    ExecutarComando(QStringLiteral("delete from hist_acesso where ha_usuparcod = :0"), ParceiroUsuarioLogado);
}
