/*
 * Supplies SQL fragments that the map queries paste after their own join of pvi.
 * JuncaoCatalogoItemMapa brings in the tables and the uve alias that the three text expressions
 * read, so those expressions work only in a query that has these joins.
 */
#include "logistics/maps/CatalogoMapa.h"

QString JuncaoEmbalagemItemMapa()
{
    // The limit keeps one row per item, so a sum over pvi doesn't count an item twice. The boolean
    // sort puts the exact uvecod first.
    return QStringLiteral(
        " left join lateral (select u.uvepesobruto, u.uvevolume, u.uvedes from uve u"
        "   where u.uveprocod = pvi.pviprocod"
        "     and (u.uvecod = pvi.pviuvecod"
        "          or (u.uvessegcod = pvi.pviuvessegcod and coalesce(u.uveestempparcod, pvi.pvipvempparcod) = pvi.pvipvempparcod))"
        "   order by (u.uvecod = pvi.pviuvecod) desc, u.uvecod limit 1) uve on true");
}

QString JuncaoCatalogoItemMapa()
{
    return QStringLiteral(" join pro on pvi.pviprocod = procod"
                          " join est on estempparcod = pvi.pvipvempparcod and estprocod = procod"
                          " left join marcas on marcascod = promarcascod left join seg on segcod = prosegcod"
                          " left join sseg on ssegcod = pvi.pviuvessegcod") +
           JuncaoEmbalagemItemMapa();
}

QString DescricaoItemMapa()
{
    // A null segdes makes the whole first concatenation null, and coalesce then falls to the
    // product's text.
    return QStringLiteral("cast(coalesce(segdes || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, uve.uvedes, ''),"
                          " trim(prodes || ' ' || coalesce(uve.uvedes, ''))) as varchar(254))");
}

QString SegmentoItemMapa()
{
    return QStringLiteral("cast(coalesce(segdes, prodes) as varchar(254))");
}

QString EmbalagemItemMapa()
{
    return QStringLiteral("coalesce(ssegdes, uve.uvedes, '')");
}
