/*
 * Rebuilds a small fixed set of stock rows before each test and makes their company and employee
 * the current ones. The base set-up runs first, then a list of SQL statements in its written
 * order, and the two session globals are set last. The deletes at the head of the list let it run
 * again over rows left by an earlier test. Fixtures built on this one call its SetUp first and
 * then change the rows they need.
 */
#pragma once
// The fixture of the stock count tests: company 7200, employee 7210 ("CONTADOR UM") and
// 7211 ("CONTADOR DOIS"), supplier 7290.
//   72001, 72002, 72003 in line with supplier 7290 as principal (72003 of family 9, two lots
//         7201 and 7202); stocks 10, 20, 30 (accounting 10, 20, 30); 72002 has 5 reserved
//   72004 in line without supplier; 72005 out of line with supplier
// Each product has a principal packaging 720x1 (UN, 1).
#include "registers/parties/CadastroTeste.h"

#include "framework/session/Sessao.h"

class InventarioTeste : public CadastroTeste {
protected:
    // The SQL below repeats these numbers as literals, so a change here has to be made there too.
    static constexpr int Empresa = 7200;
    static constexpr int Funcionario = 7210;
    static constexpr int Outro = 7211;

    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Order matters: rows that refer to a product are deleted before it and inserted after it.
        // The par and emp rows are not deleted, so one already present keeps its old text.
        // Packaging codes are the product times 10 plus 1: 72001 gets 720011, with the bar code
        // 78972001.
        for (const char *sql : {
                 "delete from ilotes_inventario", "delete from itens_inventario", "delete from inventario", "delete from estmv",
                 "delete from estlotemv",
                 "delete from estlote where estloteempparcod = 7200", "delete from lote where loteprocod between 72001 and 72005",
                 "delete from fpe where fpeempparcod = 7200", "delete from est where estempparcod = 7200",
                 "delete from uve where uveprocod between 72001 and 72005", "delete from pro where procod between 72001 and 72005",
                 "insert into par (parcod, pardes) values (7200, 'EMPRESA CONTAGEM'), (7210, 'CONTADOR UM'), (7211, 'CONTADOR DOIS'), "
                 "(7290, 'FORNECEDOR CONTAGEM') on conflict do nothing",
                 "insert into emp (empparcod) values (7200) on conflict do nothing",
                 "insert into pro (procod, prodes, proref, profamcod) values (72001, 'ARROZ', 'A1', null), (72002, 'FEIJAO', 'F1', null), "
                 "(72003, 'VACINA', 'V1', 9), (72004, 'SEM FORNECEDOR', 'S1', null), (72005, 'FORA DE LINHA', 'L1', null)",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispven, uvetipo, uvecodbar) "
                 "select p * 10 + 1, p, 'UNIDADE', 'UN', 1, 'S', 'P', '789' || p from generate_series(72001, 72005) p",
                 "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estdispven, estforalinha) values "
                 "(7200, 72001, 10, 10, 0, 'S', 'N'), (7200, 72002, 20, 20, 5, 'S', 'N'), (7200, 72003, 30, 30, 0, 'S', 'N'), "
                 "(7200, 72004, 1, 1, 0, 'S', 'N'), (7200, 72005, 1, 1, 0, 'S', 'S')",
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo) values "
                 "(7290, 7200, 72001, 'P'), (7290, 7200, 72002, 'P'), (7290, 7200, 72003, 'P'), (7290, 7200, 72005, 'P')",
                 "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) values "
                 "(7201, 72003, 'P1', '2026-01-01', 'LOTE UM'), (7202, 72003, 'P2', '2026-01-01', 'LOTE DOIS')",
                 "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values "
                 "(7200, 72003, 7201, 10), (7200, 72003, 7202, 20)"})
            ExecutarComando(QString::fromUtf8(sql));
        // Windows and queries under test take the company and the user from these globals.
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = Funcionario;
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        // The globals outlive the fixture object, so they go back to 0 and do not reach the next
        // suite.
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
};
