/*
 * Runs a fixed list of SQL statements, in order, that bring the database to a known starting state
 * before each test. Inserts skip rows that already exist, so the same list works on an empty
 * database and on one that still holds these rows. Values that tests change or calculate with are
 * then set again by updates, and the price rows of the three books are deleted and rebuilt.
 */
#pragma once
// The small world of the price formation tests: two companies of one state, a department of
// four products (one without tax group) and one of another department, three books (two of
// company A, one of company B), price rows in book A and a supplier rule of the last entry.
#include "framework/db/ConsultasSQL.h"

#include <QString>

// Call it once the test base's own SetUp has run, as the fixture does. Expected results are worked
// out from these numbers: only product 96601 in book 9661 has a future price above the current one
// (10 against 9), so changing a value here can shift several tests.
inline void CriarDadosFormacaoPrecos()
{
    // Order matters. The trigger is dropped first because it raises on writes to preco and would
    // stop the price insert at the end. Products precede uve and est, whose rows are selected from
    // pro; product 96601 gets uvecod 9660000 + 96601 - 96600 = 9660001. The final insert has no
    // conflict clause and relies on the delete before it.
    for (const char *c : {
             "drop trigger if exists preco_falha_teste on preco",
             "insert into mun (muncod, munufsigla) values (96601, 'SP') on conflict do nothing",
             "insert into par (parcod, pardes, parmuncod) values (96601, 'EMPRESA A', 96601), (96602, 'EMPRESA B', 96601), "
             "(96610, 'FORNECEDOR', 96601), (96620, 'USUARIO', 96601) on conflict do nothing",
             "insert into emp (empparcod) values (96601), (96602) on conflict do nothing",
             "update emp set empregtribcod = 3, emppercdespfixa = 5, empaprovcredpiscofins = 'S' where empparcod in (96601, 96602)",
             "insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins) "
             "values (3, '96', 1.65, 7.6) on conflict do nothing",
             "insert into gt (gtcod, gtaliqefet) values (96601, 18) on conflict do nothing",
             "insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values (3, 'SP', 'SP', '96601111', 96601) "
             "on conflict do nothing",
             "insert into depp (deppcod, deppdes) values (966, 'DEPTO TESTE'), (967, 'OUTRO DEPTO') on conflict do nothing",
             "insert into pro (procod, prodes, proncm, proref, prodeppcod) values "
             "(96601, 'ARROZ F', '96601111', 'A1', 966), (96602, 'FEIJAO F', '96601111', 'A2', 966), "
             "(96603, 'MILHO F', '96601111', 'A3', 966), (96604, 'SEM GRUPO F', '96609999', 'A4', 966), "
             "(96605, 'FORA DO DEPTO', '96601111', 'A5', 967) on conflict do nothing",
             "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult) select 9660000 + procod - 96600, procod, 'P', 'UN', 1 "
             "from pro where procod between 96601 and 96605 on conflict do nothing",
             "insert into est (estempparcod, estprocod, estcstpiscofinscod) select 96601, procod, '96' from pro "
             "where procod between 96601 and 96605 on conflict do nothing",
             "insert into est (estempparcod, estprocod, estcstpiscofinscod) values (96602, 96601, '96') on conflict do nothing",
             "update est set estvlnfultentr = 240, estvlfreteultentr = 12, estforparcodultentr = 96610, estcustoreal = 200, "
             "estcustocompra = 252 where estprocod = 96601 and estempparcod = 96601",
             "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod) values (96610, 96601, 96601) on conflict do nothing",
             "update fpe set fpefrete = 0, fpefretetipovalor = 'P' where fpeprocod = 96601",
             "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (9661, 'LIVRO A', 'SP', 96601), (9662, 'LIVRO A2', 'SP', 96601), "
             "(9663, 'LIVRO B', 'SP', 96602) on conflict do nothing",
             "delete from preco where precolpcod in (9661, 9662, 9663)",
             "insert into preco (precolpcod, precoprocod, precovlvendafuturo, precovlvendaatual, precomargideal) values "
             "(9661, 96601, 10, 9, 20), (9661, 96602, 8, 8, 15), (9661, 96605, 5, 5, 10), (9662, 96601, 11, 11, 20), "
             "(9663, 96601, 12, 12, 20)"})
        ExecutarComando(QString::fromLatin1(c));
}
