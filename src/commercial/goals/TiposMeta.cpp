/*
 * Maps the kinds of a goal to fixed table and column names and joins those names into the SELECTs
 * of the goal windows. The two definition functions are plain lookups by enum value, and the two
 * Montar functions build their text from what these return. Only names from the definitions and
 * the caller's fixed filter enter the SQL text; goal, member and search values stay as numbered
 * placeholders for the caller to bind.
 */
#include "commercial/goals/TiposMeta.h"

#include <array>

const TDefinicaoGrupoMeta &DefinicaoGrupoMeta(TipoGrupoMeta tipo)
{
    // The position in the array is the enum value, so entries must keep the order of
    // TipoGrupoMeta: tgmAreaVenda is 2 and picks the third entry. A value outside the array makes
    // at() throw std::out_of_range. The array is built once and lives until the program ends, so
    // the returned reference stays valid.
    static const std::array<TDefinicaoGrupoMeta, 4> grupos = {{
        {QStringLiteral("SUPERVISOR"), QStringLiteral("supparcod"), QStringLiteral("pardes"),
         QStringLiteral("supervisor join par on parcod = supparcod "), QStringLiteral("supervisor")},
        {QStringLiteral("VENDEDOR"), QStringLiteral("rcaparcod"), QStringLiteral("pardes"),
         QStringLiteral("rca join par on parcod = rcaparcod "), QStringLiteral("rca")},
        {QStringLiteral("ÁREA DE VENDA"), QStringLiteral("av_codigo"), QStringLiteral("av_descricao"),
         QStringLiteral("area_venda "), QStringLiteral("area_venda")},
        {QStringLiteral("EMPRESA"), QStringLiteral("empparcod"), QStringLiteral("pardes"),
         QStringLiteral("emp join par on parcod = empparcod "), QStringLiteral("emp")},
    }};
    return grupos.at(static_cast<size_t>(tipo));
}

const TDefinicaoItemMeta &DefinicaoItemMeta(TipoItemMeta tipo)
{
    // Entries follow the order of TipoItemMeta: timProduto is 10 and picks the eleventh. The texto
    // values are compared with stored goals, so changing one, even an accent, leaves existing
    // goals unfound. For products the coalesce calls keep a null unit description or unit from
    // turning the whole concatenated name null, and the inner join to uve leaves out products that
    // have no 'P' row there.
    static const std::array<TDefinicaoItemMeta, 12> itens = {{
        {QStringLiteral("SUPERVISOR"), QStringLiteral("parcod"), QStringLiteral("pardes"), QStringLiteral("supervisor"),
         QStringLiteral("join par on parcod = supparcod ")},
        {QStringLiteral("VENDEDOR"), QStringLiteral("parcod"), QStringLiteral("pardes"), QStringLiteral("rca"),
         QStringLiteral("join par on parcod = rcaparcod ")},
        {QStringLiteral("ÁREA DE VENDA"), QStringLiteral("av_codigo"), QStringLiteral("av_descricao"), QStringLiteral("area_venda"), QString()},
        {QStringLiteral("FORNECEDOR"), QStringLiteral("parcod"), QStringLiteral("pardes"), QStringLiteral("forn"),
         QStringLiteral("join par on parcod = forparcod ")},
        {QStringLiteral("DEPARTAMENTO"), QStringLiteral("deppcod"), QStringLiteral("deppdes"), QStringLiteral("depp"), QString()},
        {QStringLiteral("SECAO"), QStringLiteral("secpcod"), QStringLiteral("secpdes"), QStringLiteral("secp"), QString()},
        {QStringLiteral("CATEGORIA"), QStringLiteral("catcod"), QStringLiteral("catdes"), QStringLiteral("cat"), QString()},
        {QStringLiteral("SUBCATEGORIA"), QStringLiteral("scatcod"), QStringLiteral("scatdes"), QStringLiteral("scat"), QString()},
        {QStringLiteral("MARCA"), QStringLiteral("marcascod"), QStringLiteral("marcasdes"), QStringLiteral("marcas"), QString()},
        {QStringLiteral("FAMÍLIA"), QStringLiteral("famcod"), QStringLiteral("famdes"), QStringLiteral("fam"), QString()},
        {QStringLiteral("PRODUTO"), QStringLiteral("procod"),
         QStringLiteral("cast(prodes || ' - ' || coalesce(uvedes, '') || ' ' || coalesce(uveun, '') as varchar(254))"),
         QStringLiteral("pro"), QStringLiteral("join uve on uveprocod = procod and uvetipo = 'P' ")},
        {QStringLiteral("DISTRIBUICAO"), QStringLiteral("distri_cod"), QStringLiteral("distri_des"), QStringLiteral("distri"), QString()},
    }};
    return itens.at(static_cast<size_t>(tipo));
}

