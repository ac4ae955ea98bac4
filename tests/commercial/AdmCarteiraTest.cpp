// Bulk administration of customer portfolios and prospects over a few customers of their own:
// the portfolio list by its filters with the period figures, typed text kept out of the
// statement, the changes written to every checked customer in one transaction (all or none,
// the child rows kept as the customer register keeps them), the prospect list and the removal
// that checks each prospect again under a lock, and both windows driven offscreen.
#include "commercial/portfolio/AdministracaoCarteira.h"
#include "commercial/portfolio/AdministracaoProspect.h"
#include "commercial/portfolio/FormAdmCarteira.h"
#include "commercial/portfolio/FormAdmProspect.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/FrameValorMinMax.h"
#include "registers/parties/CadastroTeste.h"
#include "support/LerArquivo.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// The fixture's customers have codes 31201 to 31206. The sellers start at 31210, outside the range
// that codigos() keeps, so a new customer has to stay below 31210 to be seen by the tests.
constexpr int kEmpCarteira = 31200;
constexpr int kVendCartA = 31210, kVendCartB = 31211, kVendCartC = 31212;

// Lends the tests a company, a logged seller and six customers that differ in one or two traits
// each, so that a filter case can be told by the codes it returns.
class AdmCarteiraTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Both globals are saved before they are replaced, and TearDown puts them back before the
        // base class cleans up; otherwise later tests would run as this company and seller.
        m_empresa = EmpresaAtual;
        m_parceiro = ParceiroUsuarioLogado;
        EmpresaAtual = kEmpCarteira;
        ParceiroUsuarioLogado = kVendCartA;
        // Rows that others refer to come first, and rows already there are left alone. ALFA's
        // second item goes in only while the invoice has exactly one, so a repeated run does not
        // add a third. The names matter: DELTA holds an apostrophe and a percent sign, and EPSILON
        // 1005 would match the search "100%" if the percent sign worked as a wildcard. GAMA has
        // its own state and a locality without a route, and ZETA is inactive.
        for (const char *c : {
                 "insert into mun (muncod, mundes, munufsigla) values (31200, 'CIDADE CARTEIRA', 'YC'), (31201, 'OUTRA CARTEIRA', 'YD') "
                 "on conflict do nothing",
                 "insert into rota (rotacod, rotades) values (31200, 'ROTA CARTEIRA') on conflict do nothing",
                 "insert into loc (loccod, locdes, locmuncod, locrotacod) values (31200, 'LOC CARTEIRA', 31200, 31200), "
                 "(31201, 'LOC SEM ROTA', 31201, null) on conflict do nothing",
                 "insert into area_venda (av_codigo, av_descricao) values (1, 'PROSPECTS'), (2, 'ATIVOS') on conflict do nothing",
                 "insert into par (parcod, pardes, parfan, parsit, parmuncod, parcnpjcpf) values "
                 "(31200, 'EMPRESA CARTEIRA', 'EMP', 'A', 31200, ''), "
                 "(31201, 'ALFA MERCADO', 'ALFA', 'A', 31200, '11222333000181'), "
                 "(31202, 'BETA MERCADO', 'BETA', 'A', 31200, '12345678909'), "
                 "(31203, 'GAMA MERCADO', 'GAMA', 'A', 31201, ''), "
                 "(31204, 'DELTA D''AGUA 100% FRESCO', 'DELTA', 'A', 31200, ''), "
                 "(31205, 'EPSILON 1005', 'EPSILON', 'A', 31200, ''), "
                 "(31206, 'ZETA INATIVO', 'ZETA', 'I', 31200, ''), "
                 "(31210, 'VENDEDOR A', 'VA', 'A', 31200, ''), (31211, 'VENDEDOR B', 'VB', 'A', 31200, ''), "
                 "(31212, 'VENDEDOR C', 'VC', 'A', 31200, '') on conflict do nothing",
                 "insert into emp (empparcod) values (31200) on conflict do nothing",
                 "insert into rca (rcaparcod) values (31210), (31211), (31212) on conflict do nothing",
                 "insert into cliente_grupo (cg_codigo, cg_descricao) values (31200, 'GRUPO CARTEIRA') on conflict do nothing",
                 "insert into ra (racod, rades) values (31200, 'RAMO CARTEIRA') on conflict do nothing",
                 "insert into clicart (clicartcod, clicartdes) values (31200, 'CARTEIRA TESTE') on conflict do nothing",
                 "insert into tc (tccod, tcdes) values (31200, 'TC CARTEIRA'), (31201, 'TC OUTRO') on conflict do nothing",
                 "insert into lp (lpcod, lpdes, lpuf) values (31200, 'LIVRO YC', 'YC'), (31201, 'LIVRO YD', 'YD') on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (31200, 'VENDA CARTEIRA', 'G', 'VE') on conflict do nothing",
                 "insert into cli (cliparcod, cli_av_codigo, cliloccod, clircaparcod, climuncodent, cli_cabecas_gado, cliultnfnum, cliultnfserie) values "
                 "(31201, 2, 31200, 31210, 31200, 10, 7001, '1'), (31202, 2, 31200, 31211, 31200, 50, null, null), "
                 "(31203, 2, 31201, 31212, 31201, 0, null, null), (31204, 2, 31200, 31210, 31200, null, null, null), "
                 "(31205, 2, 31200, 31210, 31200, null, null, null), (31206, 2, 31200, 31210, 31200, null, null, null) on conflict do nothing",
                 // today's sale of ALFA (two items) and an excluded invoice that does not count
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfcadhorario) values "
                 "(31201, 31200, 31201, 7001, '1', 'FT', 31200, localtimestamp(0)), "
                 "(31202, 31200, 31201, 7002, '1', 'EX', 31200, localtimestamp(0)) on conflict do nothing",
                 "insert into nfi (nfinfcod, nfiqtde, nfivl) select 31201, 1, 60.25 where not exists (select 1 from nfi where nfinfcod = 31201)",
                 "insert into nfi (nfinfcod, nfiqtde, nfivl) select 31201, 1, 39.75 where (select count(*) from nfi where nfinfcod = 31201) = 1",
                 "insert into nfi (nfinfcod, nfiqtde, nfivl) select 31202, 1, 500 where not exists (select 1 from nfi where nfinfcod = 31202)",
                 // BETA's open receivable, ten days overdue
                 "insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) "
                 "select 31200, 'CRC', 'AB', 80, current_date - 10, 31202 where not exists (select 1 from doc where docdevparcod = 31202)",
             })
            ExecutarComando(QString::fromLatin1(c));
    }
    void TearDown() override
    {
        EmpresaAtual = m_empresa;
        ParceiroUsuarioLogado = m_parceiro;
        CadastroTeste::TearDown();
    }

    // The listed codes of this fixture, in list order.
    static QList<int> codigos(const TFiltroCarteira &f)
    {
        // The filter gives back the statement and its bound values apart, and both must be passed
        // on together.
        const TFiltroSQL s = SQLSelecaoCarteira(f, kEmpCarteira);
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        QList<int> r;
        for (; !q->eof(); q->proximo()) {
            const int c = q->inteiro(QStringLiteral("cliparcod"));
            // Customers from outside the fixture may be listed too; dropping them keeps the
            // expected lists exact.
            if (c > 31200 && c < 31210) r << c;
        }
        return r;
    }
    static TFiltroCarteira hoje()
    {
        TFiltroCarteira f;
        f.de = f.ate = QDate::currentDate();
        // With this flag on, customers without a purchase today stay in the list, and the dates
        // serve the period figures.
        f.qualquerData = true;
        return f;
    }

    // The company and seller that were current before the test.
    int m_empresa = 0, m_parceiro = 0;
};

