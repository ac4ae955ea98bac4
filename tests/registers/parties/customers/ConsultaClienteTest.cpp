// The customer's "Consulta" pages: the statement with its filters, totals and order, the
// title colours, the purchase indicators, invoices, orders split by status, the customer's
// stock, the credit moves, who may see the pages and the company code typed on a page;
// then the page inside the customer window, driven offscreen.
#include "registers/parties/CadastroTeste.h"

#include "framework/data/Campo.h"
#include "framework/core/Excecao.h"
#include "framework/grid/ModeloDataSet.h"
#include "registers/parties/customers/ConsultaFinanceiraCliente.h"
#include "registers/parties/customers/DMConsultaCliente.h"
#include "registers/parties/customers/FormCli.h"
#include "registers/parties/customers/PaginaConsultaCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// The fixture inserts these codes itself and they lie between 1850 and 1899, the range that
// TearDown uses to delete privileges. A new user code for a privilege test has to stay inside that
// range, or its rows outlive the test.
constexpr int kEmpresa = 1850, kFilial = 1851, kCliente = 1860, kSemNotas = 1861;
// Customer 1860 has 1870 as its own representative in cli and 1872 as an alternative one in
// clirca, while 1871 has no tie to it. 1880 and 1881 are employees (fun) with no row in rca, which
// is what lets a test tell "not a representative" from "somebody else's representative".
constexpr int kVendedorDono = 1870, kVendedorAlheio = 1871, kVendedorAlternativo = 1872, kCaixa = 1880, kGerente = 1881;

// Titles of the statement (18501 overdue and open, 18502 open and not due, 18503 paid on
// time, 18504 paid late, 18505 of the other company), invoices, orders of every status,
// stock rows and credit moves of one customer.
const char *const kFixture[] = {
    "insert into par (parcod, pardes) values (1850, 'EMPRESA CONSULTA'), (1851, 'FILIAL CONSULTA'), (1860, 'CLIENTE EXTRATO'),"
    " (1861, 'CLIENTE SEM NOTAS'), (1870, 'VENDEDOR DONO'), (1871, 'VENDEDOR ALHEIO'), (1872, 'VENDEDOR ALTERNATIVO'),"
    " (1880, 'FUNCIONARIO CAIXA'), (1881, 'FUNCIONARIO GERENTE')",
    "insert into emp (empparcod) values (1850), (1851)",
    "insert into conf (confempparcod) values (1850) on conflict do nothing",
    "update conf set conf_usa_dv_qim_par = 'N', conf_usa_abastecimento = 'N' where confempparcod = 1850",
    "insert into rca (rcaparcod) values (1870), (1871), (1872)",
    "insert into fun (funparcod) values (1880), (1881)",
    "insert into cli (cliparcod, clircaparcod, clipz, clicred) values (1860, 1870, 28, 150), (1861, 1870, 0, 0)",
    "insert into clirca (clircacliparcod, clircarcaparcod) values (1860, 1872)",
    "insert into opnf (opnfcod, opnfdes, opnftopnfcod) values (1850, 'VENDA', 'VE'), (1851, 'AJUSTE', 'AJ')",
    "insert into tc (tccod, tcdes, tctdoc) values (1850, 'BOLETO CONSULTA', 'BOL')",
    "insert into doc (doccod, docempparcod, doctipo, docsta, docv, docdvenc, docdemi, docdlan, docdpag, docdbai, docdevparcod,"
    " doc_notafiscal, docparc, docnum, doctccod) values"
    " (18501, 1850, 'CRC', 'LA', 100, current_date - 10, current_date - 40, current_date - 40, null, null, 1860, 501, 'A', 'D3', 1850),"
    " (18502, 1850, 'CRC', 'LA', 200, current_date + 20, current_date - 10, current_date - 9, null, null, 1860, 502, '', 'D1', 1850),"
    " (18503, 1850, 'CRC', 'BA', 50, current_date - 30, current_date - 60, current_date - 58, current_date - 31, current_date - 31, 1860, 503, 'B', 'D4', 1850),"
    " (18504, 1850, 'CRC', 'BA', 70, current_date - 40, current_date - 70, current_date - 69, current_date - 35, current_date - 35, 1860, 504, 'C', 'D2', 1850),"
    " (18505, 1851, 'CRC', 'LA', 999, current_date - 100, current_date - 130, current_date - 130, null, null, 1860, 505, '', 'D5', 1850)",
    "insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfsta, nfvl, nfdtemi, nfnum, nfpvcod, nfrcaparcod) values"
    " (18501, 1850, 1860, 1850, 'NA', 1000, current_date - 50, 9001, 18501, 1870),"
    " (18502, 1850, 1860, 1850, 'NA', 500, current_date - 5, 9002, null, 1870),"
    " (18503, 1850, 1860, 1850, 'EX', 3000, current_date - 20, 9003, null, 1870),"
    " (18504, 1850, 1860, 1851, 'NA', 100, current_date - 2, 9004, null, 1870),"
    " (18505, 1851, 1860, 1850, 'NA', 7000, current_date - 1, 9005, null, 1870)",
    "insert into marcas (marcascod, marcasdes) values (1850, 'MARCA CONSULTA')",
    "insert into pro (procod, prodes, promarcascod, proref) values (1850, 'ARROZ CONSULTA', 1850, 'R1'), (1851, 'FEIJAO CONSULTA', 1850, 'R2'),"
    " (1852, 'ACUCAR CONSULTA', 1850, 'R3'), (1853, 'CAFE CONSULTA', null, 'R4')",
    "insert into uve (uveprocod, uvecod, uvedes, uvetipo, uvecodbar) values (1850, 18500, 'CX', 'P', '7890001'), (1851, 18510, 'FD', 'P', null),"
    " (1852, 18520, 'SC', 'P', null), (1853, 18530, 'PC', 'P', '')",
    "insert into nfi (nfinfcod, nfiprocod, nfiuvedes, nfiqtde, nfivlunit, nfivl) values (18501, 1850, 'CX', 10, 60, 600),"
    " (18501, 1851, 'FD', 5, 80, 400), (18502, 1850, 'CX', 5, 100, 500)",
    "insert into pv (pvcod, pvempparcod, pvcliparcod, pvrcaparcod, pvsta, pvvltotal, pvvltotalatecar, pvtccod, pvcadhorario) values"
    " (18501, 1850, 1860, 1870, 'FT', 30, 30, 1850, localtimestamp - interval '50 days'),"
    " (18502, 1850, 1860, 1870, 'AA', 40, 0, 1850, localtimestamp - interval '3 days'),"
    " (18503, 1850, 1860, 1870, 'EX', 10, 0, null, localtimestamp - interval '40 days'),"
    " (18504, 1850, 1860, 1870, 'BL', 15, 0, null, localtimestamp - interval '1 days'),"
    " (18505, 1850, 1860, 1870, 'RJ', 20, 0, null, localtimestamp - interval '30 days'),"
    " (18506, 1851, 1860, 1870, 'AA', 25, 0, null, localtimestamp - interval '2 days')",
    "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviuvedes, pviqtde, pviqtdeatecar, pvivltab, pvivlven) values"
    " (18501, 1850, 1850, 18500, 'CX', 1, 1, 25, 10), (18501, 1850, 1850, 18500, 'CX', 1, 1, 25, 20), (18502, 1850, 1851, 18510, 'FD', 4, 0, 10, 10)",
    "insert into est (estempparcod, estprocod, estdispven) values (1850, 1850, 'S'), (1850, 1851, 'S'), (1850, 1852, 'N'), (1850, 1853, 'S')",
    "insert into estcli (estcliparcod, estcliprocod, estcliuvecod, estcliestmin, estclipercmax, estcliest) values"
    " (1860, 1850, 18500, 2, 10, 5), (1860, 1851, 18510, 1, 5, 0), (1860, 1852, 18520, 1, 5, 9), (1860, 1853, 18530, 1, 5, 3)",
    "insert into clicred (clicredcod, clicredcliparcod, clicredv, clicreddlanc, clicredfunparcod, clicredtipo, clicredobs, clicreddoccod) values"
    " (18501, 1860, 100, localtimestamp - interval '3 days', 1880, 'C', 'CREDITO DEVOLUCAO', 18501),"
    " (18502, 1860, 40, localtimestamp - interval '1 days', 1880, 'D', 'USO NO PEDIDO', null),"
    " (18503, 1860, 10, localtimestamp - interval '20 days', 1881, 'C', 'AJUSTE', null),"
    " (18504, 1861, 5, localtimestamp, 1880, 'C', 'OUTRO CLIENTE', null)",
};