QString MontarSQLGrupos(TipoGrupoMeta grupo, const QString &filtroExtra)
{
    const TDefinicaoGrupoMeta &g = DefinicaoGrupoMeta(grupo);
    // the goal's items counted per member apart, in one pass over the goal's rows, then joined
    // to the members: no sort of every item row by member and name
    QString sql;
    sql += QStringLiteral("select ") + g.chave + QStringLiteral(" as grupocod \n");
    sql += QStringLiteral("       ,") + g.descricao + QStringLiteral(" as grupodes \n");
    sql += QStringLiteral("       ,coalesce(n.qtde, 0) as qtdeItem \n");
    sql += QStringLiteral("from ") + g.origem + QStringLiteral("\n");
    // If the goal has item rows for members 3, 3 and 7, this subquery yields 3 with 2 and 7 with
    // 1. A member 5 finds no match in the left join, and the coalesce above turns its null count
    // into 0.
    sql += QStringLiteral("     left join (select metaigrupocod, cast(count(*) as integer) as qtde from metai \n");
    sql += QStringLiteral("                 where metaimetacod = :0 group by metaigrupocod) n on n.metaigrupocod = ") + g.chave +
           QStringLiteral("\n");
    // The constant condition lets filtroExtra be empty or begin with "and" without any change to
    // the rest of the statement.
    sql += QStringLiteral("where 1 = 1 ") + filtroExtra + QStringLiteral("\n");
    sql += QStringLiteral("order by ") + g.chave;
    return sql;
}

QString MontarSQLItens(TipoGrupoMeta grupo, TipoItemMeta item)
{
    const TDefinicaoGrupoMeta &g = DefinicaoGrupoMeta(grupo);
    const TDefinicaoItemMeta &i = DefinicaoItemMeta(item);
    QString sql;
    sql += QStringLiteral("select \n");
    sql += g.tabela + QStringLiteral(".") + g.chave + QStringLiteral(" as grupocod \n");
    sql += QStringLiteral(",") + i.chave + QStringLiteral(" as itemcod \n");
    sql += QStringLiteral(",") + i.descricao + QStringLiteral(" as itemdes \n");
    // A 0 here marks an item with no stored row for this goal and member. The amounts that follow
    // are left null in that case, so this column tells the two situations apart.
    sql += QStringLiteral("       ,case when metaigrupocod is null then 0 else metaigrupocod end as metaigrupocod\n");
    for (const char *c : {"metaiobjvl", "metaiobjqt", "metaiobjpeso", "metaiobjlitro", "metaiobjvltipo", "metaiobjvlpremio",
                          "metaiobjposprotipo", "metaiobjpospro", "metaiobjpospropremio", "metaiobjposclitipo", "metaiobjposcli",
                          "metaiobjposclipremio"})
        sql += QStringLiteral("       ,") + QString::fromLatin1(c) + QStringLiteral("\n");
    // The member's own table is used, not origem, because the item's juncao may bring in par
    // itself. Representatives by supplier give "from rca join forn on true join par on parcod =
    // forparcod", where parcod and pardes can only be the supplier's.
    sql += QStringLiteral("from ") + g.tabela + QStringLiteral("\n");
    // Joining on true pairs the member with every item of the dimension; the where clause below
    // holds the result to the single member in ":1".
    sql += QStringLiteral("     join ") + i.tabela + QStringLiteral(" on true\n");
    sql += i.juncao + QStringLiteral("\n");
    // Goal and item are matched in the join condition, not in the where clause, so items without a
    // goal row survive. With only item 2 stored for member 3, item 1 still comes back with
    // metaigrupocod 0 and item 2 with 3.
    sql += QStringLiteral("     left join metai on metaigrupocod = ") + g.tabela + QStringLiteral(".") + g.chave + QStringLiteral("\n");
    sql += QStringLiteral("                        and metaiitemcod = ") + i.chave + QStringLiteral("\n");
    sql += QStringLiteral("                        and metaimetacod = :0 \n");
    sql += QStringLiteral("where ") + g.tabela + QStringLiteral(".") + g.chave + QStringLiteral(" = :1 \n");
    sql += QStringLiteral("order by ") + i.chave;
    return sql;
}

QString SQLPesquisaMeta()
{
    // The like takes the bound pattern as it is, so any wildcard must already be in the value
    // bound to ":0".
    return QStringLiteral("select metacod, metades from meta where metades like :0       and metagrupo = :1 "
                          "      and metaitem  = :2 order by metades");
}