// Reads the figures of two customers first, then runs one adjusted filter per case, and last gives
// the builder text that it must refuse.
TEST_F(AdmCarteiraTest, SelecaoPelosFiltrosComAsFigurasDoPeriodo)
{
    // by name, the inactive one left out, with today's figures
    const TFiltroSQL s = SQLSelecaoCarteira(hoje(), kEmpCarteira);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    QList<int> lidos;
    for (; !q->eof(); q->proximo()) {
        const int c = q->inteiro(QStringLiteral("cliparcod"));
        if (c == 31201) {
            // ALFA's two items, 60.25 and 39.75, make 100; the 500 of the invoice with status EX
            // stays out.
            EXPECT_EQ(ValorDecimal(q->valor(QStringLiteral("acumulado"))), Decimal(100));
            // Two items on one invoice count as one order, which also makes the average 100.
            EXPECT_EQ(q->inteiro(QStringLiteral("vc_qt_ped")), 1);
            EXPECT_EQ(ValorDecimal(q->valor(QStringLiteral("med_venda"))), Decimal(100));
            EXPECT_EQ(ValorDecimal(q->valor(QStringLiteral("uc_venda"))), Decimal(100));
            EXPECT_EQ(ValorDecimal(q->valor(QStringLiteral("vp_venda"))), Decimal(100));
            EXPECT_EQ(q->texto(QStringLiteral("vendedor")), QStringLiteral("VENDEDOR A"));
        }
        if (c == 31202) {
            EXPECT_EQ(q->inteiro(QStringLiteral("diasatraso")), 10);
            // The average has to come as null, while the accumulated value of the same customer is
            // zero.
            EXPECT_TRUE(q->nulo(QStringLiteral("med_venda"))) << "no invoicing: no average";
            EXPECT_EQ(ValorDecimal(q->valor(QStringLiteral("acumulado"))), Decimal(0));
        }
        if (c > 31200 && c < 31210) lidos << c;
    }
    // Ordered by name, not by code: GAMA (31203) comes after DELTA and EPSILON. ZETA is left out
    // as inactive.
    EXPECT_EQ(lidos, (QList<int>{31201, 31202, 31204, 31205, 31203}));

    // ajuste changes a fresh filter of today, so a case states just what differs from the default.
    struct Caso {
        const char *descricao;
        std::function<void(TFiltroCarteira &)> ajuste;
        QList<int> esperados;
    };
    // Has a minimum of 50 and no maximum. The lambdas below hold it by reference, so it has to
    // outlive the table of cases.
    TFrameValorMinMax faixa;
    faixa.EditVlIni->setText(QStringLiteral("50"));
    // The limit cuts after ordering, so 2 gives the first two names. The search ignores case, as
    // does the state, typed here as "yd". The route is reached through the customer's locality,
    // which drops GAMA. Filtering by CPF leaves out ALFA with its 14 digits but keeps customers
    // whose document is empty.
    const Caso casos[] = {
        {"limite", [](TFiltroCarteira &f) { f.limite = QStringLiteral("2"); }, {31201, 31202}},
        {"vários vendedores", [](TFiltroCarteira &f) { f.vendedores = {QString::number(kVendCartB), QString::number(kVendCartC)}; }, {31202, 31203}},
        {"um vendedor", [](TFiltroCarteira &f) { f.vendedor = QString::number(kVendCartB); }, {31202}},
        {"busca com aspa e por cento", [](TFiltroCarteira &f) { f.busca = QStringLiteral("d'agua 100%"); }, {31204}},
        {"por cento não é curinga", [](TFiltroCarteira &f) { f.busca = QStringLiteral("100%"); }, {31204}},
        {"rota pela localidade", [](TFiltroCarteira &f) { f.rota = QStringLiteral("31200"); }, {31201, 31202, 31204, 31205}},
        {"estado da entrega", [](TFiltroCarteira &f) { f.uf = QStringLiteral("yd"); }, {31203}},
        {"inativos", [](TFiltroCarteira &f) { f.situacao = TSituacaoCarteira::Inativo; }, {31206}},
        {"pessoa física", [](TFiltroCarteira &f) { f.tipoPessoa = TTipoPessoaCarteira::CPF; }, {31202, 31204, 31205, 31203}},
        {"acumulado no período", [&faixa](TFiltroCarteira &f) {
             // Of the fixture's customers just ALFA, with 100 today, reaches the minimum of 50.
             f.faixaAcumulado = faixa.GerarCondicao(ExpressaoAcumuladoCarteira(), ExpressoesFaixaCarteira(), TFrameValorMinMax::ValorDecimal);
         }, {31201}},
        {"animais e maior atraso primeiro", [&faixa](TFiltroCarteira &f) {
             // BETA has exactly 50 head and is listed, so the minimum is inclusive. ALFA's 10,
             // GAMA's 0 and the nulls of DELTA and EPSILON fall out.
             f.faixaAnimais = faixa.GerarCondicao(ExpressaoAnimaisCarteira(), ExpressoesFaixaCarteira(), TFrameValorMinMax::ValorInteiro);
             f.ordem = TOrdemCarteira::DiasAtraso;
             f.crescente = false;
         }, {31202}},
        {"código decrescente", [](TFiltroCarteira &f) {
             // ZETA (31206) would lead this order if the default filter let inactive customers in.
             f.ordem = TOrdemCarteira::Codigo;
             f.crescente = false;
         }, {31205, 31204, 31203, 31202, 31201}},
        {"última compra fora do período", [](TFiltroCarteira &f) { f.qualquerData = false; }, {}},
    };
    // The filter is built again for each case, so no adjustment carries over to the next.
    for (const Caso &c : casos) {
        TFiltroCarteira f = hoje();
        c.ajuste(f);
        EXPECT_EQ(codigos(f), c.esperados) << c.descricao;
    }

    // typed text never reaches the statement
    for (auto ajuste : std::initializer_list<std::function<void(TFiltroCarteira &)>>{
             [](TFiltroCarteira &f) { f.localidade = QStringLiteral("1 or 1=1"); },
             [](TFiltroCarteira &f) { f.vendedores = {QStringLiteral("31210"), QStringLiteral("2)--")}; },
             [](TFiltroCarteira &f) { f.uf = QStringLiteral("S'"); }}) {
        // The exception comes from building the statement, before a query is opened. In the seller
        // list the first code is good and the second is not, which shows that each item is checked
        // and not just the first.
        TFiltroCarteira f = hoje();
        ajuste(f);
        EXPECT_THROW(SQLSelecaoCarteira(f, kEmpCarteira), Excecao);
    }
    // Written as a try block because the text of the message is compared too; ADD_FAILURE catches
    // the case in which nothing is thrown.
    try {
        TFiltroCarteira f = hoje();
        f.localidade = QStringLiteral("abc");
        SQLSelecaoCarteira(f, kEmpCarteira);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O código informado em \"Localidade\" não é válido."));
    }
}