// Reads by position instead of walking the dataset, so the current row stays where it was. The
// invoice test counts on this: it lists QueryNF and then expects QueryNFI to hold the items of the
// first invoice. A null value comes out as 0.
QList<int> Codigos(TDataSet &ds, const char *campo)
{
    QList<int> r;
    for (int i = 0; i < ds.quantidadeRegistros(); ++i) r << ds.valorNaPosicao(i, ds.campo(QString::fromLatin1(campo))).toInt();
    return r;
}

// Joins the codes in dataset order, so one comparison checks which rows came, their order and that
// none is repeated. No rows gives an empty text, which equals the "" used in the case tables.
QString Texto(const QList<int> &codigos)
{
    QStringList t;
    for (int c : codigos) t << QString::number(c);
    return t.join(u',');
}

// Shares one set of rows among the database tests. A test that changes them, or adds privileges,
// needs the change undone in TearDown, since SetUp does not load the rows again while partner 1850
// exists.
class ConsultaClienteTest : public CadastroTeste {
protected:
    // The base SetUp runs first because the lines after it already query the database. The company
    // and the logged partner are globals that the code under test reads, so each test starts from
    // company 1850 and partner 0, a user tied to no representative.
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Partner 1850 stands for the whole fixture: if it is there, nothing is inserted. An
        // edited kFixture therefore shows its effect only in a database without that row. The
        // statements run in array order, partners first, as the later rows refer to them.
        if (!ExisteRegistro(QStringLiteral("select 1 from par where parcod = 1850")))
            for (const char *sql : kFixture) ExecutarComando(QString::fromLatin1(sql));
        EmpresaAtual = kEmpresa;
        ParceiroUsuarioLogado = 0;
    }
    // Undoes what the tests write to shared rows: the privileges of the visibility test and the
    // first and last purchase dates of the indicators test. It runs before the base TearDown,
    // while the database can still be used.
    void TearDown() override
    {
        ExecutarComando(QStringLiteral("delete from privesp where privespusucod between 1850 and 1899"));
        ExecutarComando(QStringLiteral("update cli set clidpcomp = null, cliducomp = null where cliparcod in (1860, 1861)"));
        ParceiroUsuarioLogado = 0;
        CadastroTeste::TearDown();
    }
};

