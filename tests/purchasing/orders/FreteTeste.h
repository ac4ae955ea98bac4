/*
 * Seeds the rows a freight bill needs and builds one complete bill in memory, which a test can
 * save as it stands or change first. SetUp sets the session's company and user, registers the
 * price routines and the title posting, and then inserts the rows. A test next calls Digitar,
 * hands the bill to the service s and reads the tables back through TF, VF or titulosAtivos. The
 * session values and the registered posting live outside the fixture, so a derived SetUp has to
 * call this one before it uses them, and TearDown takes the posting out again.
 */
#pragma once
// A company to enter freight bills in: company 9640, carrier 9641 (CNPJ 11222333000181),
// supplier of the carried invoices 9642, employee 9643; operation 96410 "CT" with titles and
// freight into costs, 96411 without titles; invoice 96420 (nº 1001, products 600,00: 10 x 6
// of 96401), 96421 (nº 1002, 400,00: 40 of 96402) and 96422 (nº 1003); 96401's last entry is
// invoice 1001, 96402's another one.
#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/orders/frete/ServicoConhecimentoFrete.h"
#include "support/BancoTeste.h"


// Takes the amount as text with a decimal point, as in "1234.56", so it does not pass through a
// double on the way.
inline Decimal DF(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }
// Trimmed so that a blank-padded character column compares equal to the plain literal in a test.
inline QString TF(const QString &sql, const QVariant &a = {}) { return ValorTexto(SelecionarValor(sql, a)).trimmed(); }
inline Decimal VF(const QString &sql, const QVariant &a = {}) { return ValorDecimal(SelecionarValor(sql, a)); }

