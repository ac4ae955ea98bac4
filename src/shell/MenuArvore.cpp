/*
 * Builds one SQL statement listing the groups, entries and custom reports a login may see, runs it
 * on the menu dataset, then turns the open rows into groups with items or finds a single item row.
 * AbrirMenuArvore has to fill the dataset first; on a closed one the readers return an empty list
 * or False. A row whose menucod equals its menugrupo is a group and other rows are items, a rule
 * shared by the SQL, the grouping and the searches.
 */
#include "shell/MenuArvore.h"

#include "framework/text/Acentos.h"
#include "framework/data/DataSet.h"

#include <QHash>

namespace {

// Parts of the statement; {R} parts only for a restricted login, {F} parts only with a search.
struct Partes {
    bool restrito;
    bool busca;
    QString privPv() const
    {
        return restrito ? QStringLiteral(", pv.privusulogin, pv.priva, pv.privi, pv.prive, pv.privmenuform") : QString();
    }
    // An inner join, so an entry with no priv row for the login drops out of the result, as does a
    // secret one.
    QString juntaPriv(const char *alias) const
    {
        if (!restrito) return QString();
        return QStringLiteral(" join priv pv on pv.privmenuform = %1.menuform and pv.privusulogin = (select login from param)"
                              " and %1.menu_secreto = 'N'")
            .arg(QLatin1String(alias));
    }
    // Starts with "and" because it extends the on clause of the group's join. In the items' inner
    // join a secret group removes its entries; in the reports' left join it merely fails to match,
    // and the report moves to the custom group.
    QString grupoVisivel(const char *alias) const
    {
        return restrito ? QStringLiteral(" and %1.menu_secreto = 'N'").arg(QLatin1String(alias)) : QString();
    }
    // For a report without a menu group the group's description is null and cannot match, so its
    // own description decides alone.
    QString filtro(const char *grupo) const
    {
        if (!busca) return QString();
        return QStringLiteral(" and (lower(f_sem_acento(f.menudes)) like (select padrao from param)"
                              " or lower(f_sem_acento(%1.menudes)) like (select padrao from param))")
            .arg(QLatin1String(grupo));
    }
    // The rest of a part that lists entries f under their group: the priv columns, the
    // tables, the group's and the rights' conditions, the part's own condition, the search.
    QString entradas(const QString &tabelas, const char *grupo, const QString &condicao) const
    {
        // The order matters: the priv columns close the select list, grupoVisivel must directly
        // follow the join it extends, and filtro extends the where that condicao opens.
        return privPv() + tabelas + grupoVisivel(grupo) + juntaPriv("f") + condicao + filtro(grupo);
    }
};

QString sqlMenuArvore(const Partes &p)
{
    // Both parameters are used here in every variant, so the two bound values fit with or without
    // a search. If the largest menu code is 120, m is 121 and report 7 gets code 128.
    QString s = QStringLiteral(
        "with param as (select cast(:0 as varchar) as login, '%' || lower(f_sem_acento(cast(:1 as text))) || '%' as padrao),"
        " maximo as (select coalesce(max(menucod), 0) + 1 as m from menu),"
        " itens as ("
        "select f.menucod, f.menudes, f.menugrupo, f.menuatalho, f.menuform, f.menuativo, f.menu_secreto");
    s += p.entradas(QStringLiteral(" from menu f join menu p on p.menucod = f.menugrupo and p.menugrupo = p.menucod"), "p",
                    QStringLiteral(" where f.menucod <> f.menugrupo and f.menuativo = 'S'"));
    s += QStringLiteral("),"
                        " relatorios as ("
                        "select mx.m + f.menucod as menucod, f.menudes,"
                        " case when g.menucod is not null then f.menugrupo else mx.m end as menugrupo,"
                        " cast(f.menuatalho as varchar) as menuatalho, cast(f.menuform as varchar) as menuform,"
                        " f.menuativo, f.menu_secreto");
    // The "where true" gives filtro a where clause to append its "and" to.
    s += p.entradas(QStringLiteral(" from menurel f cross join maximo mx"
                                   " left join menu g on g.menucod = f.menugrupo and g.menugrupo = g.menucod"),
                    "g", QStringLiteral(" where true"));
    s += QStringLiteral(")"
                        " select * from ("
                        "select g.menucod, g.menudes, g.menugrupo, cast(g.menuatalho as varchar) as menuatalho,"
                        " cast(g.menuform as varchar) as menuform, g.menuativo, g.menu_secreto");
    s += p.privPv();
    s += QStringLiteral(" from menu g");
    // A left join, because a group may have no priv row of its own and must still appear above its
    // permitted items; its priv columns are then null.
    if (p.restrito)
        s += QStringLiteral(" left join priv pv on pv.privmenuform = g.menuform and pv.privusulogin = (select login from param)");
    s += QStringLiteral(" where g.menucod = g.menugrupo"
                        " and g.menucod in (select menugrupo from itens union select menugrupo from relatorios)"
                        " union all"
                        " select mx.m, cast('Relatórios Personalizados' as varchar(100)), mx.m, cast('0' as varchar),"
                        " cast('' as varchar), cast('S' as char(1)), cast('N' as char(1))");
    // The branches of a union need equal column counts, so the made-up group fills the five priv
    // columns with nulls.
    if (p.restrito)
        s += QStringLiteral(", cast(null as varchar(15)), cast(null as char(1)), cast(null as char(1)), cast(null as char(1)),"
                            " cast(null as varchar(60))");
    s += QStringLiteral(" from maximo mx where exists (select 1 from relatorios r where r.menugrupo = mx.m)"
                        " union all select * from itens"
                        " union all select * from relatorios"
                        ") t order by menugrupo, menucod");
    return s;
}

// The typed text as a LIKE operand that matches it literally.
QString textoLiteralLike(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        // The backslash is escaped too, or a typed one would swallow the next character: "10%"
        // becomes "10\%".
        if (c == u'\\' || c == u'%' || c == u'_') r += u'\\';
        r += c;
    }
    return r;
}