// ---------------------------------------------------------------- statement

TEST_F(ConsultaClienteTest, ExtratoFiltraTotalizaEOrdena)
{
    // One row of filters and what it must return: the titles in order and the sum of their values.
    // "atraso" keeps only late titles, whether still open or already paid.
    struct Caso {
        int empresa;
        TSituacaoExtrato situacao;
        TOrdemExtrato ordem;
        bool atraso;
        const char *titulos;
        int total;
    };
    // The values are 100, 200, 50 and 70, hence 420 for all four titles of company 1850. By due
    // date the offsets are -40, -30, -10 and +20 days, giving 18504, 18503, 18501, 18502; the
    // entry dates happen to give the same order. By document, D1 to D4 give 18502, 18504, 18501,
    // 18503. The late ones are 18504, paid 5 days after it was due, and 18501, open for 10 days
    // past it: 70 + 100 = 170. 18503 was paid a day early and stays out.
    const Caso casos[] = {
        {kEmpresa, TSituacaoExtrato::Aberto, TOrdemExtrato::Vencimento, false, "18501,18502", 300},
        {kEmpresa, TSituacaoExtrato::Todos, TOrdemExtrato::Vencimento, false, "18504,18503,18501,18502", 420},
        {kEmpresa, TSituacaoExtrato::Quitado, TOrdemExtrato::Emissao, false, "18504,18503", 120},
        {kEmpresa, TSituacaoExtrato::Todos, TOrdemExtrato::Lancamento, false, "18504,18503,18501,18502", 420},
        {kEmpresa, TSituacaoExtrato::Todos, TOrdemExtrato::Documento, false, "18502,18504,18501,18503", 420},
        {kEmpresa, TSituacaoExtrato::Todos, TOrdemExtrato::NotaFiscal, false, "18501,18502,18503,18504", 420},
        {kEmpresa, TSituacaoExtrato::Todos, TOrdemExtrato::Vencimento, true, "18504,18501", 170},
        {kEmpresa, TSituacaoExtrato::Aberto, TOrdemExtrato::Vencimento, true, "18501", 100},
        {kEmpresa, TSituacaoExtrato::EmTransito, TOrdemExtrato::Vencimento, false, "", 0},
        {kFilial, TSituacaoExtrato::Todos, TOrdemExtrato::Vencimento, false, "18505", 999},
    };
    // A single data module serves all the cases, so each AbrirExtrato also has to replace the rows
    // and filters left by the one before.
    TDMConsultaCliente dm;
    for (const Caso &c : casos) {
        // The expected list labels a failure. Two cases, by due date and by entry date, share the
        // same list, so look at the position in the table as well when that one fails.
        SCOPED_TRACE(c.titulos);
        const TTotaisExtrato t = dm.AbrirExtrato({kCliente, c.empresa, c.situacao, c.ordem, c.atraso});
        EXPECT_EQ(Texto(Codigos(dm.QueryExt, "creceb_cod")), QString::fromLatin1(c.titulos));
        // The count handed back with the totals must agree with the rows in the dataset, including
        // 0 for the situation that matches no title.
        EXPECT_EQ(t.quantidade, dm.QueryExt.quantidadeRegistros());
        EXPECT_EQ(t.total, Decimal(c.total));
        EXPECT_TRUE(dm.QDados.ativo()) << "the indicators follow the statement";
    }
    // the invoice shows its instalment, and a title without one its number alone
    dm.AbrirExtrato({kCliente, kEmpresa, TSituacaoExtrato::Aberto, TOrdemExtrato::Vencimento, false});
    // Ordered by due date, 18501 is the first open title, with invoice 501 and instalment A. The
    // next row is 18502, whose instalment is an empty text, so no dash may be left behind the
    // number.
    EXPECT_EQ(dm.QueryExt.campo(QStringLiteral("creceb_nfnum")).texto(), QStringLiteral("501-A"));
    EXPECT_EQ(dm.QueryExt.campo(QStringLiteral("situacao")).texto(), QStringLiteral("ABERTO"));
    dm.QueryExt.proximo();
    EXPECT_EQ(dm.QueryExt.campo(QStringLiteral("creceb_nfnum")).texto(), QStringLiteral("502"));
}