// Four stages over the same three customers: refused input, a failure halfway, a full success and
// a removal. The success stage counts on the first two having left the rows as they were, so the
// order of the stages matters.
TEST_F(AdmCarteiraTest, AplicaEmTodosOsMarcadosOuEmNenhum)
{
    // GAMA is last on purpose: the forced failure hits it after the other two have been written.
    const QList<TClienteCarteira> tres = {{31201, QStringLiteral("ALFA MERCADO")}, {31202, QStringLiteral("BETA MERCADO")},
                                          {31203, QStringLiteral("GAMA MERCADO")}};
    // Gives the customers different starting points. ALFA already has the alternative seller and
    // another charge type, BETA already has a price book row and the charge type to be applied,
    // and GAMA has none of these. The later counts thus cover adding a row, changing one and
    // finding it already there.
    ExecutarComando(QStringLiteral("insert into clirca (clircacliparcod, clircarcaparcod) values (31201, 31212)"));
    ExecutarComando(QStringLiteral("insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod) values (31202, 31200, 31200)"));
    ExecutarComando(QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (31201, 31201, 1), (31202, 31200, 1)"));
    TAlteracoesCarteira a;
    a.localidade = QStringLiteral("31201");
    a.areaVenda = QStringLiteral("1");
    a.vendedor = QString::number(kVendCartC);
    a.vendedorAlternativo = QString::number(kVendCartC);
    a.livro = QStringLiteral("31200");
    // A price book can be applied only with a state in the filter. Book 31200 belongs to YC, so
    // the two agree.
    a.ufFiltro = QStringLiteral("YC");
    a.tipoCobranca = QStringLiteral("31200");
    // Typed with a point for thousands and a comma for decimals; the column must hold 1234.50.
    a.limite = QStringLiteral("1.234,50");
    a.descFin = TDescFinCarteira::Produtos;

    // bad input: the message before anything is written
    struct Recusa {
        std::function<void(TAlteracoesCarteira &)> ajuste;
        QString mensagem;
    };
    // Book 31201 does exist, but for state YD while the filter says YC, and it is refused with the
    // same message as an unknown code.
    const Recusa recusas[] = {
        {[](TAlteracoesCarteira &x) { x.ufFiltro.clear(); },
         QStringLiteral("Para aplicar Livro de Preços é necessário selecionar clientes de um mesmo Estado.")},
        {[](TAlteracoesCarteira &x) { x.localidade = QStringLiteral("12a"); }, QStringLiteral("O código informado em \"Localidade\" não é válido.")},
        {[](TAlteracoesCarteira &x) { x.tipoCobranca = QStringLiteral("1;delete"); },
         QStringLiteral("O código informado em \"Tipo de Cobrança\" não é válido.")},
        {[](TAlteracoesCarteira &x) { x.livro = QStringLiteral("31201"); }, QStringLiteral("Código \"Livro de Preços\" inexistente!")},
        {[](TAlteracoesCarteira &x) { x.grupo = QStringLiteral("99999"); }, QStringLiteral("Código \"Grupo\" inexistente!")},
        {[](TAlteracoesCarteira &x) { x.limite = QStringLiteral("1,2,3"); }, QStringLiteral("O valor informado em \"Limite de Crédito\" não é válido.")},
    };
    for (const Recusa &r : recusas) {
        // Works on a copy, because the good set is needed again after the refusals.
        TAlteracoesCarteira x = a;
        r.ajuste(x);
        try {
            AplicarAlteracoesCarteira(this, tres, x, kEmpCarteira, kVendCartA);
            ADD_FAILURE() << r.mensagem.toStdString();
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), r.mensagem);
        }
        // One and not zero: GAMA was in locality 31201 from the start. ALFA or BETA moving there
        // would raise the count.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod between 31201 and 31203 and cliloccod = 31201")), 1);
    }

    // a failure on the third customer: none changed, the message names it
    ExecutarComando(QStringLiteral("create function f_falha_carteira() returns trigger language plpgsql as $$ begin "
                                   "raise exception 'falha forçada'; end $$"));
    // Fires for GAMA alone, so the updates of ALFA and BETA go through first and there is
    // something to roll back.
    ExecutarComando(QStringLiteral("create trigger falha_carteira before update on cli for each row when (new.cliparcod = 31203) "
                                   "execute function f_falha_carteira()"));
    int progresso = 0;
    try {
        // The callback keeps the last number reported. It ends at 2, the customers finished before
        // the third failed, even though their changes are then undone.
        AplicarAlteracoesCarteira(this, tres, a, kEmpCarteira, kVendCartA, [&](int n) { progresso = n; });
        ADD_FAILURE();
    } catch (const Excecao &e) {
        // The message starts with the code and name of the customer at fault and still carries the
        // database's own text.
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Cliente 31203 - GAMA MERCADO:"))) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("falha forçada")));
    }
    EXPECT_EQ(progresso, 2);
    // GAMA already had both locality 31201 and seller C, so it is the one match expected; a change
    // left behind on ALFA or BETA would be counted as well.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod between 31201 and 31203 and (cliloccod = 31201 or clircaparcod = 31212)")),
              1) << "only GAMA as it was";
    // This and the next count find just the child rows put in at the start of the test, so the
    // rollback reached the child tables too.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clirca where clircacliparcod between 31201 and 31203")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clilp where clilpcliparcod between 31201 and 31203")), 1);
    // The trigger has to go before the next call, which updates GAMA as well.
    ExecutarComando(QStringLiteral("drop trigger falha_carteira on cli"));

    // all three changed, the child rows as the register keeps them
    EXPECT_EQ(AplicarAlteracoesCarteira(this, tres, a, kEmpCarteira, kVendCartA), 3);
    // One query tests five columns together, so the count reaches 3 only if each customer received
    // all of them. 'P' is how the Produtos choice is stored.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod between 31201 and 31203 and cliloccod = 31201 and cli_av_codigo = 1 "
                                    "and clircaparcod = 31212 and clilim = 1234.50 and cli_tipo_perc_fin = 'P'")),
              3);
    // ALFA had this seller before the call; a doubled row would make 4.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clirca where clircacliparcod between 31201 and 31203 and clircarcaparcod = 31212")), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clilp where clilpcliparcod between 31201 and 31203 and clilpempparcod = 31200 and clilplpcod = 31200")), 3);
    // The changed row carries the user given to the call, seller A, and the time of the change.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clilp where clilpcliparcod = 31202 and clilpaltusuparcod = 31210 and clilpalthorario is not null")), 1)
        << "the price book there is changed, not doubled";
    // Contar returns the value of the query's first column, so here it reads the sequence number
    // itself and not a count.
    EXPECT_EQ(Contar(QStringLiteral("select clitcseq from clitc where clitccliparcod = 31203 and clitctccod = 31200")), 1) << "first charge type";
    // ALFA had charge type 31201 in place 1, so the new one is added behind it as 2.
    EXPECT_EQ(Contar(QStringLiteral("select clitcseq from clitc where clitccliparcod = 31201 and clitctccod = 31200")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clitc where clitccliparcod = 31202")), 1) << "the same charge type once";

    // deleting: the charge types left numbered from 1; a promoter cleared; inactivated
    TAlteracoesCarteira apagar;
    // With the apagar flags set, the same code fields name what is to be taken away instead of
    // what is to be applied.
    apagar.tipoCobranca = QStringLiteral("31201");
    apagar.apagarTipoCobranca = true;
    apagar.vendedorAlternativo = QString::number(kVendCartC);
    apagar.apagarVendedorAlternativo = true;
    apagar.inativar = true;
    EXPECT_EQ(AplicarAlteracoesCarteira(this, {{31201, QStringLiteral("ALFA")}}, apagar, kEmpCarteira, kVendCartA), 1);
    // Charge type 31200 stood in place 2; once 31201 is gone from place 1 it moves up.
    EXPECT_EQ(Contar(QStringLiteral("select clitcseq from clitc where clitccliparcod = 31201 and clitctccod = 31200")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clirca where clircacliparcod = 31201")), 0);
    // The status belongs to the party row in par, not to the customer row in cli.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = 31201 and parsit = 'I'")), 1);
}

// Walks through the window as a user would: apply with nothing listed, select, mark, print, apply
// and change the filter. Later steps use the list and the marks left by earlier ones.
TEST_F(AdmCarteiraTest, JanelaSelecionaMarcaAplicaEImprime)
{
    // QPointer turns null if the window is destroyed, so the test holds no dangling pointer.
    QPointer<TFormAdmCarteira> j = abrir<TFormAdmCarteira>();
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TabFiltro);
    EXPECT_EQ(j->EditNumRegistros->text(), QStringLiteral("1000"));
    EXPECT_FALSE(j->EditARotaCod->isEnabled());

    // The answer is queued before the click, since the click does not return until the message box
    // has been answered.
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione os Clientes para alteração.")));
    Reativar(j);

    j->EditFLocCod->setText(QStringLiteral("31200"));
    Clicar(j, "tbSelecionar");
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TabClientes);
    // ALFA, BETA, DELTA and EPSILON are in this locality. ZETA is too, but it is inactive, and
    // GAMA lies in the other one.
    ASSERT_EQ(j->QueryCli.quantidadeRegistros(), 4);
    EXPECT_EQ(TextoPainel(j, 0), QStringLiteral("Qtde de Clientes : 4"));
    EXPECT_EQ(TextoPainel(j, 2), QStringLiteral("Acumulado: 100,00")) << "today's sale of ALFA";
    EXPECT_TRUE(BotaoBarra(j, QStringLiteral("tbExportar"))->isEnabled());

    // Having a list is not enough for printing; at least one customer must be marked.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbImprimir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione ao menos um cliente.")));
    Reativar(j);

    // The double click acts on the current row, so the index is set first. By name the first three
    // rows are ALFA, BETA and DELTA.
    for (int linha = 0; linha < 3; ++linha) {
        j->DBGrid1->setCurrentIndex(j->DBGrid1->model()->index(linha, 0));
        j->GridCustomizado->TratarDuploClique();
    }
    EXPECT_EQ(j->Marcados().size(), 3);
    QString parametros;
    // Takes the place of the report viewer and collects the parameters as text, so the test can
    // read what would have been printed.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) {
        for (const auto &p : r.Parametros()) parametros += p.first + u'=' + p.second + u' ';
    });
    Clicar(j, "tbImprimir");
    // Resets the viewer at once, because the lambda refers to a local variable of this test.
    DefinirExibidorRelatorio({});
    // The list of codes starts with a 0 and then follows the order of the rows, hence 31204 in
    // third place and no 31203.
    EXPECT_TRUE(parametros.contains(QStringLiteral("P_CLI=0,31201,31202,31204"))) << parametros.toStdString();

    // a price book with no state: refused before the question
    j->EditALPCod->setText(QStringLiteral("31200"));
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Para aplicar Livro de Preços é necessário selecionar clientes de um mesmo Estado.")));
    Reativar(j);
    // If the book stayed in the field, the next apply would be refused for the same reason.
    j->EditALPCod->clear();

    j->EditARCACod->setText(QString::number(kVendCartB));
    // Two boxes come up in turn, the question and then the result, so two answers are queued in
    // that order.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Número de Clientes alterados: 3")));
    Reativar(j);
    // All three marked customers now have seller B; just BETA had it before.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod in (31201, 31202, 31204) and clircaparcod = 31211")), 3);
    EXPECT_FALSE(j->Prgss->isVisible());

    // typing the state closes the list
    j->PageControl1->setCurrentWidget(j->TabFiltro);
    // A real key press is sent to the focused field, because setText would not count as editing by
    // the user. The list must not stay open under a filter it was not read with.
    j->EditFUF->setFocus();
    QTest::keyClick(j->EditFUF, Qt::Key_Y);
    EXPECT_FALSE(j->QueryCli.ativo());
    j->close();
}

