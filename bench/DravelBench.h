/*
 * Writes a small fixed set of rows in four inserts, parents before the rows that carry their
 * codes. Each insert skips rows that conflict with ones already there, so a repeated call adds
 * nothing and leaves existing values as they are.
 */
#pragma once
// The registers the Dravel benchmarks share: the companies (39401 for the invoices of the fiscal
// file, 39402 for the titles of the accounting entries), their customers and supplier, the
// operations of sale and purchase.
#include "framework/db/ConsultasSQL.h"

#include <QString>

// The inserts below spell these codes out as literals, so a new value here must be changed there
// too.
constexpr int EmpresaDravel = 39401;
constexpr int EmpresaTitulos = 39402;

inline void CadastrosDravel()
{
    // The par rows name these codes in parmuncod: both companies and customer 39410 sit in DF,
    // customer 39411 and supplier 39412 in GO, which gives sales within the state and across
    // states.
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla, muncodibge) values (39401, 'BRASILIA', 'DF', 5300108),"
                                   " (39402, 'GOIANIA', 'GO', 5208707) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod, parrua, parbai, parcep) values"
                                   " (39401, 'EMPRESA BENCH DRAVEL', '39401000000191', '0734567800123', 39401, 'SCS', 'ASA SUL', '70040010'),"
                                   " (39402, 'FILIAL BENCH DRAVEL', '39402000000181', '0734567800124', 39401, 'SCS', 'ASA SUL', '70040010'),"
                                   " (39410, 'CLIENTE DF', '39410000000110', '0711122233344', 39401, 'QI 1', 'LAGO', '71000000'),"
                                   " (39411, 'CLIENTE GO', '39411000000120', '105555555', 39402, 'RUA 2', 'CENTRO', '74000000'),"
                                   " (39412, 'FORNECEDOR', '39412000000130', '9012345678', 39402, 'RUA 3', 'SETOR', '74000001')"
                                   " on conflict do nothing"));
    // empparcod repeats the parcod of the two company rows, so this insert follows theirs.
    ExecutarComando(QStringLiteral("insert into emp (empparcod, emp_cont_nome) values (39401, 'CONTADOR'), (39402, 'CONTADOR')"
                                   " on conflict do nothing"));
    // Operation 39401 (nature S, status GC) passes the opnf filter of SelectItensMapaNu; 39402,
    // nature E, does not.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfesp, opnfsta) values"
                                   " (39401, 'VENDA BENCH', 'S', 'VE', 'NF', 'GC'), (39402, 'COMPRA BENCH', 'E', 'CO', 'NF', 'GC')"
                                   " on conflict do nothing"));
}