// Uses plain TEST, not the fixture: the functions checked here work on their arguments alone and
// need no rows.
TEST(ConsultaClienteRegras, CorDoTitulo)
{
    struct Caso {
        int atraso;
        bool pago;
        qlonglong avalista;
        QColor cor;
    };
    // Exact RGB values matter, since QColor compares components: this green is (0, 128, 0), the
    // same as Qt::darkGreen, and would not equal Qt::green, which is (0, 255, 0).
    const QColor vermelho(Qt::red), verde(0, 128, 0), fucsia(255, 0, 255), roxo(128, 0, 128), preto(Qt::black);
    // A guarantor wins over everything else: with code 7 the title is purple whether paid or not,
    // late or not. Without one, a paid title is green, or fuchsia if it was paid late, and an
    // unpaid one is black, or red once it is late.
    const Caso casos[] = {
        {0, false, 0, preto},  {5, false, 0, vermelho}, {0, true, 0, verde}, {3, true, 0, fucsia},
        {3, true, 7, roxo},    {5, false, 7, roxo},     {0, false, 7, roxo},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CorTitulo(c.atraso, c.pago, c.avalista), c.cor) << c.atraso << ' ' << c.pago << ' ' << c.avalista;

    // The guarantor may arrive as null, text or number. Text is trimmed before it is read, so " 12
    // " gives 12, and anything that is no number gives 0, which CorTitulo treats as no guarantor.
    const std::pair<QVariant, qlonglong> avalistas[] = {
        {QVariant(), 0}, {QString(), 0}, {QStringLiteral(" 12 "), 12}, {QStringLiteral("FULANO"), 0}, {QVariant(33), 33}, {QVariant(0), 0}};
    for (const auto &[valor, codigo] : avalistas) EXPECT_EQ(CodigoAvalista(valor), codigo) << valor.toString().toStdString();
}

TEST(ConsultaClienteRegras, CodigoDaEmpresaDigitado)
{
    // Blanks around the number are dropped, and zero is accepted as a code; only negative numbers
    // are refused by sign.
    const std::pair<const char *, int> validos[] = {{"1850", 1850}, {" 7 ", 7}, {"0", 0}};
    for (const auto &[texto, codigo] : validos) EXPECT_EQ(CodigoEmpresaConsulta(QString::fromLatin1(texto)), codigo);
    // Blank text has its own message; the others quote what was typed. The whole text must be a
    // number, so a leading digit does not rescue "1 or 1=1", and 99999999999 is refused because it
    // does not fit a 32-bit int.
    const std::pair<const char *, const char *> recusados[] = {
        {"", "Informe o código da empresa."},
        {"   ", "Informe o código da empresa."},
        {"ABC", "Código de empresa inválido: ABC."},
        {"1 or 1=1", "Código de empresa inválido: 1 or 1=1."},
        {"-1", "Código de empresa inválido: -1."},
        {"99999999999", "Código de empresa inválido: 99999999999."},
    };
    for (const auto &[texto, mensagem] : recusados) {
        // Written as try and catch because the message is compared too, which EXPECT_THROW does
        // not do. ADD_FAILURE is reached only when the call returns without throwing.
        try {
            CodigoEmpresaConsulta(QString::fromLatin1(texto));
            ADD_FAILURE() << "accepted " << texto;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(mensagem));
        }
    }
    // Unlike the company, the employee is optional: an empty text is 0, and AbrirMovimentosCredito
    // with 0 returns the moves of every employee. Text that is not wholly a number still throws.
    EXPECT_EQ(CodigoFuncionarioConsulta(QString()), 0);
    EXPECT_THROW(CodigoFuncionarioConsulta(QStringLiteral("1880;")), Excecao);
}

TEST_F(ConsultaClienteTest, EmpresaRecusadaNaoAbreAPagina)
{
    TDMConsultaCliente dm;
    // Opens the page with a good company first; without open rows, the later check that the query
    // is closed would prove nothing.
    dm.AbrirNotas(kCliente, QString::number(kEmpresa));
    ASSERT_TRUE(dm.QueryNF.ativo());
    for (const char *texto : {"", "1850'", "XYZ"}) {
        // The call must both throw and leave the query closed, so an exception may not skip the
        // closing of the old rows and their items.
        EXPECT_THROW(dm.AbrirNotas(kCliente, QString::fromLatin1(texto)), Excecao) << texto;
        EXPECT_FALSE(dm.QueryNF.ativo()) << "the old rows do not stay under a refused company";
        EXPECT_FALSE(dm.QueryNFI.ativo());
        EXPECT_THROW(dm.AbrirHistoricoItens(kCliente, QString::fromLatin1(texto)), Excecao);
        EXPECT_THROW(dm.AbrirHistoricoPedidos(kCliente, QString::fromLatin1(texto)), Excecao);
        EXPECT_THROW(dm.AbrirPedidosPendentes(kCliente, QString::fromLatin1(texto)), Excecao);
        // These three were never opened on this data module, so the check is that a refused code
        // does not open them.
        EXPECT_FALSE(dm.QHistPvItem.ativo() || dm.QHistPV.ativo() || dm.QiPV.ativo());
    }
}

// ---------------------------------------------------------------- indicators