// EPSILON's period: one invoice of each kind of operation the list reads, and three it must
// not read (an exchange, an excluded sale, a sale of a cancelled operation).
class AdmCarteiraBonusTest : public AdmCarteiraTest {
protected:
    // The base class goes first: these invoices belong to its customer EPSILON, and two of them
    // use its sale operation 31200.
    void SetUp() override
    {
        AdmCarteiraTest::SetUp();
        // The amounts are chosen so that each one shows in the sum. The sales and the bonus give
        // 10 + 20 + 30 + 40 = 100 and the return takes off 5, leaving 95 over five invoices. The
        // 70, 500 and 900 belong to the invoices that must stay out, so reading one by mistake
        // moves the result by an amount that identifies it.
        for (const char *c : {
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values "
                 "(31221, 'VENDA VI', 'G', 'VI'), (31222, 'VENDA VV', 'G', 'VV'), (31223, 'BONIFICACAO', 'G', 'BO'), "
                 "(31224, 'DEVOLUCAO', 'G', 'DC'), (31225, 'TROCA', 'G', 'TR'), (31226, 'VENDA CANCELADA', 'C', 'VE') on conflict do nothing",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfcadhorario) values "
                 "(31220, 31200, 31205, 7020, '1', 'FT', 31200, localtimestamp(0)), "
                 "(31221, 31200, 31205, 7021, '1', 'FT', 31221, localtimestamp(0)), "
                 "(31222, 31200, 31205, 7022, '1', 'FT', 31222, localtimestamp(0)), "
                 "(31223, 31200, 31205, 7023, '1', 'FT', 31223, localtimestamp(0)), "
                 "(31224, 31200, 31205, 7024, '1', 'FT', 31224, localtimestamp(0)), "
                 "(31225, 31200, 31205, 7025, '1', 'FT', 31225, localtimestamp(0)), "
                 "(31226, 31200, 31205, 7026, '1', 'EX', 31200, localtimestamp(0)), "
                 "(31227, 31200, 31205, 7027, '1', 'FT', 31226, localtimestamp(0)) on conflict do nothing",
                 "insert into nfi (nfinfcod, nfiqtde, nfivl) select v.n, 1, v.vl from (values (31220, 10), (31221, 20), (31222, 30), "
                 "(31223, 40), (31224, 5), (31225, 70), (31226, 500), (31227, 900)) v(n, vl) "
                 "where not exists (select 1 from nfi where nfinfcod = v.n)",
             })
            ExecutarComando(QString::fromLatin1(c));
    }

    // listado tells a customer missing from the list from one whose figures are zero, since the
    // defaults look alike in both cases.
    struct FigurasCliente {
        Decimal fat, devol, acumulado, media;
        int pedidos = 0;
        bool listado = false;
    };
    // Reads through the whole list and takes the figures from the row of the given customer.
    static FigurasCliente figuras(const TFiltroCarteira &f, int cliente)
    {
        const TFiltroSQL s = SQLSelecaoCarteira(f, kEmpCarteira);
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        FigurasCliente r;
        for (; !q->eof(); q->proximo()) {
            if (q->inteiro(QStringLiteral("cliparcod")) != cliente) continue;
            r.listado = true;
            r.acumulado = ValorDecimal(q->valor(QStringLiteral("acumulado")));
            r.media = ValorDecimal(q->valor(QStringLiteral("med_venda")));
            r.pedidos = q->inteiro(QStringLiteral("vc_qt_ped"));
        }
        return r;
    }
    // Filters by a minimum accumulated value and orders by that same figure, which brings the
    // second form of the statement into play.
    static TFiltroCarteira porValor(const QString &minimo)
    {
        TFiltroCarteira f = hoje();
        TFrameValorMinMax faixa;
        faixa.EditVlIni->setText(minimo);
        f.faixaAcumulado = faixa.GerarCondicao(ExpressaoAcumuladoCarteira(), ExpressoesFaixaCarteira(), TFrameValorMinMax::ValorDecimal);
        f.ordem = TOrdemCarteira::ValorAcumulado;
        f.crescente = false;
        return f;
    }
};