struct ColunasMenu {
    TCampo *codigo, *descricao, *grupo, *atalho, *chave;
    explicit ColunasMenu(TDataSet &m)
        : codigo(&m.campo(QStringLiteral("menucod"))), descricao(&m.campo(QStringLiteral("menudes"))),
          grupo(&m.campo(QStringLiteral("menugrupo"))), atalho(&m.campo(QStringLiteral("menuatalho"))),
          chave(&m.campo(QStringLiteral("menuform")))
    {
    }
};

// The first item row that passes the test, -1 when none.
template <class Teste>
int posicaoItem(TDataSet &menu, Teste teste)
{
    if (!menu.ativo()) return -1;
    ColunasMenu c(menu);
    for (int i = 0, n = menu.quantidadeRegistros(); i < n; ++i) {
        // Group rows are skipped, so a group sharing an item's shortcut or description is never
        // the match.
        if (menu.valorNaPosicao(i, *c.codigo).toInt() == menu.valorNaPosicao(i, *c.grupo).toInt()) continue;
        if (teste(menu.valorNaPosicao(i, *c.descricao).toString(), menu.valorNaPosicao(i, *c.atalho).toString())) return i;
    }
    return -1;
}

} // namespace

QString GrupoMenuArvore::texto() const { return RemoverAcentos(descricao).toUpper(); }

void AbrirMenuArvore(TDataSet &menu, const QString &login, const QString &busca)
{
    const Partes p{login != QLatin1String("zorvane"), !busca.isEmpty()};
    menu.fechar();
    menu.definirSQL(sqlMenuArvore(p));
    menu.definirParametros(QVariantList{login.trimmed(), textoLiteralLike(busca)});
    menu.abrir();
    menu.primeiro();
}

std::vector<GrupoMenuArvore> GruposMenuArvore(TDataSet &menu)
{
    std::vector<GrupoMenuArvore> grupos;
    if (!menu.ativo()) return grupos;
    ColunasMenu c(menu);
    QHash<int, size_t> indice;
    for (int i = 0, n = menu.quantidadeRegistros(); i < n; ++i) {
        const int codigo = menu.valorNaPosicao(i, *c.codigo).toInt();
        const int grupo = menu.valorNaPosicao(i, *c.grupo).toInt();
        const QString descricao = menu.valorNaPosicao(i, *c.descricao).toString();
        if (codigo == grupo) {
            // Keeps the position, not a pointer, since push_back may move the groups in memory.
            // The single pass needs a group's row before its items' rows.
            indice.insert(codigo, grupos.size());
            grupos.push_back(GrupoMenuArvore{codigo, descricao, {}});
            continue;
        }
        auto it = indice.constFind(grupo);
        if (it == indice.cend()) continue;   // the statement lists every group of its items
        grupos[*it].itens.push_back(ItemMenuArvore{codigo, descricao, menu.valorNaPosicao(i, *c.atalho).toString(),
                                                   menu.valorNaPosicao(i, *c.chave).toString()});
    }
    return grupos;
}

bool LocalizarRotinaMenu(TDataSet &menu, const QString &descricao, const QString &atalho)
{
    const int i = posicaoItem(menu, [&](const QString &d, const QString &a) { return d == descricao && a == atalho; });
    return i >= 0 && menu.irParaPosicao(i);
}

bool LocalizarAtalhoMenu(TDataSet &menu, const QString &atalho)
{
    // An empty shortcut would otherwise match the first item stored without one.
    if (atalho.isEmpty()) return false;
    const int i = posicaoItem(menu, [&](const QString &, const QString &a) { return a == atalho; });
    return i >= 0 && menu.irParaPosicao(i);
}