TEST_F(ConsultaClienteTest, IndicadoresDeCompra)
{
    TDMConsultaCliente dm;
    // Only invoices 9001 (1000) and 9002 (500) count: largest 1000, total 1500, two purchases,
    // average 750. If 9003 slipped in, the largest would be 3000; 9005 would make it 7000.
    const TIndicadoresCliente i = dm.AbrirDados(kCliente, kEmpresa);
    // the cancelled invoice, the adjustment and the other company's sale do not count
    EXPECT_EQ(i.maiorCompra, Decimal(1000));
    EXPECT_EQ(i.totalCompra, Decimal(1500));
    EXPECT_EQ(i.numeroCompras, 2);
    EXPECT_EQ(i.mediaCompra, Decimal(750));
    EXPECT_EQ(i.maiorAtraso, 10) << "the open title 10 days late; the paid-late one 5; the other company's 100";
    // Overdue value takes open titles only, so 18504, paid late, adds to the delays but not here.
    EXPECT_EQ(i.vencido, Decimal(100));
    // These two are not computed from movements: 28 and 150 are the clipz and clicred the fixture
    // stores for the customer.
    EXPECT_EQ(i.prazoMaximo, 28);
    EXPECT_EQ(i.creditoAtual, Decimal(150));

    // Cases of the quarterly average: the purchase total divided by the quarters between the first
    // and the last purchase date.
    struct Caso {
        int cliente;
        int diasPrimeira, diasUltima;   // before today; -1 not recorded
        const char *media;              // "" empty
    };
    // With a total of 1500, days 190 and 10 are 180 days apart, two quarters, so 1500 / 2 = 750.
    // Days 50 and 5 are 45 apart, and dividing by half a quarter would inflate the result to 3000;
    // the total itself is expected instead. A missing first date leaves no interval and so no
    // average.
    const Caso casos[] = {
        {kSemNotas, 100, 10, ""},          // no invoice: no average, whatever the dates
        {kCliente, 50, 5, "1500"},         // 45 days: below one quarter, the total
        {kCliente, 190, 10, "750"},        // 180 days: two quarters
        {kCliente, 5, 50, "1500"},         // dates the wrong way round count the same days
        {kCliente, -1, 5, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cliente);
        // The first offset is passed twice because :0 decides on null and :1 does the subtraction,
        // each placeholder taking its own value. The casts make the parameters integers, so
        // current_date minus one of them is a date that many days back.
        ExecutarComando(QStringLiteral("update cli set clidpcomp = case when cast(:0 as integer) < 0 then null else current_date - cast(:1 as integer) end,"
                                       " cliducomp = current_date - cast(:2 as integer) where cliparcod = :3"),
                        {c.diasPrimeira, c.diasPrimeira, c.diasUltima, c.cliente});
        const TIndicadoresCliente r = dm.AbrirDados(c.cliente, kEmpresa);
        // The average is optional: no value is turned into an empty text, which keeps "no average"
        // apart from an average of zero.
        EXPECT_EQ(r.mediaTrimestral ? r.mediaTrimestral->paraTexto() : QString(), QString::fromLatin1(c.media));
    }
    // A customer without invoices or titles must get zeros, though a sum or maximum over no rows
    // is null in SQL.
    const TIndicadoresCliente vazio = dm.AbrirDados(kSemNotas, kEmpresa);
    EXPECT_EQ(vazio.maiorCompra, Decimal(0));
    EXPECT_EQ(vazio.vencido, Decimal(0));
    EXPECT_EQ(vazio.numeroCompras, 0);
    EXPECT_EQ(vazio.maiorAtraso, 0);
}

// ---------------------------------------------------------------- invoices and orders

TEST_F(ConsultaClienteTest, NotasEPedidosComSeusItens)
{
    TDMConsultaCliente dm;
    // Emission was 5, 20 and 50 days ago, hence 18502, 18503, 18501. The cancelled 18503 is listed
    // here although the purchase indicators leave it out.
    dm.AbrirNotas(kCliente, QString::number(kEmpresa));
    EXPECT_EQ(Texto(Codigos(dm.QueryNF, "nfcod")), QStringLiteral("18502,18503,18501")) << "newest first, no adjustment, one company";
    EXPECT_EQ(Texto(Codigos(dm.QueryNFI, "procod")), QStringLiteral("1850"));
    // Moves from 18502, with one item, to 18501, with two; nothing reopens QueryNFI by hand, so
    // the change comes from the cursor of QueryNF.
    dm.QueryNF.ultimo();
    EXPECT_EQ(Texto(Codigos(dm.QueryNFI, "procod")), QStringLiteral("1850,1851")) << "moving to another invoice reopens its items";

    // The two calls split the same orders by status: FT, EX and RJ go to the history, and AA and
    // BL to the pending ones. Both lists run from newest to oldest, and 18506 is missing because
    // it belongs to company 1851.
    dm.AbrirHistoricoPedidos(kCliente, QString::number(kEmpresa));
    dm.AbrirPedidosPendentes(kCliente, QString::number(kEmpresa));
    EXPECT_EQ(Texto(Codigos(dm.QHistPV, "pvcod")), QStringLiteral("18505,18503,18501")) << "invoiced, deleted, rejected";
    EXPECT_EQ(Texto(Codigos(dm.QiPV, "pvcod")), QStringLiteral("18504,18502")) << "every other status";
    // The first pending order, 18504, has no item rows. The next one, 18502, has a single item of
    // 4 units at 10, which makes 40.
    EXPECT_EQ(dm.QiPVI.quantidadeRegistros(), 0);
    dm.QiPV.proximo();
    ASSERT_EQ(dm.QiPVI.quantidadeRegistros(), 1);
    EXPECT_EQ(dm.QiPVI.campo(QStringLiteral("valor_total")).decimal(), Decimal(40));
    dm.QHistPV.ultimo();
    ASSERT_EQ(dm.QHistPVI.quantidadeRegistros(), 2);
    // On the first item of order 18501 the list price is 25 and the selling price 10, so the
    // discount is (25 - 10) / 25 = 60 percent. The second item, sold at 20, would show 20.
    EXPECT_EQ(dm.QHistPVI.campo(QStringLiteral("desconto")).decimal(), Decimal(60));

    // the two rows of one product and unit: one history row whose total is what was sold
    dm.AbrirHistoricoItens(kCliente, QString::number(kEmpresa));
    // The two rows sold 1 unit at 10 and 1 at 20, so the grouped row has quantity 2, total 30 and
    // average price 15. Multiplying a summed quantity by summed prices would give 60. The figures
    // come from the order items, not from the invoice items, which say 600 and 400; the invoice
    // supplies its number, 9001. Order 18502 has no invoice and adds no row.
    ASSERT_EQ(dm.QHistPvItem.quantidadeRegistros(), 1);
    EXPECT_EQ(dm.QHistPvItem.campo(QStringLiteral("nfnum")).inteiro(), 9001);
    EXPECT_EQ(dm.QHistPvItem.campo(QStringLiteral("vltotal")).decimal(), Decimal(30));
    EXPECT_EQ(dm.QHistPvItem.campo(QStringLiteral("pviqtde")).decimal(), Decimal(2));
    EXPECT_EQ(dm.QHistPvItem.campo(QStringLiteral("media_pvivlven")).decimal(), Decimal(15));
}