// The view gives the expected figures, and these are first pinned to known numbers. The comparison
// with the list can therefore not pass just because both sides are empty or wrong in the same way.
TEST_F(AdmCarteiraBonusTest, BonificacaoContaComoNaVisaoDoFaturamento)
{
    // the invoiced sales view under the list's filter, bonus read as "BO"
    auto v = AbrirConsulta(QStringLiteral(
        "select coalesce(sum(fat_vl),0) as fat, coalesce(sum(fat_vl_dc),0) as devol, count(distinct fat_nf_num) as pedidos "
        "from sd.vw_fat where fat_par_cod = 31205 and fat_nf_sta <> 'EX' and fat_opnf_tipo in ('VE','VI','VV','BO','DC') "
        "and fat_opnf_cod in (select opnfcod from opnf where opnfsta <> 'C')"));
    const Decimal fat = ValorDecimal(v->valor(QStringLiteral("fat")));
    const Decimal devol = ValorDecimal(v->valor(QStringLiteral("devol")));
    ASSERT_EQ(fat, Decimal(100)) << "VE, VI, VV and BO; the exchange, the excluded and the cancelled left out";
    ASSERT_EQ(devol, Decimal(5));
    // Invoices 7020 to 7024: the return counts as an invoice here even though its value is
    // subtracted.
    ASSERT_EQ(v->inteiro(QStringLiteral("pedidos")), 5);

    // both statement forms: the figures read for the listed customers, and read before the
    // limit when a figure filters or orders the list
    struct Forma {
        const char *descricao;
        TFiltroCarteira filtro;
    };
    // Both filters must give the same figures for EPSILON; the minimum of 1 is there to force the
    // second form and leaves the customer in.
    const Forma formas[] = {{"filtros padrão", hoje()}, {"ordenado e filtrado por valor", porValor(QStringLiteral("1"))}};
    for (const Forma &forma : formas) {
        const FigurasCliente f = figuras(forma.filtro, 31205);
        ASSERT_TRUE(f.listado) << forma.descricao;
        // 100 less 5 gives 95.
        EXPECT_EQ(f.acumulado, fat - devol) << forma.descricao;
        EXPECT_EQ(f.pedidos, 5) << forma.descricao;
        EXPECT_EQ(f.media, Decimal(19)) << forma.descricao << ": 95,00 over 5 invoices";
    }
}

