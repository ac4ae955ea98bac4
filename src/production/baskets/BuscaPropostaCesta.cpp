/*
 * Composes the proposal search list and the lookups of its basket and customer filters, leaving
 * execution to the caller. The list starts from a fixed select whose open LIKE takes the pattern,
 * then each active filter adds its condition and bound value, and the sort and row limit close it.
 */
#include "production/baskets/BuscaPropostaCesta.h"

TFiltroSQL SQLBuscaPropostaCesta(const TFiltrosBuscaPropostaCesta &f, const QString &padrao)
{
    TFiltroSQL r;
    QVariantList &v = r.valores;
    QString &s = r.sql;
    // Any status other than "A" is shown as "Pendente", whereas the pending filter below accepts
    // exactly "P".
    s = QStringLiteral(
        "select cbpropcod, cbpropcadhorario, cbpropdes, cbpropvl, "
        "cbproppercdesc, cbpropvlven, "
        "(select count(cbpropiprocod) from cbpropi where cbpropicbpropcod=cbpropcod) as qtitens, "
        "case when cbpropsta='A' then cast('Aprovada' as varchar) else cast('Pendente' as varchar) end as sta, "
        "coalesce(coalesce(c.parfan,c.pardes),cbpropclinome) as cliente, "
        "v.parfan as vendedor "
        "from cbprop "
        "left join par c on c.parcod = cbpropcliparcod "
        "left join par v on v.parcod = cbpropcadusuparcod "
        "where cast(cbpropcod as varchar(100)) like ");
    // This has to be the first value added, because callers rely on the pattern being :0; a filter
    // placed before it would shift the numbering.
    s += ParametroSQL(v, padrao);
    if (f.minhas) s += QStringLiteral(" and cbpropcadusuparcod = ") + ParametroSQL(v, f.funcionario);
    if (f.pendentes) s += QStringLiteral(" and cbpropsta='P'");
    if (f.cesta > 0) s += QStringLiteral(" and cbpropcbprocod = ") + ParametroSQL(v, f.cesta);
    if (f.cliente > 0) s += QStringLiteral(" and cbpropcliparcod = ") + ParametroSQL(v, f.cliente);
    // The code breaks ties between proposals created at the same moment, so the cut at 50 rows
    // stays stable.
    s += QStringLiteral(" order by cbpropcadhorario desc, cbpropcod desc limit 50");
    return r;
}

// The inner joins find a product only if it has a stock row under "CB", a brand and a packaging of
// type "P".
QString SQLDescricaoCestaBusca()
{
    return QStringLiteral("select prodes from est join app on estappcod=appcod and appsigla='CB' join pro on estprocod=procod "
                          "join marcas on promarcascod=marcascod join uve on estprocod=uveprocod and uvetipo='P' "
                          "where procod=:0 limit 1");
}

QString SQLListaCestaBusca()
{
    return QStringLiteral("select distinct procod as Código, cast(prodes as varchar(100)) as Descrição, uvedes as Embalagem, "
                          "uveun as Un, uvemult as Mult "
                          "from est join app on estappcod=appcod and appsigla='CB' join pro on estprocod=procod "
                          "join marcas on promarcascod=marcascod join uve on estprocod=uveprocod and uvetipo='P' "
                          "where prodes like :0 order by 2 ");
}

QString SQLDescricaoClienteBusca()
{
    return QStringLiteral("select pardes,parfan from par join cli on parcod=cliparcod where parsit='A' and parcod=:0");
}

// The customer search ignores case through ilike, unlike the basket list, whose like is
// case-sensitive.
QString SQLListaClienteBusca()
{
    return QStringLiteral("select parcod as Código, pardes as Cliente, parfan as Fantasia from par join cli on parcod=cliparcod "
                          "where parsit='A' and pardes ilike :0 order by pardes ");
}