TEST_F(ConsultaClienteTest, EstoqueDoClienteSoNaGrade)
{
    TDMConsultaCliente dm;
    // Of four stock rows two remain: 1851 has a stock of 0, and 1852 has 9 units but is not
    // available for sale in this company.
    dm.AbrirEstoqueCliente(kCliente, kEmpresa);
    EXPECT_EQ(Texto(Codigos(dm.QueryEstCli, "procod")), QStringLiteral("1850,1853")) << "for sale, with stock, by description";
    EXPECT_EQ(dm.QueryEstCli.campo(QStringLiteral("codbarras")).texto(), QStringLiteral("7890001"));
    dm.QueryEstCli.ultimo();
    EXPECT_EQ(dm.QueryEstCli.campo(QStringLiteral("codbarras")).texto(), QStringLiteral("1853")) << "no bar code: the product code";
    // Rows start out marked, as seen here on the last one.
    EXPECT_EQ(dm.QueryEstCli.campo(QStringLiteral("x")).texto(), QStringLiteral("X"));

    // Clears the marks in one call, while the call after it flips the current row only. An
    // unmarked cell may hold a blank, hence the trimming.
    dm.MarcarEstoqueCliente(false);
    EXPECT_EQ(dm.QueryEstCli.campo(QStringLiteral("x")).texto().trimmed(), QString());
    dm.AlternarMarcaEstoqueCliente();
    EXPECT_EQ(dm.QueryEstCli.campo(QStringLiteral("x")).texto(), QStringLiteral("X"));
    // Whether the refusal comes as an exception or silently is left open. What counts follows:
    // still two rows, and the dataset not left in the middle of an insert.
    try {
        dm.QueryEstCli.acrescentar();
    } catch (const Excecao &) {
    }
    EXPECT_EQ(dm.QueryEstCli.quantidadeRegistros(), 2) << "no row is added";
    EXPECT_FALSE(dm.QueryEstCli.editando());
    // The fixture's four rows are still in the table, so marking and unmarking works on the grid's
    // data without touching estcli.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estcli where estcliparcod = 1860")), 4) << "nothing written";
}

// ---------------------------------------------------------------- credit moves

TEST_F(ConsultaClienteTest, MovimentosDeCredito)
{
    // Today is asked of the database because the fixture's dates were computed there; a test
    // machine with another clock or time zone would shift the day limits.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    // "de" and "ate" count days back from today, so the start of the period has the larger number:
    // 5 and 0 mean the last five days up to today.
    struct Caso {
        bool qualquerData;
        int de, ate;   // days before today
        TTipoMovCredito tipo;
        int funcionario;
        const char *movimentos;
    };
    // The moves are 3, 1 and 20 days old. The case 1 to 1 matters because the moves carry a time
    // of day: the end of the period must take in the whole day, or 18502 would be lost. The first
    // case passes today for both limits and still gets all three moves, which shows that the
    // any-date flag overrides the period. 18504 belongs to another customer and appears nowhere.
    const Caso casos[] = {
        {true, 0, 0, TTipoMovCredito::Todos, 0, "18501,18502,18503"},
        {false, 5, 0, TTipoMovCredito::Todos, 0, "18501,18502"},
        {false, 1, 1, TTipoMovCredito::Todos, 0, "18502"},
        {false, 0, 0, TTipoMovCredito::Todos, 0, ""},
        {true, 0, 0, TTipoMovCredito::Credito, 0, "18501,18503"},
        {true, 0, 0, TTipoMovCredito::Debito, 0, "18502"},
        {true, 0, 0, TTipoMovCredito::Todos, kCaixa, "18501,18502"},
        {false, 30, 0, TTipoMovCredito::Credito, kGerente, "18503"},
    };
    TDMConsultaCliente dm;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.movimentos);
        dm.AbrirMovimentosCredito({kCliente, c.qualquerData, hoje.addDays(-c.de), hoje.addDays(-c.ate), c.tipo, c.funcionario});
        EXPECT_EQ(Texto(Codigos(dm.QCliCred, "clicredcod")), QString::fromLatin1(c.movimentos));
    }
    // The limits may be left as invalid dates when any date is asked for. The first row is 18501,
    // tied to title 18501, from which the text 501-A comes; its employee is 1880.
    dm.AbrirMovimentosCredito({kCliente, true, {}, {}, TTipoMovCredito::Todos, 0});
    EXPECT_EQ(dm.QCliCred.campo(QStringLiteral("doc_notafiscal")).texto(), QStringLiteral("501-A"));
    EXPECT_EQ(dm.QCliCred.campo(QStringLiteral("pardes")).texto(), QStringLiteral("FUNCIONARIO CAIXA"));
}