// A minimum of 90 lies between the two totals, so whether EPSILON is listed depends on the bonus
// alone.
TEST_F(AdmCarteiraBonusTest, FaixaDeValorAlcancadaSoComABonificacao)
{
    // 95,00 with the bonus, 55,00 without it
    struct Caso {
        const char *descricao;
        const char *preparo;
        bool listado;
    };
    // The order matters: the second case excludes the bonus invoice, and nothing puts it back
    // afterwards.
    const Caso casos[] = {
        {"com a bonificação", nullptr, true},
        {"bonificação excluída", "update nf set nfsta = 'EX' where nfcod = 31223", false},
    };
    for (const Caso &c : casos) {
        if (c.preparo) ExecutarComando(QString::fromLatin1(c.preparo));
        EXPECT_EQ(figuras(porValor(QStringLiteral("90")), 31205).listado, c.listado) << c.descricao;
    }
}

// Follows the same figures to the places the user sees them: the total in the status bar and the
// columns of the exported text file.
TEST_F(AdmCarteiraBonusTest, JanelaSomaEExportaComABonificacao)
{
    QPointer<TFormAdmCarteira> j = abrir<TFormAdmCarteira>();
    // The code is typed key by key into the focused field, as a user would enter it.
    j->EditFCliCod->setFocus();
    QTest::keyClicks(j->EditFCliCod, QStringLiteral("31205"));
    Clicar(j, "tbSelecionar");
    ASSERT_EQ(j->QueryCli.quantidadeRegistros(), 1);
    EXPECT_EQ(TextoPainel(j, 2), QStringLiteral("Acumulado: 95,00"));

    const QString base = NomeBaseExportacao(QStringLiteral("Carteira "));
    // The handler works inside the export dialog: it picks the text format by its caption and then
    // presses Ok. The plain answer queued after it closes the message that follows, so the two
    // have to stay in this order.
    resp.responderCom([](QWidget *d) {
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExportar");
    Reativar(j);
    QString arquivo;
    // QDir::Time lists the newest first, so the first match is the file just written even if older
    // exports are still in the folder.
    for (const QFileInfo &i : QDir(PastaAreaTrabalho()).entryInfoList({QStringLiteral("Carteira *.txt")}, QDir::Files, QDir::Time))
        if (arquivo.isEmpty()) arquivo = i.absoluteFilePath();
    ASSERT_FALSE(arquivo.isEmpty()) << base.toStdString();
    // The first line holds the column names and the fields are separated by semicolons.
    const QStringList linhas = QString::fromUtf8(LerArquivo(arquivo)).split(QStringLiteral("\r\n"));
    const QStringList cabecalho = linhas.value(0).split(u';');
    QStringList epsilon;
    for (const QString &l : linhas)
        if (l.contains(QStringLiteral("EPSILON 1005"))) epsilon = l.split(u';');
    ASSERT_FALSE(epsilon.isEmpty());
    // Looks the column up by its name in the header, so the test does not depend on the order of
    // the columns. An unknown name gives index -1 and an empty text, which fails the comparison.
    const auto campo = [&](const char *nome) { return epsilon.value(cabecalho.indexOf(QString::fromLatin1(nome))); };
    EXPECT_EQ(campo("vc_qt_ped"), QStringLiteral("5"));
    EXPECT_EQ(campo("acumulado"), QStringLiteral("95,00"));
    EXPECT_EQ(campo("med_venda"), QStringLiteral("19,00"));
    // Clears the export out of the user's working folder, where a later run would find it.
    QFile::remove(arquivo);
    j->close();
}

// ---------------------------------------------------------------- prospects

class AdmProspectTest : public CadastroTeste {
protected:
    // Six customers of which three are true prospects. The others are ruled out by one trait each:
    // 31223 has an invoice, even though an excluded one, 31224 has a receivable and 31225 is in
    // sales area 2. Prospect 31222 also has a visit with a comment, so removing it has to clear
    // rows at two levels below the customer.
    void SetUp() override
    {
        CadastroTeste::SetUp();
        for (const char *c : {
                 "insert into mun (muncod, mundes, munufsigla) values (31220, 'CIDADE PROSPECT', 'YP') on conflict do nothing",
                 "insert into area_venda (av_codigo, av_descricao) values (1, 'PROSPECTS'), (2, 'ATIVOS') on conflict do nothing",
                 "insert into par (parcod, pardes, parsit, parmuncod, parcnpjcpf) values "
                 "(31220, 'VENDEDOR PROSPECT', 'A', 31220, ''), "
                 "(31221, 'PROSPECT CNPJ VALIDO', 'A', 31220, '11.222.333/0001-81'), "
                 "(31222, 'PROSPECT SEM DOCUMENTO', 'A', 31220, ''), "
                 "(31223, 'COM NOTA CANCELADA', 'A', 31220, ''), "
                 "(31224, 'SO COM DOCUMENTO', 'A', 31220, ''), "
                 "(31225, 'AREA DOIS', 'A', 31220, ''), "
                 "(31226, 'PROSPECT QUE COMPRA', 'A', 31220, '12345678900') on conflict do nothing",
                 "insert into rca (rcaparcod) values (31220) on conflict do nothing",
                 "insert into cli (cliparcod, cli_av_codigo, clircaparcod, climuncodent, cli_cabecas_gado) values "
                 "(31221, 1, 31220, 31220, 5), (31222, 1, 31220, 31220, 15), (31223, 1, 31220, 31220, 0), (31224, 1, 31220, 31220, 0), "
                 "(31225, 2, 31220, 31220, 0), (31226, 1, 31220, 31220, 30) on conflict do nothing",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (31223, 1, 31223, 9001, '1', 'EX') on conflict do nothing",
                 "insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) "
                 "select 1, 'CRC', 'AB', 10, current_date, 31224 where not exists (select 1 from doc where docdevparcod = 31224)",
                 "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, "
                 "visitas_cod_vendedor_realizou, visitas_nat, visitas_tentativa, visitas_obs) "
                 "select 31222, current_date - 3, current_date - 3, 31220, 31220, 'I', 'S', 'LIGOU' "
                 "where not exists (select 1 from visitas where visitas_cliparcod = 31222)",
                 "insert into visita_comentario (vc_visitas_cod, vc_comentario) select visitas_cod, 'COMENTARIO' from visitas "
                 "where visitas_cliparcod = 31222 and not exists (select 1 from visita_comentario where vc_visitas_cod = visitas_cod)",
             })
            ExecutarComando(QString::fromLatin1(c));
    }

    // Keeps the codes 31221 to 31229; the seller, 31220, falls just outside.
    static QList<int> codigos(const TFiltroProspect &f)
    {
        const TFiltroSQL s = SQLSelecaoProspect(f);
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        QList<int> r;
        for (; !q->eof(); q->proximo()) {
            const int c = q->inteiro(QStringLiteral("cliparcod"));
            if (c > 31220 && c < 31230) r << c;
        }
        return r;
    }
};

TEST_F(AdmProspectTest, ListaSoQuemNuncaTeveMovimento)
{
    struct Caso {
        const char *descricao;
        std::function<void(TFiltroProspect &)> ajuste;
        QList<int> esperados;
    };
    // By name the order is CNPJ VALIDO, QUE COMPRA, SEM DOCUMENTO, hence 31226 before 31222. The
    // CPF case keeps 31222, whose document is empty, as the portfolio filter does.
    const Caso casos[] = {
        {"padrão, por razão", [](TFiltroProspect &) {}, {31221, 31226, 31222}},
        {"por código decrescente", [](TFiltroProspect &f) {
             // Order 0 sorts by code.
             f.ordem = 0;
             f.decrescente = true;
         }, {31226, 31222, 31221}},
        {"animais inferior a 15", [](TFiltroProspect &f) {
             // The prospects have 5, 15 and 30 head. "Below 15" is strict and leaves just the one
             // with 5.
             f.faixaAnimais = TFaixaAnimaisProspect::Inferior;
             f.animaisDe = QStringLiteral("15");
         }, {31221}},
        {"entre só com o segundo valor", [](TFiltroProspect &f) {
             // With the first value empty there is no lower bound, and the upper one is inclusive:
             // 5 and 15 pass, 30 does not.
             f.faixaAnimais = TFaixaAnimaisProspect::Entre;
             f.animaisAte = QStringLiteral("15");
         }, {31221, 31222}},
        {"CPF", [](TFiltroProspect &f) { f.tipoPessoa = TTipoPessoaProspect::CPF; }, {31226, 31222}},
        {"estado de outra cidade", [](TFiltroProspect &f) { f.uf = QStringLiteral("ZZ"); }, {}},
        {"data de cadastro fora", [](TFiltroProspect &f) {
             // The rows are created during the test run, so a day in 2001 matches none.
             f.qualquerData = false;
             f.de = f.ate = QDate(2001, 1, 1);
         }, {}},
    };
    for (const Caso &c : casos) {
        TFiltroProspect f;
        c.ajuste(f);
        EXPECT_EQ(codigos(f), c.esperados) << c.descricao;
    }
    TFiltroProspect ruim;
    ruim.vendedor = QStringLiteral("1 or 1=1");
    // As in the portfolio, the code is refused while the statement is being built.
    EXPECT_THROW(SQLSelecaoProspect(ruim), Excecao);
    EXPECT_EQ(OrdensProspect().size(), 8);
    // Ordering by accumulated value makes no sense for customers that have never bought.
    EXPECT_FALSE(OrdensProspect().contains(QStringLiteral("Valor Acumulado")));
}

// Each of the three marked prospects ends differently: a valid CNPJ is made inactive, one without
// a document is deleted, and one that has since placed an order is kept.
TEST_F(AdmProspectTest, ExclusaoInativaOuApagaEPoupaQuemPassouAComprar)
{
    // Holds what the window had read, document included. It knows nothing of the order placed
    // below, so the removal has to look at the database again.
    const QList<TProspectMarcado> marcados = {{31221, QStringLiteral("PROSPECT CNPJ VALIDO"), QStringLiteral("11.222.333/0001-81")},
                                              {31222, QStringLiteral("PROSPECT SEM DOCUMENTO"), QString()},
                                              {31226, QStringLiteral("PROSPECT QUE COMPRA"), QStringLiteral("12345678900")}};
    // after the list was read another workstation takes an order of the third one
    {
        // A connection of its own plays the other workstation. The block ends before the removal
        // starts, so the connection is closed by then.
        auto outra = BancoTeste::novaConexao(QStringLiteral("outra_estacao_prospect"));
        TConsulta pv(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod) values (931226, 1, 31226)"), outra.get());
        pv.executar();
    }
    const TResultadoExclusaoProspect r = ExcluirProspects(this, marcados);
    EXPECT_EQ(r.inativados, 1);
    EXPECT_EQ(r.excluidos, 1);
    // The kept prospect is returned by code, so that the caller can tell the user which one was
    // spared.
    ASSERT_EQ(r.mantidos.size(), 1);
    EXPECT_EQ(r.mantidos.first().codigo, 31226);
    // Kept means untouched: the party is still active and the customer row is still there.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = 31226 and parsit = 'A'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod = 31226")), 1);

    // the valid CNPJ: inactive, still a prospect, listed again
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = 31221 and parsit = 'I'")), 1);
    // The default prospect filter does not leave out inactive parties, unlike that of the
    // portfolio.
    EXPECT_TRUE(codigos(TFiltroProspect()).contains(31221));
    // the other: visits, comments and customer gone, the party inactive
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod = 31222")), 0);
    // Searched by its text, because the visit that would lead to it is already gone.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visita_comentario where vc_comentario = 'COMENTARIO'")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod = 31222")), 0);
    // Even when the customer row is deleted the party row remains, marked inactive.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = 31222 and parsit = 'I'")), 1);
}

// Drives the window from the filter to the removal, answering the question first with no and then
// with yes over the same marked prospect.
TEST_F(AdmProspectTest, JanelaPerguntaAntesDeExcluirEMostraAsVisitas)
{
    QPointer<TFormAdmProspect> j = abrir<TFormAdmProspect>();
    EXPECT_TRUE(j->CheckQualquerData->isChecked());
    // isVisibleTo asks whether the field would show together with its window, so it holds even
    // when nothing is painted on a screen.
    EXPECT_FALSE(j->EditQtdeAnimais2->isVisibleTo(j));
    // Choice 2 takes two quantities and brings up the second field; going back to 0 also removes
    // the filter's need for it.
    j->ComboFlagQtde->setCurrentIndex(2);
    EXPECT_TRUE(j->EditQtdeAnimais2->isVisibleTo(j));
    j->ComboFlagQtde->setCurrentIndex(0);

    Clicar(j, "tbSelecionar");
    ASSERT_EQ(j->QueryCli.quantidadeRegistros(), 3);
    EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("3"));
    // Moving to the record is what fills the visits memo, so this has to come before the text is
    // read.
    ASSERT_TRUE(j->QueryCli.localizar(QStringLiteral("cliparcod"), 31222));
    // The seller is shown as code and name together, and the stored 'S' of the attempt is spelled
    // out as Sim.
    EXPECT_TRUE(j->MemoVisitas->toPlainText().contains(QStringLiteral("Vendedor que Realizou :31220 - VENDEDOR PROSPECT")))
        << j->MemoVisitas->toPlainText().toStdString();
    EXPECT_TRUE(j->MemoVisitas->toPlainText().contains(QStringLiteral("Tentativa :Sim")));

    // The grid row is taken from the position of the query, so the double click marks the prospect
    // just located and not the first row.
    j->DBGrid1->setCurrentIndex(j->DBGrid1->model()->index(j->QueryCli.posicao(), 0));
    j->GridCustomizado->TratarDuploClique();
    ASSERT_EQ(j->Marcados().size(), 1);

    // answered "Não": nothing removed
    resp.responder(QStringLiteral("Não"));
    BotaoBarra(j, QStringLiteral("ToolButton1"))->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja realmente excluir os prospects marcados?")));
    Reativar(j);
    // The prospect stays marked after the refusal, which is why the second click needs no new
    // selection.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod = 31222")), 1);

    resp.responder(QStringLiteral("Sim"));
    BotaoBarra(j, QStringLiteral("ToolButton1"))->click();
    Reativar(j);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod = 31222")), 0);
    // The list is closed after the removal, so it cannot go on showing customers that no longer
    // exist.
    EXPECT_FALSE(j->QueryCli.ativo());
    j->close();
}

} // namespace
