/*
 * Runs one grouped query for a company and loading and answers how many rows it gave.
 */
#pragma once
// The separation map's item SELECT of one loading, bare (the baseline of the map's passes in
// the print manager and separation map programs).
#include "framework/db/ConsultasSQL.h"

#include <QString>
#include <stdexcept>

inline int SelectItensMapaNu(int empresa, int carregamento)
{
    // The inner joins drop an item whose product has no est row for the company. proqem and
    // pviuvemult are grouped but not selected, so one product sold with two values of pviuvemult
    // gives two rows that can look alike.
    auto q = AbrirConsulta(QStringLiteral("select pviprocod, cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254)) as prodes,"
                                          " sum(pviqtdeatecar), estend, proref, pviuveun from pv"
                                          " join pvi on pvsta <> 'EX' and pvempparcod = pvipvempparcod and pvcod = pvipvcod and pviqtdeatecar > 0"
                                          " join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G')"
                                          " join pro on pviprocod = procod join est on estempparcod = pvempparcod and estprocod = procod"
                                          " join marcas on marcascod = promarcascod join seg on segcod = prosegcod"
                                          " join sseg on ssegcod = pviuvessegcod where pvempparcod = :0 and pvcarcod = :1"
                                          " group by pviprocod, segdes, marcasdes, ssegdes, estend, proref, pviuveun, proqem, pviuvemult"
                                          " order by estend, proref, prodes"),
                           {empresa, carregamento});
    // Counts groups, not items: three items equal in every grouped column count as 1, and a
    // loading with no item left to load gives 0.
    return q->quantidadeLinhas();
}