// ---------------------------------------------------------------- who sees the pages

TEST_F(ConsultaClienteTest, VisibilidadeDasConsultas)
{
    // "parceiro" is the partner behind the login, 0 when there is none, and also the code under
    // which the privilege row is written.
    struct Caso {
        const char *login;
        int parceiro;
        bool privilegio;
        bool visivel;
    };
    // The user is refused in one situation: he is a representative, neither the customer's own nor
    // an alternative one, and lacks the privilege. The last two rows differ in the privilege
    // alone, so they isolate its effect.
    const Caso casos[] = {
        {"zorvane", 0, false, true},
        {"caixa", kCaixa, false, true},                          // not a representative
        {"dono", kVendedorDono, false, true},                    // the customer's representative
        {"alternativo", kVendedorAlternativo, false, true},      // one of its alternative ones
        {"alheio", kVendedorAlheio, false, false},
        {"alheio", kVendedorAlheio, true, true},                 // may see others' sales
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.login);
        UsuarioLogado = QString::fromLatin1(c.login);
        ParceiroUsuarioLogado = c.parceiro;
        // Each case starts with no privileges, so the outcome does not depend on the order of the
        // table.
        ExecutarComando(QStringLiteral("delete from privesp where privespusucod between 1850 and 1899"));
        if (c.privilegio)
            ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (:0, 'VISUALIZAR_VENDA_DE_TERCEIROS')"), c.parceiro);
        EXPECT_EQ(ConsultasClienteVisiveis(kCliente), c.visivel);
    }
}

// ---------------------------------------------------------------- the page in the window

