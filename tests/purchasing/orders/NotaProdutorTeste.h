/*
 * Sets up a database scenario for producer-invoice tests and supplies the builders and the reader
 * those tests need. SetUp opens the database through the base class, fills the session globals,
 * registers the title and cost-policy hooks and then inserts the rows. A test takes a header from
 * Nota and lines from Item, which use the codes inserted by SetUp, and reads stock back with Est.
 * The codes in the constants are repeated as literals in the SQL, so a change to one must be made
 * in both places.
 */
#pragma once
// A company with a producer-invoice series, a supplier and two products in boxes of 12: the
// operations "CP" of status GC (titles, cost), C and G.
#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/CustoProduto.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/PoliticaCusto.h"
#include "purchasing/orders/produtor/NotaProdutor.h"
#include "support/BancoTeste.h"

class NotaProdutorTeste : public TesteComBanco {
protected:
    static constexpr int Empresa = 2750, Forn = 2751, Func = 2752, ProdA = 27501, ProdB = 27502;
    // The four operations are entry purchases of type 'CP'. OpVenda is one too, despite its name:
    // it has status 'G' like OpG and differs from it by opnfcv 'S'. OpGC and OpC have opnfcpr 'S',
    // the other two 'N'.
    static constexpr int OpGC = 27510, OpC = 27511, OpG = 27512, OpVenda = 27513;
    void SetUp() override
    {
        // The base class comes first because the commands below need its database.
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = Func;
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        DefinirCriadorPoliticaCusto([](int produto, int fornecedor) -> std::unique_ptr<IPoliticaCusto> {
            return std::make_unique<TPoliticaCusto>(produto, fornecedor);
        });
        // Rows run from the referred-to to the referring: partner 2750 before the company,
        // products before their packs and stock. ProdA starts with 100 units and ProdB with none,
        // so both an existing and an empty stock can be tried. The numbering row starts at 100 and
        // is inserted just when the company has none.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (2750, 'EMPRESA PRODUTOR'), (2751, 'SITIO BOA VISTA'), (2752, 'CONFERENTE') "
                 "on conflict do nothing",
                 "insert into emp (empparcod) values (2750) on conflict do nothing",
                 "insert into conf (confempparcod, confusaautorizacaocpag) values (2750, 'N') on conflict (confempparcod) do update set "
                 "confusaautorizacaocpag = 'N'",
                 "insert into forn (forparcod) values (2751) on conflict do nothing",
                 "insert into fun (funparcod, funfunccod) values (2752, 3) on conflict do nothing",
                 "select f_criar_sequencias_empresa(2750)",
                 "insert into tc (tccod, tcdes) values (2750, 'BOLETO') on conflict do nothing",
                 "insert into seg (segcod, segdes) values (2750, 'CAFE') on conflict do nothing",
                 "insert into marcas (marcascod, marcasdes) values (2750, 'SITIO') on conflict do nothing",
                 "insert into sseg (ssegcod, ssegdes) values (2750, 'CX 12') on conflict do nothing",
                 "insert into pro (procod, prodes, prosegcod, promarcascod) values (27501, 'CAFE EM GRAO', 2750, 2750), "
                 "(27502, 'CAFE MOIDO', 2750, 2750) on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvessegcod, uveestempparcod, uvetipo, uvedispentr, uvedispven, uvecodbar) "
                 "values (275012, 27501, 'CAIXA 12', 'CX', 12, 2750, 2750, 'S', 'S', 'S', '7892750000012'), "
                 "(275022, 27502, 'CAIXA 12', 'CX', 12, 2750, 2750, 'S', 'S', 'S', '7892750000022') on conflict do nothing",
                 "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtdebloq, estcre, estdispven) values "
                 "(2750, 27501, 100, 100, 0, 1, 'S'), (2750, 27502, 0, 0, 0, 1, 'S') on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfsit, opnftopnfcod, opnfcpr, opnfcv) values "
                 "(27510, 'COMPRA PRODUTOR', 'E', 'GC', 'NF', 'A', 'CP', 'S', 'N'), (27511, 'COMPRA CONTABIL', 'E', 'C', 'NF', 'A', 'CP', 'S', 'N'), "
                 "(27512, 'COMPRA GERENCIAL', 'E', 'G', 'NF', 'A', 'CP', 'N', 'N'), (27513, 'COMPRA COM CUSTO', 'E', 'G', 'NF', 'A', 'CP', 'N', 'S')",
                 "insert into lay (laycod, laydes) values (2750, 'PRODUTOR') on conflict do nothing",
                 "insert into el (elempparcod, ellaycod, elseq, elserie) select 2750, 2750, 100, 'P' where not exists (select 1 from el where elempparcod = 2750)",
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (2750, 27510, 2750), (2750, 27511, 2750), (2750, 27512, 2750), "
                 "(2750, 27513, 2750) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        DefinirLancamentoTitulos(nullptr);
    }
    // Builds a line in boxes: qtde counts boxes and mult is 12, so qtde 10 stands for 120 units.
    // The total is for the whole line, not per box, and serves as the ICMS base as well.
    static TItemNotaProdutor Item(int produto, int qtde, const Decimal &total)
    {
        TItemNotaProdutor i;
        i.produto = produto;
        // This is the code of the 'CX 12' row in sseg, which both packs hold in uvessegcod. It is
        // not a pack code such as 275012.
        i.embalagem = 2750;
        i.unidade = QStringLiteral("CX");
        i.mult = Decimal(12);
        i.qtde = Decimal(qtde);
        i.total = total;
        i.bcICMS = total;
        i.aliqICMS = Decimal(12);
        i.cfop = 1101;
        i.cst = QStringLiteral("000");
        return i;
    }
    static TNotaProdutor Nota(int operacao)
    {
        TNotaProdutor n;
        n.empresa = Empresa;
        n.fornecedor = Forn;
        n.operacao = operacao;
        n.emissao = n.saida = QDate::currentDate();
        return n;
    }
    // The column name becomes part of the SQL text, since a placeholder can bind a value but not
    // an identifier. Pass a literal column of est; the product is bound as :0.
    static Decimal Est(const char *coluna, int produto = ProdA)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select ") + QLatin1String(coluna) +
                                                QStringLiteral(" from est where estempparcod = 2750 and estprocod = :0"),
                                            produto));
    }
};