class FreteTeste : public TesteComBanco {
protected:
    static constexpr int Empresa = 9640, Transportadora = 9641, Fornecedor = 9642;
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = 9643;
        RegistrarRotinasPreco();
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // The order of the statements matters: partners come before the company and suppliers that
        // carry their codes, products before their packagings, invoices before their items.
        // Invoice 1001 has 10 packs of 6, so 60 units for 600,00; invoice 1002 has 40 single units
        // for 400,00; both come to 10,00 a unit. Product 96402 starts with a last-entry freight of
        // 0.5 from entry 7777, so a change to that value can be seen.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan, parcnpjcpf) values (9640, 'EMPRESA FRETE', 'EMP', '99888777000166'), "
                 "(9641, 'TRANSPORTADORA RAPIDA', 'RAPIDA', '11222333000181'), (9642, 'FORNECEDOR MERCADORIA', 'FORN', '44555666000172'), "
                 "(9643, 'FUNCIONARIO', '', '') on conflict do nothing",
                 "insert into emp (empparcod) values (9640) on conflict do nothing",
                 "insert into conf (confempparcod, confusaautorizacaocpag) values (9640, 'N') on conflict (confempparcod) do update set confusaautorizacaocpag = 'N'",
                 "insert into forn (forparcod) values (9641), (9642) on conflict do nothing",
                 "select f_criar_sequencias_empresa(9640)",
                 "insert into tc (tccod, tcdes) values (9640, 'BOLETO') on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcv, opnfsit) values "
                 "(96410, 'FRETE SOBRE COMPRAS', 'G', 'E', 'CT', 'S', 'S', 'A'), (96411, 'FRETE SEM FINANCEIRO', 'G', 'E', 'CT', 'N', 'N', 'A')",
                 "insert into pro (procod, prodes) values (96401, 'ARROZ FRETE'), (96402, 'FEIJAO FRETE')",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult) values (96401, 96401, 'FARDO', 'FD', 6), (96402, 96402, 'UN', 'UN', 1)",
                 "insert into est (estempparcod, estprocod, estnfultentr, estserieultentr, estforparcodultentr, estvlfreteultentr) values "
                 "(9640, 96401, 1001, '1', 9642, 0), (9640, 96402, 7777, '1', 9642, 0.5)",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvlpro, nfvl) values "
                 "(96420, 9640, 9642, 1001, '1', 'SA', 600, 600), (96421, 9640, 9642, 1002, '1', 'SA', 400, 400), "
                 "(96422, 9640, 9642, 1003, '1', 'SA', 300, 300)",
                 "insert into nfi (nfinfcod, nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl) values "
                 "(96420, 1001, '1', 9642, 9640, 96401, 96401, 10, 6, 600), (96421, 1002, '1', 9642, 9640, 96402, 96402, 40, 1, 400), "
                 "(96422, 1003, '1', 9642, 9640, 96402, 96402, 30, 1, 300)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Unregisters the posting set in SetUp, so it does not stay in force for tests of other
    // fixtures in the same run.
    void TearDown() override { DefinirLancamentoTitulos(nullptr); }

    // model "08", 100,00, the two invoices, two instalments of 50,00
    TConhecimentoFrete Digitar(int numero = 500)
    {
        TConhecimentoFrete c = s.Novo();
        auto d = [&](const char *col, const QVariant &v) { c.definir(QString::fromLatin1(col), v); };
        d("cfrete_conhecimento", numero);
        d("cfrete_serie", QStringLiteral("1"));
        d("cfrete_modelo", QStringLiteral("08"));
        d("cfrete_opnfcod", 96410);
        d("cfrete_fornecedor_cod", Transportadora);
        d("cfrete_frete", QStringLiteral("1"));
        d("cfrete_demi", QDate::currentDate());
        d("cfrete_dlan", QDate::currentDate());
        d("cfrete_cfop", QStringLiteral("1352"));
        d("cfrete_cst", QStringLiteral("000"));
        d("cfrete_cstpiscofinscod", QStringLiteral("50"));
        // Tax bases, rates and amounts are set to a Decimal zero instead of being left unset; the
        // service total below is the one amount with a value.
        for (const char *v : {"cfrete_comp_bcicms", "cfrete_comp_aliqicms", "cfrete_comp_vicms", "cfrete_comp_isento", "cfrete_comp_outros",
                              "cfrete_vl_bc_pis", "cfrete_aliq_pis", "cfrete_vl_pis", "cfrete_vl_bc_cofins", "cfrete_aliq_cofins", "cfrete_vl_cofins"})
            d(v, QVariant::fromValue(Decimal()));
        d("cfrete_comp_totalserv", QVariant::fromValue(DF("100")));
        c.notas = {{96420, 1001, Fornecedor, Empresa, QStringLiteral("1"), QStringLiteral("FORNECEDOR MERCADORIA")},
                   {96421, 1002, Fornecedor, Empresa, QStringLiteral("1"), QStringLiteral("FORNECEDOR MERCADORIA")}};
        // 50 + 50 equals the service total of 100. A test that changes the total has to change
        // these as well if it wants them to agree.
        c.parcelas = {{1, 9640, QStringLiteral("BOLETO"), DF("50"), QDate::currentDate().addDays(30)},
                      {2, 9640, QStringLiteral("BOLETO"), DF("50"), QDate::currentDate().addDays(60)}};
        // Set by hand because the list is assigned directly here and not typed through a window.
        c.parcelasAlteradas = true;
        return c;
    }
    // Counts titles, not instalments: the join gives a row per instalment, and distinct folds a
    // title with two of them into 1. A title counts while at least one instalment has a status
    // other than 'X'; one without instalments, or with a null status on them, is left out.
    int titulosAtivos(int numero)
    {
        return Contar(QStringLiteral("select count(distinct cprcod) from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
                                     "where cprempparcod = 9640 and cprmodg = 'CT' and cprdocnum = :0 and cprpgsta <> 'X'"),
                      numero);
    }
    // Built with the fixture, before SetUp runs, so the company is passed in as a constant and not
    // read from EmpresaAtual.
    TServicoConhecimentoFrete s{TModoConhecimento::Entrada, Empresa};
};