TEST_F(ConsultaClienteTest, PaginaNaJanelaDoCliente)
{
    QPointer<TFormCli> j = abrir<TFormCli>();
    ASSERT_EQ(j->PageControl->tabText(j->PageControl->count() - 1), QStringLiteral("Consulta"));
    TPaginaConsultaCliente *p = j->PaginaConsulta;
    ASSERT_EQ(j->PageControl->widget(j->PageControl->count() - 1), p);
    QStringList internas;
    for (int i = 0; i < p->PageControlConsulta->count(); ++i) internas << p->PageControlConsulta->tabText(i);
    EXPECT_EQ(internas.join(u'|'), QStringLiteral("Extrato Financeiro|Histórico de Notas|Histórico de Itens|Histórico de Pedidos|"
                                                  "Pedidos Pendentes|Estoque do Cliente|Mov. Crédito|Relação"));
    // The company edit starts with EmpresaAtual, which SetUp set before the window was created.
    EXPECT_EQ(p->EditEmpExt->text(), QString::number(kEmpresa));
    EXPECT_EQ(p->EditEmpExtDes->text(), QStringLiteral("EMPRESA CONSULTA"));

    // Opening the customer through the window's data module is enough to fill the page; no tab is
    // selected before the grids below are counted.
    j->DM->Abrir(kCliente);
    EXPECT_EQ(p->Cliente(), kCliente);
    EXPECT_FALSE(p->PageControlConsulta->isHidden());
    EXPECT_EQ(p->GridExt->model()->rowCount(), 2) << "open titles at first";
    EXPECT_EQ(p->LabelNumReg->text(), QStringLiteral("Nº registros: 2"));
    EXPECT_EQ(p->LabelTotal->text(), QStringLiteral("Total: 300,00"));
    EXPECT_EQ(p->LabelMaiorCompra->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(p->GridNF->model()->rowCount(), 3);
    EXPECT_EQ(p->GridiPV->model()->rowCount(), 2);
    EXPECT_EQ(p->GridHistPV->model()->rowCount(), 3);
    EXPECT_EQ(p->GridHistPvItem->model()->rowCount(), 1);
    EXPECT_EQ(p->GridEstCli->model()->rowCount(), 2);
    EXPECT_EQ(p->LabelCreditoAtual->text(), QStringLiteral("150,00"));

    // the situation combo and "Atraso" reopen the statement
    p->ComboSituacaoExt->setCurrentIndex(0);
    EXPECT_EQ(p->GridExt->model()->rowCount(), 4);
    // Goes on from the "all" situation just chosen, so the total is 100 + 70, the same 170 as in
    // the statement test.
    p->CheckAtraso->click();
    EXPECT_EQ(p->LabelTotal->text(), QStringLiteral("Total: 170,00"));
    EXPECT_EQ(p->GridExt->model()->headerData(14, Qt::Horizontal).toString(), QStringLiteral("Atraso"));

    // a company code that is no number: the message, the page's query stays closed
    p->PageControlConsulta->setCurrentIndex(1);
    // The reply is queued before the action because the message appears while the signal is still
    // being handled.
    resp.responder(QStringLiteral("OK"));
    p->EditEmpNF->setText(QStringLiteral("1850A"));
    // setText does not emit editingFinished, which Qt sends on Enter or loss of focus, so the test
    // emits it to stand for the user leaving the edit.
    emit p->EditEmpNF->editingFinished();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código de empresa inválido: 1850A."))) << resp.ultimoTexto().toStdString();
    EXPECT_FALSE(p->DM->QueryNF.ativo());
    EXPECT_EQ(p->GridNF->model()->rowCount(), 0);
    p->EditEmpNF->setText(QString::number(kEmpresa));
    emit p->EditEmpNF->editingFinished();
    EXPECT_EQ(p->GridNF->model()->rowCount(), 3) << "a valid code reopens the page";

    // the stock: the mark column's title clears every mark after the question; another title searches
    resp.responder(QStringLiteral("Sim"));
    // Column 0 holds the marks. With "Sim" queued as the answer, the rows lose their marks and the
    // column title turns from a mark into a blank.
    p->CliqueTituloEstoque(0);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja que todos os produtos saiam do estoque do cliente?")))
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(p->GridEstCli->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" "));
    EXPECT_EQ(p->DM->QueryEstCli.campo(QStringLiteral("x")).texto().trimmed(), QString());
    // The window is only showing the customer here, not editing, so the double click has to leave
    // the row unmarked.
    p->DuploCliqueEstoque();
    EXPECT_EQ(p->DM->QueryEstCli.campo(QStringLiteral("x")).texto().trimmed(), QString()) << "marks toggle only while editing";
    // Fills in the search dialog while it is open. accept is called by name, so the test needs no
    // knowledge of the dialog's class. The lower-case "caf" has to find "CAFE CONSULTA", product
    // 1853, so the search ignores case.
    resp.responderCom([](QWidget *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Busca de Produto"));
        if (auto *e = d->findChild<QLineEdit *>()) e->setText(QStringLiteral("caf"));
        QMetaObject::invokeMethod(d, "accept");
    });
    p->CliqueTituloEstoque(4);
    EXPECT_EQ(p->DM->QueryEstCli.campo(QStringLiteral("procod")).inteiro(), 1853);
    // Two replies are queued, used in the order in which the windows appear: first the search
    // dialog with a text no product has, then the message that follows it.
    resp.responderCom([](QWidget *d) {
        if (auto *e = d->findChild<QLineEdit *>()) e->setText(QStringLiteral("zzz"));
        QMetaObject::invokeMethod(d, "accept");
    });
    resp.responder(QStringLiteral("OK"));
    p->CliqueTituloEstoque(4);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Produto não encontrado."))) << resp.ultimoTexto().toStdString();

    // credit moves: select and export as text
    p->CheckQualquerDataCred->setChecked(true);
    p->bbSelecionarCred->click();
    EXPECT_EQ(p->GridCliCred->model()->rowCount(), 3);
    // Picks the text format and only then presses Ok, in separate loops, since pressing the button
    // ends the dialog with whatever is chosen at that moment.
    resp.responderCom([](QWidget *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Exportar para Arquivo"));
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    resp.responder(QStringLiteral("OK"));
    p->bbExportarCred->click();
    const QString ultimo = resp.ultimoTexto();
    EXPECT_TRUE(ultimo.contains(QStringLiteral("/Crédito de Cliente "))) << ultimo.toStdString();
    // The message is the test's only source for the path: everything after "Arquivo gerado: " is
    // taken. If that text were missing, the path would be empty and the ASSERT on opening would
    // stop the test.
    const QString arquivo = ultimo.section(QStringLiteral("Arquivo gerado: "), 1).trimmed();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    const QString conteudo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Id;Valor;Dt. Lanc.;Func.;Tipo. Mov;Obs.:;Funcionário;Nota Fiscal;"))) << conteudo.left(200).toStdString();
    // Move 18502 is written with a decimal comma, which does not clash with the columns because
    // they are separated by semicolons.
    EXPECT_TRUE(conteudo.contains(QStringLiteral("18502;40,00;"))) << conteudo.toStdString();
    // Closed before removal because Windows does not delete a file that is still open.
    f.close();
    QFile::remove(arquivo);

    // a representative that is neither the customer's nor an alternative one and lacks the right
    UsuarioLogado = QStringLiteral("alheio");
    ParceiroUsuarioLogado = kVendedorAlheio;
    // The customer is opened again because the right to see the pages is checked at that moment;
    // here the same window goes from visible to hidden and, further down, back again.
    j->DM->Abrir(kCliente);
    EXPECT_TRUE(p->PageControlConsulta->isHidden());
    EXPECT_FALSE(p->DM->QueryExt.ativo()) << "nothing of the customer is read for him";
    UsuarioLogado = QStringLiteral("zorvane");
    ParceiroUsuarioLogado = 0;
    j->DM->Abrir(kCliente);
    EXPECT_FALSE(p->PageControlConsulta->isHidden());

    // a new customer empties the window's edits, not the filters of the pages
    p->ComboSituacaoExt->setCurrentIndex(3);
    Clicar(j, "tbNovo");
    EXPECT_EQ(p->EditEmpExt->text(), QString::number(kEmpresa));
    EXPECT_EQ(p->EditEmpExtDes->text(), QStringLiteral("EMPRESA CONSULTA"));
    EXPECT_EQ(p->ComboSituacaoExt->currentIndex(), 3);
    // Leaves the new, unsaved record before the window is destroyed. The page belongs to the
    // window, so p must not be used after the delete.
    j->DM->Cancelar();
    delete j.data();
}

} // namespace
