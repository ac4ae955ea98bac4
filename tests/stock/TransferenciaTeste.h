#pragma once
// The fixture of the branch transfer tests: companies 9201 (state SP, the sender) and 9202
// (state RJ), regime 92, tax group 92 (ICMS 12 %) for the NCM 10063021 from SP to RJ, the
// sender's price book for RJ; operation 51 (type "TF", "GC") whose entry operation is 52
// ("GC", CFOP 1152 / 2152, PIS/COFINS CST "50", blocks stock until its entry update,
// which records costs); the series of 51 at 9201 is at
// number 100, series "1". Products, stock 50 at the sender, real cost 2:
//   92001 ARROZ: packagings 92011 UN (1) and 92012 FD (10)
//   92002 FEIJAO: 92021 UN (1)
//   92003 OLEO: 92031 UN (1), kept in lots at the sender: 92901 (6, valid 30 days) and
//         92902 (6, valid 10 days)
// The user is employee 9210, with access to both companies.
#include "registers/parties/CadastroTeste.h"
#include "support/BancoTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "stock/transfers/TransferenciaEstoque.h"

#include <gtest/gtest.h>
#include "support/TabelaPesquisa.h"


class TransferenciaTeste : public CadastroTeste {
protected:
    static constexpr int Origem = 9201;
    static constexpr int Destino = 9202;
    static constexpr int Funcionario = 9210;

    void SetUp() override
    {
        CadastroTeste::SetUp();
        for (const char *sql : {
                 "delete from estlotemv", "delete from estmv", "delete from nfilote", "delete from nfi", "delete from nfe", "delete from nf",
                 "delete from estlote", "delete from lote", "delete from est", "delete from uve", "delete from pro", "delete from eol",
                 "delete from el", "delete from lp", "delete from trib", "delete from gt", "delete from opnf", "delete from inventario",
                 "delete from usuemp",
                 "insert into mun (muncod, mundes, munufsigla) values (9201, 'SAO PAULO', 'SP'), (9202, 'RIO DE JANEIRO', 'RJ') "
                 "on conflict do nothing",
                 "insert into regtrib (regtribcod, regtribdes) values (92, 'LUCRO REAL') on conflict do nothing",
                 "insert into par (parcod, pardes, parfan, parmuncod) values (9201, 'MATRIZ SP', 'MATRIZ', 9201), "
                 "(9202, 'FILIAL RJ', 'FILIAL', 9202), (9210, 'ESTOQUISTA', 'ESTOQUISTA', 9201) on conflict do nothing",
                 "insert into emp (empparcod, empregtribcod) values (9201, 92), (9202, 92) on conflict do nothing",
                 "insert into usuemp (usuempfunparcod, usuempempparcod) values (9210, 9201), (9210, 9202)",
                 "insert into gt (gtcod, gtdes, gtaliqicms, gtcstcod, gtcfopcod, gtisento) values (92, 'TRIBUTADO 12', 12, '000', 6152, 'N')",
                 "insert into trib (tribgtcod, tribregtribcod, tribuforig, tribufdest, tribncm) values (92, 92, 'SP', 'RJ', '10063021')",
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (92, 'TABELA RJ', 'RJ', 9201)",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod, opnfesp, opnfcorresp, opnfpis_cst) values "
                 "(51, 'TRANSFERENCIA', 'GC', 'A', 'S', 'TF', 'NF', 52, '50'), (53, 'TRANSFERENCIA SEM ENTRADA', 'GC', 'A', 'S', 'TF', 'NF', null, '50')",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod, opnfesp, opnfcfopcode, opnfcfopcodi, opnfpis_cst, "
                 "opnfbloqest, opnfestpend, opnfcv) values (52, 'ENTRADA TRANSFERENCIA', 'GC', 'A', 'E', 'TF', 'NF', 1152, 2152, '50', 'S', 'N', 'S')",
                 "insert into el (elempparcod, ellaycod, elseq, elserie) values (9201, 92, 100, '1')",
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9201, 51, 92), (9201, 53, 92)",
                 "insert into pro (procod, prodes, proncm) values (92001, 'ARROZ', '10063021'), (92002, 'FEIJAO', '10063021'), "
                 "(92003, 'OLEO', '10063021')",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvetipo) values (92011, 92001, 'UNIDADE', 'UN', 1, 'P'), "
                 "(92012, 92001, 'FARDO 10', 'FD', 10, 'S'), (92021, 92002, 'UNIDADE', 'UN', 1, 'P'), (92031, 92003, 'UNIDADE', 'UN', 1, 'P')",
                 "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estcustoreal, estusacontrolelote) values "
                 "(9201, 92001, 50, 50, 2, 'N'), (9201, 92002, 50, 50, 2, 'N'), (9201, 92003, 50, 50, 2, 'S'), "
                 "(9202, 92001, 0, 0, 0, 'N'), (9202, 92002, 0, 0, 0, 'N'), (9202, 92003, 0, 0, 0, 'N')",
                 "insert into lote (lotecod, loteprocod, lotedes, lotepartida, lotedtfab, lotedtvenc) values "
                 "(92901, 92003, 'L1', 'P1', current_date - 10, current_date + 30), (92902, 92003, 'L2', 'P2', current_date - 10, current_date + 10)",
                 "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values (9201, 92003, 92901, 6), "
                 "(9201, 92003, 92902, 6)"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = Origem;
        ParceiroUsuarioLogado = Funcionario;
        UsuarioLogado = QStringLiteral("estoquista");
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
        UsuarioLogado.clear();
    }

    static TTransferencia Transferencia(const QList<TItemTransferencia> &itens, int operacao = 51)
    {
        TTransferencia t;
        t.origem = Origem;
        t.destino = Destino;
        t.operacao = operacao;
        t.itens = itens;
        return t;
    }
    // The three items of the main road: 2 bales of rice, 5 beans, 8 oil (lots).
    static QList<TItemTransferencia> TresItens()
    {
        return {{92001, 92012, QStringLiteral("2"), {}}, {92002, 92021, QStringLiteral("5"), {}}, {92003, 92031, QStringLiteral("8"), {}}};
    }
    // What a transfer writes, counted: invoices, movements, lot rows, lot movements.
    static QString Gravados()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select concat_ws('/', (select count(*) from nf), (select count(*) from nfe), (select count(*) from nfi), (select count(*) from estmv), "
            "(select count(*) from nfilote), (select count(*) from estlotemv), "
            "(select string_agg(estempparcod || ':' || estprocod || '=' || estqtde::int || '/' || estqtdebloq::int, ',' "
            "order by estempparcod, estprocod) from est))")));
    }
};
