#pragma once
// The book of the price-query tests (company 9881, book 98801, default book of the company):
//   columns 98802 "A VISTA C" (0 days, -3 %), 98803 "PRAZO 30 C" (30 days), 98801
//   "PRAZO 60 C" (60 days, +4 %);
//   98811 ARROZ CONSULTA 5KG, brand ALFA, SUB UM: packagings of 1, 6 and 12 (barcodes
//         7890000988111 / ...116 / ...112), book price 25, cost 20, stock 100 (10 reserved),
//         IPI 10 %, supplied by 98891 (fpe);
//   98812 FEIJAO CONSULTA 1KG, brand ALFA, SUB DOIS: 1 (…121), price 8, stock 0;
//   98813 OLEO CONSULTA 900ML, brand BETA: 1 (…131), price 7,50, no cost, stock -2;
//   98814 SAL DO FAE 1KG, brand BETA: 1 (…141), price 2, supplied by 98890 only through fae.
// Plans: column 1 "A VISTA C" (0 days, factor 0), column 2 "30 DIAS C" (30 days, factor
// 1.05) before "45 DIAS C" (45 days, factor 2); no plan for columns 3 to 8.
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

inline constexpr int kEmpresaConsulta = 9881;
inline constexpr int kLivroConsulta = 98801;

inline void CriarDadosConsultaPreco()
{
    for (const char *c : {
             "insert into par (parcod, pardes) values (9881, 'EMPRESA DAS CONSULTAS'), (98890, 'FORNECEDOR FAE'), (98891, 'FORNECEDOR FPE') "
             "on conflict do nothing",
             "insert into emp (empparcod) values (9881) on conflict do nothing",
             "insert into forn (forparcod) values (98890), (98891) on conflict do nothing",
             "insert into lp (lpcod, lpdes, lpempparcod, lpsta) values (98801, 'LIVRO DAS CONSULTAS', 9881, 'A') on conflict do nothing",
             "insert into clp (clpcod, clpdes, clpqtdedias) values (98801, 'PRAZO 60 C', 60), (98802, 'A VISTA C', 0), (98803, 'PRAZO 30 C', 30) "
             "on conflict do nothing",
             "insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (98801, 98801, 4), (98801, 98802, -3), (98801, 98803, 0) "
             "on conflict do nothing",
             "insert into marcas (marcascod, marcasdes) values (98801, 'MARCA ALFA'), (98802, 'MARCA BETA') on conflict do nothing",
             "insert into depp (deppcod, deppdes) values (98801, 'DEPARTAMENTO C') on conflict do nothing",
             "insert into secp (secpcod, secpdes, secpdeppcod) values (98801, 'SECAO C', 98801) on conflict do nothing",
             "insert into cat (catcod, catsecpcod, catdes) values (98801, 98801, 'CATEGORIA C') on conflict do nothing",
             "insert into scat (scatcod, scatdes, scatcatcod) values (98801, 'SUB UM', 98801), (98802, 'SUB DOIS', 98801) on conflict do nothing",
             "insert into pro (procod, prodes, proref, promarcascod, proscatcod, prodesreduzida) values "
             "(98811, 'ARROZ CONSULTA 5KG', 'RC-1', 98801, 98801, 'ARROZ 5KG'), (98812, 'FEIJAO CONSULTA 1KG', 'FC-2', 98801, 98802, 'FEIJAO 1KG'), "
             "(98813, 'OLEO CONSULTA 900ML', 'OC-3', 98802, 98801, 'OLEO 900ML'), (98814, 'SAL DO FAE 1KG', 'SF-4', 98802, 98801, 'SAL 1KG') "
             "on conflict do nothing",
             "insert into uve (uvecod, uveprocod, uvedes, uvetipo, uveun, uvemult, uvedivunit, uvecodbar, uvedispven, uvecom, uvepercdifpreco) values "
             "(988111, 98811, 'PCT 5KG', 'P', 'PC', 1, 1, '7890000988111', 'S', 'S', 0), "
             "(988116, 98811, 'FD 6X5KG', 'P', 'FD', 6, 6, '7890000988116', 'S', 'S', 0), "
             "(9881112, 98811, 'FD 12X5KG', 'P', 'FD', 12, 12, '7890000988112', 'S', 'S', 0), "
             "(988121, 98812, 'PCT 1KG', 'P', 'PC', 1, 1, '7890000988121', 'S', 'S', 0), "
             "(988131, 98813, 'UN 900ML', 'P', 'UN', 1, 1, '7890000988131', 'S', 'S', 0), "
             "(988141, 98814, 'PCT 1KG', 'P', 'PC', 1, 1, '7890000988141', 'S', 'S', 0)",
             "insert into est (estempparcod, estprocod, estqtde, estqtderes, estcustocompra, estaliqipi, estdispven) values "
             "(9881, 98811, 100, 10, 20, 10, 'S'), (9881, 98812, 0, 0, 5, 0, 'S'), (9881, 98813, -2, 0, 0, 0, 'S'), (9881, 98814, 30, 0, 1, 0, 'S')",
             "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod) values (98891, 9881, 98811) on conflict do nothing",
             "insert into fae (faeforparcod, faeempparcod, faeprocod) values (98890, 9881, 98814) on conflict do nothing",
             "delete from conf where confempparcod = 9881",
             "insert into conf (confempparcod, conflpcod) values (9881, 98801)",
             "update plpg set plpgtipo = 'D' where plpgtipo = 'P'",
             "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgcol, plpgtipo, plpgpercfin) values "
             "(98801, 'A VISTA C', '0', 1, 0, 1, 'P', 0), (98802, '30 DIAS C', '30', 1, 30, 2, 'P', 5), (98803, '45 DIAS C', '45', 1, 45, 2, 'P', 2)",
             "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (98801, 98811, 25), (98801, 98812, 8), (98801, 98813, 7.5), "
             "(98801, 98814, 2)"})
        ExecutarComando(QString::fromLatin1(c));
    EmpresaAtual = kEmpresaConsulta;
}
